/* Multibyte conversion in both modes: strict UTF-8 (checked exhaustively
 * over every code point and every two- and three-byte sequence against a
 * plain reference decoder) and byte mode, and the string converters'
 * handling of limits, errors and incomplete input. */
#include "check.h"
#include "utf8_mode.h"
#include "../utilities/pages.h"
#include <errno.h>
#include <stdlib.h>
#include <uchar.h>
#include <wchar.h>

#ifndef EOF
#define EOF (-1)  /* <stdio.h> is not there yet */
#endif
/* The special results of the restartable converters: NEG1 for an invalid sequence, NEG2 for input
   that is valid so far but incomplete, and NEG3 for a unit delivered from the state without
   reading input. */
#define NEG1 ((size_t)-1)
#define NEG2 ((size_t)-2)
#define NEG3 ((size_t)-3)

/* The reference: the length of the well-formed sequence at s (n bytes
 * available), 0 when it is invalid, -1 when it is a valid prefix. */
static int reference(const unsigned char *s, int n, unsigned *cp)
{
    /* cp is written only when the result is positive. A NUL byte counts as a sequence of length 1
       here, while mbrtowc returns 0 for it; exhaustive() allows for the difference. */
    unsigned b = s[0], len, c, min;
    if (b < 0x80) { *cp = b; return 1; }
    /* min is the smallest code point that needs len bytes. C0 and C1 could only begin overlong
       forms, and F5 and above would pass U+10FFFF, so no branch takes them. */
    if (b >= 0xC2 && b <= 0xDF) len = 2, c = b & 0x1F, min = 0x80;
    else if (b >= 0xE0 && b <= 0xEF) len = 3, c = b & 0x0F, min = 0x800;
    else if (b >= 0xF0 && b <= 0xF4) len = 4, c = b & 0x07, min = 0x10000;
    else return 0;
    for (unsigned i = 1; i < len; i++) {
        if ((int)i >= n) {
            /* A valid prefix only if some completion is valid: the
             * narrowed second-byte ranges decide. */
            return -1;
        }
        if ((s[i] & 0xC0) != 0x80) return 0;
        c = c << 6 | (s[i] & 0x3F);
        if (i == 1) {
            /* With the second byte known, the bytes still to come can only reach lo to hi. E0 80
               reaches 0 to 0x3F, all overlong; ED A0 reaches 0xD800 to 0xD83F, all surrogates; F4
               90 starts at 0x110000. Such a sequence is invalid at once, not a valid prefix, even
               if it is cut off here. */
            unsigned lo = c << 6 * (len - 2), hi = lo | ((1u << 6 * (len - 2)) - 1);
            if (hi < min || lo > 0x10FFFF || (lo >= 0xD800 && hi <= 0xDFFF)) return 0;
        }
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    *cp = c;
    return (int)len;
}

static void exhaustive(void)
{
    unsigned char b[8];
    mbstate_t st;
    wchar_t wc;
    /* Counts failing cases so that a broken converter does not flood the output. The first loop
       stops at 10 and the second at 20, which leaves the second at least ten reports of its own. */
    unsigned bad = 0, cp;
    /* Every code point there and back. */
    for (unsigned c = 0; c < 0x110000 && bad < 10; c++) {
        size_t l = wcrtomb((char *)b, (wchar_t)c, NULL);
        /* Surrogates are not characters in UTF-8, so the encoder must refuse all of them, and
           there is nothing to decode. */
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (l != NEG1) {
                bad++;
                CASE_AT(c);
                CHECK_UINT(l, NEG1);
            }
            continue;
        }
        size_t want = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        memset(&st, 0, sizeof st);
        /* No code point equals -1, so a decoder that reports success without storing a character
           is noticed. */
        wc = -1;
        /* Four bytes are offered even for a shorter character: the decoder has to stop at the
           character's end by itself. For U+0000 it returns 0, not 1. */
        size_t r = mbrtowc(&wc, (char *)b, 4, &st);
        if (l != want || r != (c ? want : 0) || (unsigned)wc != c) {
            bad++;
            CASE_AT(c);
            CHECK_UINT(l, want);
            CHECK_UINT(r, c ? want : 0);
            CHECK_UINT(wc, c);
        }
    }
    CASE_AT(-1);
    /* The first value above the Unicode range, and a negative one. */
    CHECK_UINT(wcrtomb((char *)b, 0x110000, NULL), NEG1);
    CHECK_UINT(wcrtomb((char *)b, -1, NULL), NEG1);
    /* Every two-byte and every three-byte sequence with a three-byte lead,
     * whole and fed one byte at a time. */
    for (unsigned x = 0; x < 0x10000 + 16 * 0x10000 && bad < 20; x++) {
        int n;
        if (x < 0x10000) {
            b[0] = (unsigned char)(x >> 8), b[1] = (unsigned char)x, n = 2;
        } else {
            unsigned y = x - 0x10000;
            b[0] = (unsigned char)(0xE0 + (y >> 16)), b[1] = (unsigned char)(y >> 8), b[2] = (unsigned char)y, n = 3;
        }
        int ref = reference(b, n, &cp);
        memset(&st, 0, sizeof st);
        errno = 0;
        wc = -1;
        size_t r = mbrtowc(&wc, (char *)b, (size_t)n, &st);
        /* Translates the reference's verdict into mbrtowc's result. The character is compared only
           when there is one, and errno only when the sequence is invalid. */
        size_t expect = ref > 0 ? (cp ? (size_t)ref : 0) : ref < 0 ? NEG2 : NEG1;
        int ok = r == expect && (ref <= 0 || (unsigned)wc == cp) && (ref != 0 || errno == EILSEQ);
        /* Byte by byte: the same character, or the same verdict. */
        memset(&st, 0, sizeof st);
        size_t step = 0;
        int i;
        /* Stops at the first call that gives a verdict, leaving i at the byte that decided it. If
           every call wants more input, i ends at n. */
        for (i = 0; i < n; i++) {
            step = mbrtowc(&wc, (char *)b + i, 1, &st);
            if (step != NEG2)
                break;
        }
        /* The call that completes a character counts only its own byte, so it returns 1 (0 for
           NUL) and i is the character's last byte. After an error the state must be initial again;
           after a mere prefix it must not be. */
        if (ref > 0)
            ok &= step == (cp ? 1u : 0u) && i == ref - 1 && (unsigned)wc == cp;
        else if (ref == 0)
            ok &= step == NEG1 && mbsinit(&st);
        else
            ok &= step == NEG2 && !mbsinit(&st);
        if (!ok) {
            bad++;
            CASE_AT(x);
            CHECK_UINT(r, expect);
            /* ref is never 99, so this check fails on purpose: a case that went wrong only byte by
               byte, where r equals expect, is still recorded. */
            CHECK_INT(ref, 99);
        }
    }
    CASE_AT(-1);
}

