/* The narrow classes, the compatibility tables, and the wide functions'
 * named cases.  The narrow functions and tables must agree with the peer
 * in the C locale (the output is compared). 
 * vela-test: diff */
#include "check.h"
#include <ctype.h>
#include <string.h>
#include <unistd.h>
#include <wchar.h>
#include <wctype.h>

/* Prints one hash per narrow function for comparison with the peer's output, then checks the
   compatibility tables against those same functions. The peer build defines VELA_PEER and skips
   the last part, which fixes this library's own choices outside ASCII and for wide characters.
   Printed lines must therefore be the same in both builds, while the checks stand on their own. */
static void put(const char *s) { (void)!write(1, s, strlen(s)); }

int main(void)
{
    /* A digest per narrow function over -128..255, printed for the peer. */
    int (*fn[])(int) = {isalnum, isalpha, isblank, iscntrl, isdigit, isgraph, islower,
                        isprint, ispunct, isspace, isupper, isxdigit, tolower, toupper};
    /* Must keep the order of fn, with the two case mappings last, since the loop tells them apart
       by index. */
    const char *name[] = {"isalnum", "isalpha", "isblank", "iscntrl", "isdigit", "isgraph", "islower",
                          "isprint", "ispunct", "isspace", "isupper", "isxdigit", "tolower", "toupper"};
    for (unsigned f = 0; f < sizeof fn / sizeof fn[0]; f++) {
        unsigned h = 0;
        /* Covers EOF (-1) and the unsigned char values, the arguments the C standard allows. */
        for (int c = -1; c < 256; c++) {
            int v = fn[f](c);
            /* A class function may return any nonzero value for true, so the first 12 results are
               reduced to 0 or 1; the mappings are hashed as they are. */
            h = (h ^ (unsigned)(f < 12 ? !!v : v)) * 0x01000193u;
        }
        char b[16];
        /* Takes the lowest four bits first and fills from the right, which uses up h: 0x1234abcd
           puts 'd' in b[7] and '1' in b[0]. */
        for (int i = 7; i >= 0; i--, h >>= 4)
            b[i] = "0123456789abcdef"[h & 15];
        b[8] = '\n';
        b[9] = 0;
        put(name[f]);
        put(" ");
        put(b);
    }
    /* The tables: entries for -128..255, class bits by the documented rules. */
    const unsigned short *t = *__ctype_b_loc();
    const int *lo = *__ctype_tolower_loc(), *up = *__ctype_toupper_loc();
    for (int c = -128; c < 256; c++) {
        CASE_AT(c + 128);
        /* For negative c no bit may be set, and the && keeps such values away from the function. */
        CHECK_INT(!!(t[c] & _ISalpha), c >= 0 && !!isalpha(c));
        CHECK_INT(!!(t[c] & _ISpunct), c >= 0 && !!ispunct(c));
        CHECK_INT(!!(t[c] & _ISspace), c >= 0 && !!isspace(c));
        CHECK_INT(!!(t[c] & _ISxdigit), c >= 0 && !!isxdigit(c));
        CHECK_INT(!!(t[c] & _ISblank), c >= 0 && !!isblank(c));
        /* Case maps are compared for ASCII only: beyond it the functions return their argument,
           while the tables here hold 0. */
        if (c >= 0 && c < 128) {
            CHECK_INT(lo[c], tolower(c));
            CHECK_INT(up[c], toupper(c));
        }
    }
    CASE_AT(-1);
#ifndef VELA_PEER
    /* Outside ASCII the tables hold zeros here. */
    CHECK_INT(t[-1], 0);
    CHECK_INT(t[0xE9], 0);
    CHECK_INT(lo[0xC9], 0);
    CHECK_INT(lo[-1], 0);
    CHECK_INT(up[-128], 0);
    CHECK_INT(isalpha(0xE9), 0);
    CHECK_INT(toupper(0xE9), 0xE9);
    CHECK_INT(tolower(-1), -1);
    CHECK_INT(toascii(0xE9), 0x69);
    CHECK_INT(isascii(0x80), 0);

    /* The wide functions' named cases. */
    CHECK_UINT(towupper(0xDF), 0x1E9E);
    CHECK_UINT(towlower(0x1E9E), 0xDF);
    CHECK_UINT(towlower(0x130), 'i');
    /* A titlecase letter has both mappings, up to 0x1C4 and down to 0x1C6. */
    CHECK_UINT(towupper(0x1C5), 0x1C4);
    CHECK_UINT(towlower(0x1C5), 0x1C6);
    CHECK_UINT(towupper(0x1F80), 0x1F88);
    CHECK_UINT(towupper(0x1FF3), 0x1FFC);
    CHECK_UINT(towlower(0x24B6), 0x24B6);
    CHECK(iswlower(0xDF));
    /* No-break spaces are not spaces, but the ideographic space is. */
    CHECK(!iswspace(0xA0) && !iswspace(0) && !iswspace(0x2007) && iswspace(0x3000));
    CHECK(!iswprint(0x2028) && iswcntrl(0x2028) && iswcntrl(0xFFFA) && !iswcntrl(0xFFFC));
    CHECK_INT(wcwidth(0), 0);
    CHECK_INT(wcwidth(0x7F), -1);
    CHECK_INT(wcwidth(0x4E00), 2);
    CHECK_INT(wcwidth(0x0300), 0);
    CHECK_INT(wcwidth(0xFFFE), -1);
    CHECK_INT(wcwidth(0x20000), 2);
    CHECK_INT(wcwidth(0xE0001), 0);
    /* The widths add up as 1 + 2 + 0, and the NUL ends the count before 9. */
    CHECK_INT(wcswidth(L"a\x4E00\x0300", 9), 3);
    CHECK_INT(wcswidth(L"a\x7F", 9), -1);
    /* With a limit of 1 the unprintable character is not reached. */
    CHECK_INT(wcswidth(L"a\x7F", 1), 1);

    /* The order matters: wctype must return the position plus one, from 1 for "alnum" to 12 for
       "xdigit". */
    static const char *classes[] = {"alnum", "alpha", "blank", "cntrl", "digit", "graph",
                                    "lower", "print", "punct", "space", "upper", "xdigit"};
    for (unsigned i = 0; i < 12; i++)
        CHECK_UINT(wctype(classes[i]), i + 1);
    CHECK_UINT(wctype("alpha "), 0);
    CHECK_UINT(wctype(""), 0);
    CHECK(iswctype('7', wctype("digit")) && !iswctype('7', wctype("alpha")));
    /* 0 and 13 lie just outside the valid descriptors and match nothing. */
    CHECK(!iswctype('7', 0) && !iswctype('7', 13));
    CHECK_PTR(wctrans("toupper"), (wctrans_t)1);
    CHECK_PTR(wctrans("tolower"), (wctrans_t)2);
    CHECK_PTR(wctrans("totitle"), (wctrans_t)0);
    CHECK_UINT(towctrans('a', wctrans("toupper")), 'A');
    CHECK_UINT(towctrans('A', wctrans("tolower")), 'a');
    /* An invalid mapping leaves the character unchanged. */
    CHECK_UINT(towctrans('a', (wctrans_t)0), 'a');
    CHECK(iswxdigit('F') && !iswxdigit('g') && iswblank('\t') && !iswblank('\n'));
#endif
    return check_done();
}
