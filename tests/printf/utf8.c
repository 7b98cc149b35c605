/* Multibyte text in a UTF-8 locale: %ls and %lc encode, the wide engine's
 * %s and %c decode, precisions count bytes (narrow) or characters (wide)
 * and never split a character, nor read beyond what they take, and
 * invalid text fails with EILSEQ.
 * (The static peer has no UTF-8 locale under qemu, so this is not a
 * differential test.)
 */
// vela-test: cflags=-fno-builtin -Wno-format
#include "../utilities/pages.h"
#include "check.h"
#include <errno.h>
#include <locale.h>
#include <stdio.h>
#include <wchar.h>

static int wide_is(const wchar_t *seen, const wchar_t *expected)
{
    while (*seen && *seen == *expected)
        seen++, expected++;
    return *seen == *expected;
}

int main(void)
{
    if (!setlocale(LC_CTYPE, "C.UTF-8"))
        SKIP("no C.UTF-8 locale");
    char b[64];
    wchar_t w[64];
    const wchar_t text[] = {0xe9, 0x20ac, 0x1f600, 'x', 0}; /* 2 + 3 + 4 + 1 bytes */
    CHECK_INT(snprintf(b, sizeof b, "%ls", text), 10);
    CHECK_STR(b, "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80x");
    CHECK_INT(snprintf(b, sizeof b, "%.3ls", text), 2); /* the euro sign would be split */
    CHECK_STR(b, "\xc3\xa9");
    CHECK_INT(snprintf(b, sizeof b, "%.5ls", text), 5);
    CHECK_INT(snprintf(b, sizeof b, "%12ls|", text), 13);
    CHECK_STR(b, "  \xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80x|");
    CHECK_INT(snprintf(b, sizeof b, "%-12ls|", text), 13);
    CHECK_STR(b, "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80x  |");
    CHECK_INT(snprintf(b, sizeof b, "%lc", (wint_t)0x20ac), 3);
    CHECK_STR(b, "\xe2\x82\xac");
    CHECK_INT(snprintf(b, sizeof b, "%3lc|", (wint_t)0xe9), 4);
    CHECK_STR(b, " \xc3\xa9|");
    const wchar_t bad[] = {'a', 0xd800, 0};
    errno = 0;
    CHECK_INT(snprintf(b, sizeof b, "%ls", bad), -1);
    CHECK_INT(errno, EILSEQ);

    CHECK_INT(swprintf(w, 64, L"%s", "\xc3\xa9\xe2\x82\xac!"), 3);
    CHECK(wide_is(w, L"\xe9\x20ac!"));
    CHECK_INT(swprintf(w, 64, L"%.2s|", "\xc3\xa9\xe2\x82\xac!"), 3);
    CHECK(wide_is(w, L"\xe9\x20ac|"));
    CHECK_INT(swprintf(w, 64, L"%5s|", "\xc3\xa9\xe2\x82\xac"), 6);
    CHECK(wide_is(w, L"   \xe9\x20ac|"));
    CHECK_INT(swprintf(w, 64, L"%ls %lc %c", text, (wint_t)0x1f600, 'q'), 8);
    errno = 0;
    CHECK_INT(swprintf(w, 64, L"%s", "a\xff"), -1);
    CHECK_INT(errno, EILSEQ);

    /* Arrays that end right before an inaccessible page, each as long as
     * the precision needs: the character after the precision is neither
     * read nor converted. */
    unsigned char *end = guarded_end(), *end2 = guarded_end();
    CHECK(end && end2);
    if (!end || !end2)
        return check_done();
    wchar_t *two = (wchar_t *)end - 2; /* 2 + 3 bytes */
    two[0] = 0xe9, two[1] = 0x20ac;
    CHECK_INT(snprintf(b, sizeof b, "%.5ls", two), 5);
    CHECK_STR(b, "\xc3\xa9\xe2\x82\xac");
    CHECK_INT(snprintf(b, sizeof b, "%.4ls|", two), 3);
    CHECK_STR(b, "\xc3\xa9|");
    CHECK_INT(snprintf(b, sizeof b, "%.2ls|", two + 1), 1); /* too short for the euro sign */
    CHECK_STR(b, "|");
    const wchar_t surrogate_after[] = {0xe9, 0xd800, 0};
    CHECK_INT(snprintf(b, sizeof b, "%.2ls|", surrogate_after), 3);
    CHECK_STR(b, "\xc3\xa9|");
    errno = 0;
    CHECK_INT(snprintf(b, sizeof b, "%.3ls|", surrogate_after), -1); /* it might fit */
    CHECK_INT(errno, EILSEQ);
    wchar_t *one = (wchar_t *)end - 1;
    *one = 0x1f600;
    CHECK_INT(snprintf(b, sizeof b, "%.4ls", one), 4);
    CHECK_STR(b, "\xf0\x9f\x98\x80");

    char *bytes = (char *)end2 - 5;
    memcpy(bytes, "\xc3\xa9\xe2\x82\xac", 5);
    CHECK_INT(swprintf(w, 64, L"%.2s|", bytes), 3);
    CHECK(wide_is(w, L"\xe9\x20ac|"));
    CHECK_INT(swprintf(w, 64, L"%.1s|", bytes + 2), 2);
    CHECK(wide_is(w, L"\x20ac|"));
    CHECK_INT(swprintf(w, 64, L"%.1s|", "\xc3\xa9\xff"), 2); /* the bad byte is never decoded */
    CHECK(wide_is(w, L"\xe9|"));
    return check_done();
}
