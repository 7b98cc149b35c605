/* dn_expand of the names of an answer with compression (an uncompressed
 * question, a CNAME target with a pointer, owners that are pointers),
 * 50,000 rounds. */
#include <resolv.h>

int main(void)
{
    static const unsigned char m[] = "\x12\x34\x81\x80\0\1\0\2\0\0\0\0"
                                      "\3www\7example\3com\0\0\1\0\1"
                                      "\xc0\x0c\0\5\0\1\0\0\1\x2c\0\7\4mail\xc0\x10"
                                      "\xc0\x2d\0\1\0\1\0\0\1\x2c\0\4\xc0\0\2\1";
    static const int offsets[] = {12, 33, 45, 52};
    char name[256];
    long total = 0;
    for (int r = 0; r < 50000; r++)
        for (int i = 0; i < 4; i++)
            total += dn_expand(m, m + sizeof m - 1, m + offsets[i], name, sizeof name);
    return total == 50000L * (17 + 2 + 7 + 2) ? 0 : 1;
}
