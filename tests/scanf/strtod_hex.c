/* Hexadecimal strtod and strtof checked against the decimal path: every
 * hexadecimal input of up to 16 digits, m * 2^e, is also written as its
 * exact decimal expansion, and both spellings must give the same bits and
 * the same ERANGE in every rounding mode.  (The decimal path is checked
 * against the peer in strtod_diff; the peer itself misrounds some
 * hexadecimal subnormals, so it cannot be the reference here.)  The end
 * pointer must be the end of the hexadecimal text. */
#include "check.h"
#include "gen.h"

static char hex[128], dec[1600];

static void compare(int is_float, size_t len)
{
    for (int rn = 0; rn < 4; rn++) {
        char *e1, *e2;
        unsigned long long b1, b2;
        int r1, r2;
        set_rounding(rn);
        if (is_float) {
            float f;
            unsigned u;
            errno = 0;
            f = strtof(hex, &e1);
            r1 = errno == ERANGE;
            memcpy(&u, &f, 4);
            b1 = u;
            errno = 0;
            f = strtof(dec, &e2);
            r2 = errno == ERANGE;
            memcpy(&u, &f, 4);
            b2 = u;
        } else {
            double d;
            errno = 0;
            d = strtod(hex, &e1);
            r1 = errno == ERANGE;
            memcpy(&b1, &d, 8);
            errno = 0;
            d = strtod(dec, &e2);
            r2 = errno == ERANGE;
            memcpy(&b2, &d, 8);
        }
        set_rounding(0);
        if (b1 != b2 || r1 != r2 || (size_t)(e1 - hex) != len) {
            check_put(hex);
            check_put(" vs ");
            check_put(dec);
            check_put("\n");
        }
        CHECK_UINT(b1, b2);
        CHECK_INT(r1, r2);
        CHECK_INT(e1 - hex, (long long)len);
    }
}

int main(void)
{
    for (long i = 0; i < 60000 && check_failures < 10; i++) {
        int is_float = i & 1;
        char *p = hex;
        int neg = rng_below(3) == 0;
        if (neg)
            *p++ = '-';
        *p++ = '0';
        *p++ = rng_below(2) ? 'x' : 'X';
        int nd = 1 + (int)rng_below(16), dot = (int)rng_below(nd + 1), frac = 0;
        unsigned long long m = 0;
        for (int k = 0; k < nd; k++) {
            if (k == dot && k) {
                *p++ = '.';
                frac = nd - k;
            }
            unsigned d = rng_below(16);
            m = m * 16 + d;
            *p++ = "0123456789abcdef"[d] - (rng_below(2) && d > 9 ? 32 : 0);
        }
        int x;
        switch (rng_below(3)) {
        case 0: x = (is_float ? -180 : -1120) + (int)rng_below(60); break;
        case 1: x = (is_float ? 100 : 990) + (int)rng_below(60); break;
        default: x = (is_float ? -200 : -1150) + (int)rng_below(is_float ? 400 : 2300); break;
        }
        *p++ = 'p';
        p = put_int(p, x);
        if (!m)
            continue;
        char *q = dec;
        if (neg)
            *q++ = '-';
        *q++ = '0';
        *q++ = '.';
        int dx = exact_decimal(m, x - 4 * frac, q);
        q += strlen(q);
        put_exp(q, dx);
        CASE_AT(i);
        compare(is_float, (size_t)(p - hex));
    }
    return check_done();
}