static void named_cases(void)
{
    mbstate_t st = {0};
    wchar_t wc = 0;
    /* The lead byte is consumed and kept in st, so the next call gets only the continuation byte
       and returns 1, not 2. */
    CHECK_UINT(mbrtowc(&wc, "\xC3", 1, &st), NEG2);
    CHECK(!mbsinit(&st));
    CHECK_UINT(mbrtowc(&wc, "\xA9", 1, &st), 1);
    CHECK_UINT(wc, 0xE9);
    CHECK(mbsinit(&st));
    errno = 0;
    /* mbtowc has no result for incomplete input: a cut-off character is an error, and it must
       leave nothing behind that would disturb the next call. */
    CHECK_INT(mbtowc(&wc, "\xC3", 1), -1);
    CHECK_INT(errno, EILSEQ);
    CHECK_INT(mbtowc(&wc, "\xC3\xA9", 2), 2);
    CHECK_INT(mbtowc(&wc, "\xF0\x9F\x98", 3), -1);
    CHECK_INT(mbtowc(&wc, "\xF0\x9F\x98\x80", 4), 4);
    CHECK_UINT(wc, 0x1F600);
    /* A null string asks whether the encoding has shift states; 0 means it has none. */
    CHECK_INT(mbtowc(NULL, NULL, 0), 0);
    CHECK_INT(mblen("\xE2\x82\xAC", 3), 3);
    CHECK_INT(mblen("", 1), 0);
    CHECK_INT(mblen("a", 0), -1);
    /* In order: two overlong two-byte forms, an overlong three-byte form, a surrogate, 0x110000,
       two bytes that can never occur, and two lone continuation bytes. */
    static const char *rejected[] = {"\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                     "\xF5\x80\x80\x80", "\xFF", "\x80", "\xBF"};
    for (unsigned i = 0; i < sizeof rejected / sizeof rejected[0]; i++) {
        CASE_AT(i);
        memset(&st, 0, sizeof st);
        errno = 0;
        CHECK_UINT(mbrtowc(&wc, rejected[i], strlen(rejected[i]), &st), NEG1);
        CHECK_INT(errno, EILSEQ);
        CHECK(mbsinit(&st));
        /* ... at the first or second byte. */
        memset(&st, 0, sizeof st);
        size_t r = mbrtowc(&wc, rejected[i], 1, &st);
        /* E0, ED and F4 can begin a valid character, so for them the error must come with the
           second byte. The other entries fail at the first. */
        if (r == NEG2)
            r = mbrtowc(&wc, rejected[i] + 1, 1, &st);
        CHECK_UINT(r, NEG1);
    }
    CASE_AT(-1);
    /* A null source with a pending character is an error. */
    memset(&st, 0, sizeof st);
    CHECK_UINT(mbrtowc(&wc, "\xE2", 1, &st), NEG2);
    /* A null source acts like an empty string: its NUL cannot continue the pending character. The
       error also clears the state. */
    CHECK_UINT(mbrtowc(NULL, NULL, 0, &st), NEG1);
    CHECK(mbsinit(&st));
    /* With no bytes to read, the answer is "incomplete" and the state stays initial. */
    CHECK_UINT(mbrtowc(&wc, "x", 0, &st), NEG2);
    CHECK(mbsinit(&st));
    /* mbrlen keeps its own state, apart from mbrtowc's. */
    CHECK_UINT(mbrlen("\xE2\x82", 2, NULL), NEG2);
    CHECK_UINT(mbrtowc(&wc, "a", 1, NULL), 1);
    CHECK_UINT(mbrlen("\xAC", 1, NULL), 1);

    CHECK_UINT(btowc(EOF), WEOF);
    /* A byte above 0x7F is no character by itself in UTF-8. Byte mode gives it a value, and wctob
       accepts 0xDF80 there, as byte_mode() checks. */
    CHECK_UINT(btowc(0x80), WEOF);
    CHECK_UINT(btowc('a'), 'a');
    CHECK_INT(wctob(0xDF80), EOF);
    CHECK_INT(wctob('a'), 'a');
    CHECK_UINT(MB_CUR_MAX, 4);
    char b[8];
    CHECK_INT(wctomb(b, 0x20AC), 3);
    CHECK_MEM(b, "\xE2\x82\xAC", 3);
    CHECK_INT(wctomb(NULL, 0x20AC), 0);
    /* With no buffer the character is ignored and the call acts as if it wrote a NUL, hence 1. */
    CHECK_UINT(wcrtomb(NULL, 0x20AC, NULL), 1);
}

static void utf16(void)
{
    mbstate_t st = {0};
    char16_t u = 0;
    char b[8];
    /* U+1F600 takes two units. The first call consumes all four bytes, returns 0xD83D and keeps
       0xDE00 in st; the next hands that over without reading its input "zzz". */
    CHECK_UINT(mbrtoc16(&u, "\xF0\x9F\x98\x80", 4, &st), 4);
    CHECK_UINT(u, 0xD83D);
    CHECK_UINT(mbrtoc16(&u, "zzz", 3, &st), NEG3);
    CHECK_UINT(u, 0xDE00);
    CHECK(mbsinit(&st));
    CHECK_UINT(mbrtoc16(&u, "\xC3\xA9", 2, &st), 2);
    CHECK_UINT(u, 0xE9);
    /* A high surrogate writes nothing and waits in st. Its partner then produces all four bytes. */
    CHECK_UINT(c16rtomb(b, 0xD83D, &st), 0);
    CHECK(!mbsinit(&st));
    CHECK_UINT(c16rtomb(b, 0xDE00, &st), 4);
    CHECK_MEM(b, "\xF0\x9F\x98\x80", 4);
    CHECK(mbsinit(&st));
    CHECK_UINT(c16rtomb(b, 0xD83D, &st), 0);
    errno = 0;
    /* A waiting high surrogate must be followed by a low one. The error drops it, so the low
       surrogate tried next stands alone and fails too. */
    CHECK_UINT(c16rtomb(b, 'a', &st), NEG1);
    CHECK_INT(errno, EILSEQ);
    CHECK(mbsinit(&st));
    CHECK_UINT(c16rtomb(b, 0xDE00, &st), NEG1);
    CHECK_UINT(c16rtomb(NULL, 0, &st), 1);
    char32_t c = 0;
    CHECK_UINT(mbrtoc32(&c, "\xF4\x8F\xBF\xBF", 4, &st), 4);
    CHECK_UINT(c, 0x10FFFF);
    /* With a null source the count of 5 is ignored. */
    CHECK_UINT(mbrtoc32(&c, NULL, 5, &st), 0);
    CHECK_UINT(c32rtomb(b, 0x10FFFF, &st), 4);
    CHECK_UINT(c32rtomb(b, 0xD800, &st), NEG1);
}

static void strings(void)
{
    wchar_t w[64];
    /* The literals are split because a hex escape would take in a following letter from a to f. */
    const char *src, *s = "a\xC3\xA9" "bcdefgh\xE2\x82\xAC" "ijklmnopq\xF0\x9F\x98\x80" "z";
    /* Counts characters, not bytes: 21 in all, so the terminator lands in w[21]. */
    size_t total = 1 + 1 + 7 + 1 + 9 + 1 + 1;
    CHECK_UINT(mbstowcs(NULL, s, 0), total);
    CHECK_UINT(mbstowcs(w, s, 64), total);
    CHECK_UINT(w[1], 0xE9);
    CHECK_UINT(w[9], 0x20AC);
    CHECK_UINT(w[19], 0x1F600);
    CHECK_UINT(w[total], 0);
    /* Limited room: the source pointer points at the next character. */
    src = s;
    CHECK_UINT(mbsrtowcs(w, &src, 2, NULL), 2);
    CHECK_PTR(src, s + 3);
    /* An invalid byte: EILSEQ, the source at its character. */
    const char *badstr = "abcdefgh\xE2\x82x";
    src = badstr;
    errno = 0;
    /* The x at index 10 reveals the error, but the pointer goes back to where the broken character
       began, index 8. */
    CHECK_UINT(mbsrtowcs(w, &src, 64, NULL), NEG1);
    CHECK_INT(errno, EILSEQ);
    CHECK_PTR(src, badstr + 8);
    CHECK_UINT(mbstowcs(NULL, badstr, 0), NEG1);
    /* Resuming a character begun by mbrtowc. */
    mbstate_t st = {0};
    CHECK_UINT(mbrtowc(w, "\xE2", 1, &st), NEG2);
    src = "\x82\xAC" "ab";
    /* Only counting must change neither src nor st, although the count includes the pending
       character. The converting call after it therefore starts from the same state and also gets
       3. */
    CHECK_UINT(mbsrtowcs(NULL, &src, 0, &st), 3);
    CHECK(!mbsinit(&st));
    CHECK_UINT(mbsrtowcs(w, &src, 64, &st), 3);
    CHECK_UINT(w[0], 0x20AC);
    CHECK(mbsinit(&st));

    /* mbsnrtowcs with the n bytes ending inside a character. */
    memset(&st, 0, sizeof st);
    src = s;
    /* The cut-off lead byte is left in the input and not moved into st, so src points at it and
       the state stays initial. */
    CHECK_UINT(mbsnrtowcs(w, &src, 2, 64, &st), 1);
    CHECK_PTR(src, s + 1);
    CHECK(mbsinit(&st));
    src = s;
    /* The 12 bytes end two bytes into the three-byte character at offset 10: nine characters, and
       src goes back to that offset. */
    CHECK_UINT(mbsnrtowcs(w, &src, 12, 64, &st), 9);
    CHECK_PTR(src, s + 10);
    src = s;
    CHECK_UINT(mbsnrtowcs(NULL, &src, 1000, 0, NULL), total);
    CHECK_PTR(src, s);
    src = s;
    /* src becomes null only when the terminator itself was converted. Stopping for lack of room,
       as below, leaves it at the next character. */
    CHECK_UINT(mbsnrtowcs(w, &src, 1000, 64, NULL), total);
    CHECK_PTR(src, NULL);
    src = s;
    CHECK_UINT(mbsnrtowcs(w, &src, 1000, 5, NULL), 5);
    CHECK_PTR(src, s + 6);
    /* A long input goes through the batches: every byte count. */
    static char big[601];
    static const char piece[] = "\xC3\xA9\xE2\x82\xAC" "x";  /* 6 bytes, 3 characters */
    for (int i = 0; i < 600; i++)
        big[i] = piece[i % 6];
    static wchar_t wb[600];
    /* Steps of 7 against a pattern of 6 bytes cut it at every position in turn. For n = 28, r is
       4: four whole patterns and one more character give 13, and src stops at 26, before the
       cut-off character. */
    for (size_t n = 0; n < 600; n += 7) {
        CASE_AT(n);
        src = big;
        size_t r = n % 6;
        size_t whole = n / 6 * 3 + (r >= 2) + (r >= 5);
        CHECK_UINT(mbsnrtowcs(wb, &src, n, 600, NULL), whole);
        CHECK_PTR(src, big + n / 6 * 6 + (r >= 5 ? 5 : r >= 2 ? 2 : 0));
        if (whole)
            CHECK_UINT(wb[whole - 1], whole % 3 == 1 ? 0xE9u : whole % 3 == 2 ? 0x20ACu : 'x');
    }
    CASE_AT(-1);

    /* Wide to multibyte: room, stopping before what does not fit. */
    const wchar_t *ws = L"a\x20AC" L"b\x1F600";
    const wchar_t *wp = ws;
    char out[16];
    CHECK_UINT(wcstombs(NULL, ws, 0), 9);
    CHECK_UINT(wcsrtombs(out, &wp, 16, NULL), 9);
    CHECK_PTR(wp, NULL);
    CHECK_MEM(out, "a\xE2\x82\xAC" "b\xF0\x9F\x98\x80", 10);
    wp = ws;
    memset(out, 'Q', sizeof out);
    /* After five bytes only two are left, too few for the last character. It is not written in
       part, no NUL is added, and wp points at it. */
    CHECK_UINT(wcsrtombs(out, &wp, 7, NULL), 5);
    CHECK_PTR(wp, ws + 3);
    CHECK_INT(out[5], 'Q');
    wp = ws;
    CHECK_UINT(wcsrtombs(out, &wp, 3, NULL), 1);
    CHECK_PTR(wp, ws + 1);
    const wchar_t bad[] = {'a', 0xD800, 0};
    wp = bad;
    CHECK_UINT(wcsrtombs(out, &wp, 16, NULL), NEG1);
    CHECK_PTR(wp, bad + 1);
    CHECK_UINT(wcstombs(NULL, bad, 0), NEG1);
    wp = ws;
    /* The limit of two counts wide characters, which take 1 + 3 bytes. The terminator was not
       reached, so wp is not null. */
    CHECK_UINT(wcsnrtombs(out, &wp, 2, 16, NULL), 4);
    CHECK_PTR(wp, ws + 2);
    wp = ws;
    CHECK_UINT(wcsnrtombs(NULL, &wp, 100, 0, NULL), 9);
    CHECK_PTR(wp, ws);
    wp = ws;
    CHECK_UINT(wcsnrtombs(out, &wp, 100, 16, NULL), 9);
    CHECK_PTR(wp, NULL);
    CHECK_INT(out[9], 0);
    wp = ws;
    CHECK_UINT(wcsnrtombs(out, &wp, 100, 3, NULL), 1);
    CHECK_PTR(wp, ws + 1);
}

static void byte_mode(void)
{
    wchar_t wc;
    char b[8];
    CHECK_UINT(MB_CUR_MAX, 1);
    /* Byte mode maps a byte b from 0x80 up to 0xDF00 + b, so 0xC3 becomes 0xDFC3. These values are
       surrogates and never clash with a real character. */
    CHECK_UINT(mbrtowc(&wc, "\x80", 1, NULL), 1);
    CHECK_UINT(wc, 0xDF80);
    CHECK_UINT(mbrtowc(&wc, "\xFF", 1, NULL), 1);
    CHECK_UINT(wc, 0xDFFF);
    CHECK_INT(mbtowc(&wc, "\xC3\xA9", 2), 1);
    CHECK_UINT(wc, 0xDFC3);
    CHECK_UINT(wcrtomb(b, 0xDF80, NULL), 1);
    CHECK_INT((unsigned char)b[0], 0x80);
    errno = 0;
    /* A real character above ASCII is refused, not turned into the byte of the same value; 0xDF7F
       lies just below the mapped range. */
    CHECK_UINT(wcrtomb(b, 0xE9, NULL), NEG1);
    CHECK_INT(errno, EILSEQ);
    CHECK_UINT(wcrtomb(b, 0xDF7F, NULL), NEG1);
    CHECK_INT(wctob(0xDF80), 0x80);
    CHECK_INT(wctob(0xE9), EOF);
    CHECK_UINT(btowc(0x80), 0xDF80);
    CHECK_UINT(btowc(EOF), WEOF);
    /* Every byte string survives the round trip. */
    char all[256], back[256];
    wchar_t w[256];
    for (int i = 0; i < 255; i++)
        all[i] = (char)(i + 1);
    all[255] = 0;
    CHECK_UINT(mbstowcs(NULL, all, 0), 255);
    CHECK_UINT(mbstowcs(w, all, 256), 255);
    CHECK_UINT(w[0x7F], 0xDF80);
    CHECK_UINT(wcstombs(back, w, 256), 255);
    CHECK_MEM(back, all, 256);
    const char *src = all;
    CHECK_UINT(mbsnrtowcs(w, &src, 200, 256, NULL), 200);
    CHECK_PTR(src, all + 200);
}

/* Output limits: no slot beyond wn is written, and the source points at
 * the first character not converted. */
static void limits(void)
{
    static const char *inputs[] = {"abcdefghijklmnopqrstuvwxyz0123456789.", "ab\xC3\xA9" "cdefgh\xE2\x82\xAC" "ijklmnop"};
    wchar_t w[48];
    for (unsigned t = 0; t < 2; t++) {
        const char *in = inputs[t];
        /* Measured in the current mode, because this runs in both: the second string has 18
           characters in UTF-8 but 21 in byte mode. */
        size_t total = mbstowcs(NULL, in, 0);
        for (size_t wn = 0; wn <= 40; wn++) {
            CASE_AT(t * 100 + wn);
            /* A marker value in every slot shows any write beyond the limit. */
            for (int i = 0; i < 48; i++)
                w[i] = 0x5A5A;
            const char *src = in;
            size_t r = mbsrtowcs(w, &src, wn, NULL);
            size_t want = wn < total ? wn : total;
            CHECK_UINT(r, want);
            /* A slot for the NUL is used only when wn exceeds total. If they are equal, no NUL is
               written and src points at the terminator instead of becoming null. */
            for (size_t i = want + (wn > total); i < 48; i++)
                CHECK_UINT(w[i], 0x5A5A);
            if (wn > total) {
                CHECK_PTR(src, NULL);
            } else {
                const char *p = in;
                /* Finds the expected position by stepping over wn characters, so it holds in
                   either mode. */
                for (size_t i = 0; i < wn; i++)
                    p += mblen(p, 4);
                CHECK_PTR(src, p);
            }
        }
    }
    CASE_AT(-1);
}

/* mbsnrtowcs and the single-character decoders on bytes with no
 * terminator, ending right before an inaccessible page: nothing past the
 * n bytes may be read. */
static void unterminated(void)
{
    unsigned char *end = guarded_end();
    if (!end)
        return;
    static const char piece[] = "abc\xC3\xA9" "defg\xE2\x82\xAC" "hij\xF0\x9F\x98\x80";
    wchar_t w[300];
    for (size_t len = 0; len <= 260; len++) {
        CASE_AT(len);
        /* The text ends exactly at the guard page, so reading one byte too many stops the program.
           With len 0 even the first byte is out of reach. */
        char *s = (char *)end - len;
        for (size_t i = 0; i < len; i++)
            s[i] = piece[i % (sizeof piece - 1)];
        const char *src = s;
        size_t r = mbsnrtowcs(w, &src, len, 300, NULL);
        CHECK(r != NEG1 && r <= len);
        CHECK(src >= s && src <= s + len);
        src = s;
        /* Counting must agree with converting, also when the text ends inside a character. */
        CHECK_UINT(mbsnrtowcs(NULL, &src, len, 0, NULL), r);
        /* Tries the last one to four bytes, which may be a lead byte without its continuation. The
           results are ignored: what matters is that the decoder does not read on for the missing
           bytes. */
        for (size_t i = 0; i < 4 && i < len; i++) {
            mbstate_t st = {0};
            wchar_t wc;
            mbrtowc(&wc, (char *)end - 1 - i, i + 1, &st);
            mbtowc(&wc, (char *)end - 1 - i, i + 1);
        }
    }
    CASE_AT(-1);
}

int main(void)
{
#ifdef VELA_PEER
    (void)exhaustive; (void)named_cases; (void)utf16; (void)strings; (void)byte_mode;
    (void)limits; (void)unterminated;
#else
    /* Byte mode must hold at the start. The tests up to exhaustive() need UTF-8, and the repeats
       after utf8_mode(0) check that switching back restores byte mode fully. */
    byte_mode();
    utf8_mode(1);
    named_cases();
    utf16();
    strings();
    limits();
    unterminated();
    exhaustive();
    utf8_mode(0);
    byte_mode();
    limits();
    unterminated();
#endif
    return check_done();
}
