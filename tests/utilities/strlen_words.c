/* strlen reads whole aligned words, the first one including the bytes
 * before the string: at every start offset within a word and every length
 * to 80, with those bytes and the ones after the terminator zero, 0x01
 * (a borrow in the zero-byte test can flag a 0x01 before a zero) or 0x80,
 * and with string bytes of 0x01, 0x80 and 0xff, the length is exact. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include <string.h>

int main(void)
{
    static unsigned char buf[128] __attribute__((aligned(16)));
    static const unsigned char around[] = {0x00, 0x01, 0x80, 0xff};
    static const unsigned char inside[] = {0x01, 0x80, 0xff, 'a'};
    for (unsigned a = 0; a < sizeof around; a++)
        for (unsigned b = 0; b < sizeof inside; b++)
            for (size_t off = 0; off < 8; off++)
                for (size_t len = 0; len <= 80; len++) {
                    memset(buf, around[a], sizeof buf);
                    memset(buf + 8 + off, inside[b], len);
                    buf[8 + off + len] = 0;
                    CASE_AT(len * 100 + off * 10 + a);
                    CHECK_UINT(strlen((const char *)buf + 8 + off), len);
                }
    return check_done();
}
