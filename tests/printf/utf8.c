/* Multibyte text in a UTF-8 locale: %ls and %lc encode, the wide engine's
 * %s and %c decode, precisions count bytes (narrow) or characters (wide)
 * and never split a character, and invalid text fails with EILSEQ.
 * (The static peer has no UTF-8 locale under qemu, so this is not a
 * differential test.)
 */
// vela-test: cflags=-fno-builtin -Wno-format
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
    return check_done();
}
