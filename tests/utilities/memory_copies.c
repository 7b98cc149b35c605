/* memcpy, memmove, memset and their relatives at every size from 0 to 300
 * bytes and every source and destination alignment: exactly the bytes
 * asked for change, and to the right values.  The copy strategies switch
 * at 16 and 32 bytes and at word alignment, so each path and each
 * remainder is reached. */
#include "check.h"
#include <string.h>
#include <strings.h>
#include <wchar.h>

#define MAXN 300
#define PAD 16
static unsigned char src[MAXN + 2 * PAD], buf[MAXN + 2 * PAD], ref[MAXN + 2 * PAD];

static void reset(void)
{
    for (int i = 0; i < MAXN + 2 * PAD; i++) {
        src[i] = (unsigned char)(i * 37 + 11);
        buf[i] = ref[i] = (unsigned char)(0xA5 ^ i);
    }
}

static void ref_move(unsigned char *d, const unsigned char *s, size_t n)
{
    unsigned char tmp[MAXN + 2 * PAD];
    for (size_t i = 0; i < n; i++)
        tmp[i] = s[i];
    for (size_t i = 0; i < n; i++)
        d[i] = tmp[i];
}

int main(void)
{
    unsigned failures_before;
    for (size_t n = 0; n <= MAXN; n++) {
        for (int sa = 0; sa < 8; sa++) {
            for (int da = 0; da < 8; da++) {
                CASE_AT(n * 100 + sa * 10 + da);
                failures_before = (unsigned)check_failures;
                reset();
                CHECK_PTR(memcpy(buf + da, src + sa, n), buf + da);
                ref_move(ref + da, src + sa, n);
                CHECK_MEM(buf, ref, sizeof buf);

                reset();
                CHECK_PTR(mempcpy(buf + da, src + sa, n), buf + da + n);
                ref_move(ref + da, src + sa, n);
                CHECK_MEM(buf, ref, sizeof buf);

                /* Overlapping moves in both directions within one buffer. */
                reset();
                CHECK_PTR(memmove(buf + da, buf + sa + 4, n), buf + da);
                ref_move(ref + da, ref + sa + 4, n);
                CHECK_MEM(buf, ref, sizeof buf);
                reset();
                CHECK_PTR(memmove(buf + sa + 4, buf + da, n), buf + sa + 4);
                ref_move(ref + sa + 4, ref + da, n);
                CHECK_MEM(buf, ref, sizeof buf);
                reset();
                bcopy(buf + da, buf + sa, n);
                ref_move(ref + sa, ref + da, n);
                CHECK_MEM(buf, ref, sizeof buf);
                if ((unsigned)check_failures != failures_before)
                    goto out;
            }
            reset();
            CHECK_PTR(memset(buf + sa, 0x3C, n), buf + sa);
            for (size_t i = 0; i < n; i++)
                ref[sa + i] = 0x3C;
            CHECK_MEM(buf, ref, sizeof buf);
            reset();
            bzero(buf + sa, n);
            explicit_bzero(ref + sa, n);
            for (size_t i = 0; i < n; i++)
                CHECK_INT(ref[sa + i], 0);
            CHECK_MEM(buf, ref, sizeof buf);
            /* memcmp sees the first difference wherever it is. */
            reset();
            memcpy(buf + sa, src + 5, n);
            if (n) {
                buf[sa + n - 1] ^= 0x80;
                CHECK_INT(memcmp(buf + sa, src + 5, n) != 0, 1);
                CHECK_INT(memcmp(buf + sa, src + 5, n - 1), 0);
            }
        }
    }
out:
    CASE_AT(-1);
    /* Wide moves. */
    wchar_t w[40], wr[40];
    for (int n = 0; n < 20; n++)
        for (int d = 0; d < 8; d++)
            for (int s = 0; s < 8; s++) {
                for (int i = 0; i < 40; i++)
                    w[i] = wr[i] = i;
                wmemmove(w + d, w + s, (size_t)n);
                for (int i = 0; i < n; i++)
                    wr[d + i] = s + i;
                CHECK(!wmemcmp(w, wr, 40));
            }
    return check_done();
}
