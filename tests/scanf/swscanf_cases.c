/* swscanf against the peer on a table of cases the generated lines of
 * swscanf_diff.c do not make: field widths on text and numbers, wide
 * destinations (%lc, %ls, %l[), sets with ranges and literal ']' or '-',
 * %n, %% and literal text, positional arguments, and the end of input at
 * each place.  Every destination is preset to zero (the peer stores a
 * second NUL after a narrow string) and printed whole with the return
 * value.  Left out, as in sscanf_diff.c: a %c width longer than the input
 * and numbers broken off after "e" or "0x", where the two libraries differ
 * by design; and text beyond ASCII, which the C locale does not encode
 * (vela reads swscanf's string through its multibyte form, so such a
 * character ends the input there).
 * vela-test: diff
 * vela-test: cflags=-Wl,--no-warn-mismatch
 */
#include <stdio.h>
#include <string.h>
#include <wchar.h>

static const struct {
    const wchar_t *in, *fmt;
} cases[] = {
    {L"abcdef", L"%3s%2s"},
    {L"abcdef", L"%3ls%2ls"},
    {L"abcdef", L"%4c%c"},
    {L"12345 678", L"%2d%3d %1d%d"},
    {L"0x1fz", L"%3x%s"},
    {L"-1.5e3x", L"%4lf%ls"},
    {L"  \t\n42", L"%d"},
    {L"]-a-c", L"%l[]-a]"},
    {L"a-z", L"%[a-]%s"},
    {L"cab]x", L"%[^]]]%c"},
    {L"5%  6", L"%d%% %d"},
    {L"5 %6", L"%d %%%d"},
    {L"abc", L"ab%n%c%n"},
    {L"abd", L"abc%n"},
    {L"7 8", L"%2$d %1$d"},
    {L"", L"%n%d"},
    {L"", L" "},
    {L"", L"x"},
    {L"   ", L" %c"},
    {L"1 ", L"%d %c"},
    {L"1", L"%d%ls"},
    {L"12 ab", L"%*d %*s%n"},
    {L"0x1p-3 -0", L"%la %lf"},
    {L"077 0x10 10", L"%i %i %i"},
    {L"ab", L"%*2c%n"},
};

#define FIELDS 4
static union {
    long long ll;
    double d;
    wchar_t w[12];
    char s[48];
} dst[FIELDS];

int main(void)
{
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        memset(dst, 0, sizeof dst);
        int r = swscanf(cases[i].in, cases[i].fmt, &dst[0], &dst[1], &dst[2], &dst[3]);
        printf("%zu: %d", i, r);
        for (int k = 0; k < FIELDS; k++) {
            printf(" ");
            for (size_t b = 0; b < sizeof dst[k]; b++)
                printf("%02x", ((unsigned char *)&dst[k])[b]);
        }
        printf("\n");
    }
    return 0;
}
