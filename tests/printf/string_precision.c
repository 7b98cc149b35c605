/* A precision on a string argument bounds what is read, not only what is
 * written: %.Nls converts one wide character at a time and stops at the
 * precision, and the wide family's %.Ns decodes no more bytes than it
 * needs.  An array is then only as long as the precision requires: the
 * fixtures end right before an inaccessible page (any read past them
 * faults), and a character beyond the precision that could not be
 * converted is never looked at.  The results are printed and compared
 * with the peer (C locale, ASCII text).
 */
// vela-test: diff
// vela-test: cflags=-fno-builtin -Wno-format
#include "../utilities/pages.h"
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

static void show(const char *what, int r, const char *text)
{
    printf("%-26s %3d \"", what, r);
    for (; r >= 0 && *text; text++)
        putchar(*text >= ' ' && *text < 127 ? *text : '?');
    printf("\"%s\n", r < 0 && errno == EILSEQ ? " EILSEQ" : "");
}

static void show_wide(const char *what, int r, const wchar_t *text)
{
    char b[64];
    size_t i = 0;
    for (; r >= 0 && text[i] && i < sizeof b - 1; i++)
        b[i] = text[i] >= ' ' && text[i] < 127 ? (char)text[i] : '?';
    b[i] = 0;
    show(what, r, b);
}

int main(void)
{
    unsigned char *end = guarded_end(), *end2 = guarded_end();
    if (!end || !end2) {
        printf("SKIP: no guard pages (mmap or mprotect failed)\n");
        return 77;
    }
    /* Two wide characters and two bytes, each with nothing readable after. */
    const wchar_t *ab = (const wchar_t *)(end - 2 * sizeof(wchar_t));
    memcpy((void *)ab, (const wchar_t[]){L'a', L'b'}, 2 * sizeof(wchar_t));
    const char *nab = (const char *)end2 - 2;
    memcpy((void *)nab, "ab", 2);
    /* Text that cannot be converted in any locale, after and within the
     * precision. */
    static const wchar_t bad_after[] = {L'a', L'b', (wchar_t)0xfdfdfdfd, 0};
    static const wchar_t bad_within[] = {L'a', (wchar_t)0xfdfdfdfd, 0};

    char b[64];
    wchar_t w[64];
#define N(fmt, ...)                                                                         \
    do {                                                                                    \
        memset(b, '#', sizeof b);                                                           \
        errno = 0;                                                                          \
        int r_ = snprintf(b, sizeof b, fmt, __VA_ARGS__);                                   \
        show(#__VA_ARGS__ " " fmt, r_, b);                                                  \
    } while (0)
    N("%.2ls", ab);
    N("%.1ls", ab);
    N("%.0ls", ab);
    N("%5.2ls|", ab);
    N("%-4.2ls|", ab);
    N("%.*ls|%d", 2, ab, 7);
    N("%2$.2ls|%1$d", 7, ab);
    N("%.2ls", bad_after);
    N("%.1ls", bad_within);
    N("%.2ls", bad_within);
    N("%ls", bad_after);
    /* sprintf as well: the probe configure scripts run. */
    memset(b, '#', sizeof b);
    int r = sprintf(b, "%.2ls", bad_after);
    show("sprintf %.2ls bad_after", r, b);

#define W(fmt, ...)                                                                         \
    do {                                                                                    \
        wmemset(w, L'#', sizeof w / sizeof w[0]);                                           \
        errno = 0;                                                                          \
        int r_ = swprintf(w, sizeof w / sizeof w[0], L##fmt, __VA_ARGS__);                  \
        show_wide(#__VA_ARGS__ " L" fmt, r_, w);                                            \
    } while (0)
    W("%.2s", nab);
    W("%.1s", nab);
    W("%.0s", nab);
    W("%4.2s|", nab);
    W("%-3.1s|", nab);
    W("%.*s|%d", 2, nab, 7);
    W("%.2ls", ab);
    W("%.1ls|", ab);
    W("%.2s", "ab\xff");
    return 0;
}
