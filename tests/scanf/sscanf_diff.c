/* sscanf against the peer over generated lines and formats: integers of
 * every size and base, floats, strings, %c, %[ sets, literals, %n and
 * suppression, with inputs that usually match and sometimes break off.
 * The return value and every destination (preset to a pattern) are folded
 * into a digest per group (see gen.h).
 * vela-test: diff
 * vela-test: cflags=-Wl,--no-warn-mismatch
 */
#include <stdio.h>
#include "gen.h"

/* The call under test, and the byte the destinations are preset to:
 * swscanf_diff.c runs the same lines through swscanf. */
#ifndef SCAN_LINE
#define SCAN_LINE sscanf
#define SCAN_PATTERN 0x5a
#endif

#define FIELDS 6
static char line[512], fmt[256];
static union {
    long long ll;
    double d;
    float f;
    char s[40];
} dst[FIELDS];

static char *put(char *p, const char *s)
{
    while (*s) *p++ = *s++;
    return p;
}

static char *digits(char *p, int n, int base)
{
    for (int k = 0; k < n; k++)
        *p++ = "0123456789abcdef"[rng_below(base)];
    return p;
}

int main(void)
{
    init_verbose();
    for (long iter = 0; iter < 60000; iter++) {
        char *lp = line, *fp = fmt;
        int nf = 1 + (int)rng_below(FIELDS);
        /* A damaged line is cut off or has one character spoiled, so that
         * conversions meet other fields' text: its fields are kept to two
         * digits, so that whatever an integer conversion meets fits every
         * destination. */
        int damaged = rng_below(4) == 0;
        for (int k = 0; k < nf; k++) {
            if (k) {
                int sep = (int)rng_below(4);
                /* white space in the line ends a %s before the punctuation */
                const char *fs = sep == 0 ? " " : sep == 1 ? " ," : sep == 2 ? " ; " : "";
                const char *ls = sep == 0 ? "  " : sep == 1 ? " ," : sep == 2 ? " ;" : "";
                if (sep == 3) {
                    fs = " ";
                    ls = " ";
                }
                fp = put(fp, fs);
                lp = put(lp, ls);
            }
            if (rng_below(10) == 0)
                fp = put(fp, "%*");
            else
                fp = put(fp, "%");
            /* Values stay within their destination types: beyond them
             * the standard leaves the result undefined, and the two
             * libraries differ (the peer clamps, vela truncates). */
            int conv = (int)rng_below(9);
            /* No field widths: they split numbers, and the rest could
             * overflow the next field (see the sscanf test for widths). */
            static const char *const sizes[] = {"hh", "h", "", "l", "ll", "j"};
            static const int dec_digits[] = {2, 4, 9, 9, 18, 18};
            static const int oct_digits[] = {2, 5, 10, 10, 21, 21};
            int sz = (int)rng_below(6);
            int small = damaged ? 0 : sz;
            switch (conv) {
            case 0:
                fp = put(fp, sizes[sz]);
                fp = put(fp, "d");
                if (rng_below(2)) *lp++ = '-';
                lp = digits(lp, 1 + rng_below(dec_digits[small]), 10);
                break;
            case 1:
                fp = put(fp, sizes[sz]);
                fp = put(fp, (const char *[]){"x", "X", "o"}[rng_below(3)]);
                if (fp[-1] != 'o' && rng_below(3) == 0) lp = put(lp, "0x");
                lp = digits(lp, 1 + rng_below(oct_digits[small] * 3 / 4), 8);
                break;
            case 2:
                fp = put(fp, sizes[sz]);
                fp = put(fp, "i");
                switch (rng_below(3)) {
                case 0: lp = put(lp, "0x"); lp = digits(lp, 1 + rng_below(oct_digits[small] / 2), 16); break;
                case 1: *lp++ = '0'; lp = digits(lp, rng_below(oct_digits[small]), 8); break;
                default: *lp++ = '1'; lp = digits(lp, rng_below(dec_digits[small] - 1), 10); break;
                }
                break;
            case 3:
                fp = put(fp, sizes[sz]);
                fp = put(fp, "u");
                lp = digits(lp, 1 + rng_below(dec_digits[small]), 10);
                break;
            case 4: fp = put(fp, (const char *[]){"f", "lf", "e", "lg", "Lf", "la", "G"}[rng_below(7)]);
                if (rng_below(3) == 0) *lp++ = '-';
                lp = digits(lp, 1 + rng_below(damaged ? 2 : 20), 10);
                if (rng_below(2)) {
                    *lp++ = '.';
                    lp = digits(lp, rng_below(damaged ? 2 : 10), 10);
                }
                if (rng_below(3) == 0) {
                    *lp++ = 'e';
                    if (rng_below(2)) *lp++ = '-';
                    lp = digits(lp, 1 + rng_below(2), 10);
                }
                break;
            case 5: fp = put(fp, "s");
                lp = digits(lp, 1 + rng_below(damaged ? 2 : 20), 16);
                break;
            case 6: fp = put(fp, "c"); /* no width: fewer characters than a width is handled differently */
                lp = digits(lp, 1, 16);
                break;
            case 7: {
                /* the text is drawn from the set, so nothing is left over */
                static const char *const sets[] = {"[a-f]", "[^,; ]", "[0-9a]", "[]a-c]", "[^]]"};
                static const char *const from[] = {"abcdef", "0123456789abcdef", "0123456789a", "]abc", "0123456789abcdef"};
                int w = (int)rng_below(5);
                fp = put(fp, sets[w]);
                for (int m = 1 + (int)rng_below(damaged ? 2 : 12); m; m--)
                    *lp++ = from[w][rng_below((unsigned)strlen(from[w]))];
                break;
            }
            default: fp = put(fp, "n");
                break;
            }
        }
        /* break the input off, or spoil one character, now and then */
        if (damaged && rng_below(2) && lp > line)
            lp = line + rng_below((unsigned)(lp - line));
        *lp = 0;
        if (damaged && lp > line)
            line[rng_below((unsigned)(lp - line))] = "x;- .,"[rng_below(6)];
        *fp = 0;
        /* Known, intended differences are left out: "0x" without a hex
         * digit and an 'e' without exponent digits are no numbers here (a
         * matching failure); the peer takes their prefix. */
        int skip = 0;
        for (char *c = line; *c; c++) {
            if (c[0] == '0' && (c[1] | 32) == 'x' && !((unsigned)c[2] - '0' < 10 || (unsigned)(c[2] | 32) - 'a' < 6))
                skip = 1;
            if ((c[0] | 32) == 'e' && c > line && ((unsigned)c[-1] - '0' < 10 || c[-1] == '.')) {
                char *q = c + 1;
                if (*q == '-' || *q == '+') q++;
                if ((unsigned)*q - '0' >= 10)
                    skip = 1;
            }
        }
        if (skip) {
            iter--;
            continue;
        }
        /* Destinations in format order, skipping suppressed ones. */
        memset(dst, SCAN_PATTERN, sizeof dst);
        void *a[FIELDS];
        for (int k = 0; k < FIELDS; k++)
            a[k] = &dst[k];
        int r = SCAN_LINE(line, fmt, a[0], a[1], a[2], a[3], a[4], a[5]);
        digest_add((unsigned long long)(long long)r);
        for (int k = 0; k < FIELDS; k++) {
            unsigned long long w[5];
            memcpy(w, &dst[k], sizeof w);
            for (int m = 0; m < 5; m++)
                digest_add(w[m]);
        }
        if (verbose) {
            out_str("[");
            out_str(line);
            out_str("] [");
            out_str(fmt);
            out_str("] ");
            out_dec(r);
            for (int k = 0; k < FIELDS; k++) {
                unsigned long long w[5];
                memcpy(w, &dst[k], sizeof w);
                out_str(" ");
                out_hex(w[0], 16);
                out_hex(w[1], 16);
            }
            out_str("\n");
        }
        if (iter % 10000 == 9999)
            digest_line("lines", 10000);
    }
    out_flush();
    return 0;
}
