/* Every code point 0 to 0x10FFFF (and a few beyond) through the wide
 * classification, case and width functions, against expectations generated
 * by tools/gen-unicode from the Unicode data (unicode_expect.h). */
#include "check.h"
#include "unicode_expect.h"
#include <wchar.h>
#include <wctype.h>

/* Turns the range tables into one byte of class bits per code point, then walks the code points
   upward and compares each wide function's answer with those bits. Case mappings stay in their own
   table, read by a cursor that moves in step with the walk. The walk ends early once 20 code
   points have failed. */
#define MAXCP 0x110000u
#define COUNT(a) (sizeof a / sizeof a[0])

static unsigned char expect[MAXCP];
enum { ALPHA = 1, PUNCT = 2, PRINT = 4, W0 = 8, W2 = 16, WNEG = 32 };

/* Ranges include both ends, and bits are ORed in so one code point can belong to several tables.
   There is no bounds check: a range must end below MAXCP. */
static void mark(const unsigned (*r)[2], unsigned n, unsigned char bit)
{
    for (unsigned i = 0; i < n; i++)
        for (unsigned c = r[i][0]; c <= r[i][1]; c++)
            expect[c] |= bit;
}

static int is_space(unsigned c)
{
    /* The no-break spaces 0xA0, 0x2007 and 0x202F are absent, so iswspace must reject them. */
    static const unsigned sp[] = {0x20, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x85, 0x2000, 0x2001, 0x2002, 0x2003,
                                  0x2004, 0x2005, 0x2006, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x205F, 0x3000};
    for (unsigned i = 0; i < COUNT(sp); i++)
        if (c == sp[i])
            return 1;
    return 0;
}

int main(void)
{
    mark(expect_alpha, COUNT(expect_alpha), ALPHA);
    mark(expect_punct, COUNT(expect_punct), PUNCT);
    mark(expect_print, COUNT(expect_print), PRINT);
    mark(expect_width0, COUNT(expect_width0), W0);
    mark(expect_width2, COUNT(expect_width2), W2);
    mark(expect_widthneg, COUNT(expect_widthneg), WNEG);
    unsigned next_case = 0, bad = 0;
    for (unsigned c = 0; c < MAXCP && bad < 20; c++) {
        unsigned e = expect[c], before = check_failures;
        CASE_AT(c);
        CHECK_INT(!!iswalpha(c), !!(e & ALPHA));
        CHECK_INT(!!iswpunct(c), !!(e & PUNCT));
        CHECK_INT(!!iswprint(c), !!(e & PRINT));
        CHECK_INT(!!iswspace(c), is_space(c));
        CHECK_INT(!!iswgraph(c), (e & PRINT) && !is_space(c));
        CHECK_INT(!!iswalnum(c), (e & ALPHA) || (c >= '0' && c <= '9'));
        /* Zero width wins over double, and double over -1; a code point in none of the width
           tables counts as 1. */
        CHECK_INT(wcwidth((wchar_t)c), (e & W0) ? 0 : (e & W2) ? 2 : (e & WNEG) ? -1 : 1);
        unsigned up = c, lo = c;
        /* The cursor needs expect_case sorted by its first column: an entry out of order would
           never match and would block all those after it. */
        if (next_case < COUNT(expect_case) && expect_case[next_case][0] == c) {
            up = expect_case[next_case][1];
            lo = expect_case[next_case][2];
            next_case++;
        }
        CHECK_UINT(towupper(c), up);
        CHECK_UINT(towlower(c), lo);
        /* Case class follows from the mappings: 'a' has a different uppercase, so it is lower, and
           its unchanged lowercase makes it not upper. */
        CHECK_INT(!!iswlower(c), up != c);
        CHECK_INT(!!iswupper(c), lo != c);
        CHECK_UINT(towctrans(c, wctrans("toupper")), up);
        if (check_failures != before)
            bad++;
    }
    CASE_AT(-1);
    /* Beyond Unicode: nothing but width 1 and printable-free. */
    CHECK(!iswalpha(0x110000) && !iswprint(0x110000) && !iswpunct(0x7FFFFFFF));
    CHECK_INT(wcwidth(0x110000), 1);
    CHECK_UINT(towupper(0xFFFFFFFFu), 0xFFFFFFFFu);
    return check_done();
}
