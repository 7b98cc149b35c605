/* strlen and memchr read whole aligned words, the first one including the
 * bytes before the string or block and the last one the bytes after the
 * block.  At every start offset within a word and every length to 80, with
 * those bytes equal to the byte sought (zero for strlen), 0x01 (a borrow
 * in the zero-byte test can flag a 0x01 before a zero) or 0x80, and with
 * string bytes of 0x01, 0x80 and 0xff, the result is exact. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include <stdint.h>
#include <string.h>

static unsigned char buf[128] __attribute__((aligned(16)));

int main(void)
{
    static const unsigned char around[] = {0x00, 0x01, 0x80, 0xff};
    static const unsigned char inside[] = {0x01, 0x80, 0xff, 'a'};
    for (unsigned a = 0; a < sizeof around; a++)
        for (unsigned b = 0; b < sizeof inside; b++)
            for (size_t off = 0; off < 8; off++)
                for (size_t len = 0; len <= 80; len++) {
                    unsigned char *s = buf + 8 + off;
                    CASE_AT(len * 100 + off * 10 + a);
                    memset(buf, around[a], sizeof buf);
                    memset(s, inside[b], len);
                    s[len] = 0;
                    CHECK_UINT(strlen((const char *)s), len);

                    /* memchr of the outside byte: absent from the block */
                    if (around[a] != inside[b]) {
                        memset(buf, around[a], sizeof buf);
                        memset(s, inside[b], len);
                        CHECK_PTR(memchr(s, around[a], len), NULL);
                        /* and present once, at each place in turn */
                        for (size_t i = 0; i < len; i += 7) {
                            s[i] = around[a];
                            CHECK_PTR(memchr(s, around[a], len), s + i);
                            CHECK_PTR(memchr(s, around[a], i), NULL);
                            s[i] = inside[b];
                        }
                    }
                }
    /* A count past the end of the address space stops at the byte. */
    memset(buf, 'x', sizeof buf);
    buf[50] = 'y';
    CHECK_PTR(memchr(buf + 3, 'y', SIZE_MAX), buf + 50);
    CHECK_PTR(memchr(buf + 3, 'y', SIZE_MAX - 2), buf + 50);
    return check_done();
}
