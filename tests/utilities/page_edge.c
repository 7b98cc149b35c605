/* Every scanning function on strings that end right before an inaccessible
 * page, at every alignment of the start and for lengths 0 to 40: a read
 * past the terminator (or past the end of a counted block) into the next
 * page kills the test with SIGSEGV. */
#include "check.h"
#include "pages.h"
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <wchar.h>

#define MAXLEN 40

/* A string of length len of the bytes 'a' + (i % 7) whose terminator is
 * the last readable byte. */
static char *at_edge(unsigned char *end, size_t len)
{
    char *s = (char *)end - len - 1;
    for (size_t i = 0; i < len; i++)
        s[i] = (char)('a' + i % 7);
    s[len] = 0;
    return s;
}

static wchar_t *wide_at_edge(unsigned char *end, size_t len)
{
    wchar_t *s = (wchar_t *)end - len - 1;
    for (size_t i = 0; i < len; i++)
        s[i] = (wchar_t)('a' + i % 7);
    s[len] = 0;
    return s;
}

int main(void)
{
    unsigned char *end = guarded_end(), *end2 = guarded_end();
    if (!end || !end2)
        SKIP("mmap or mprotect failed");
    char dst[64 + MAXLEN];
    wchar_t wdst[MAXLEN + 8];
    for (size_t len = 0; len <= MAXLEN; len++) {
        CASE_AT(len);
        char *s = at_edge(end, len);
        CHECK_UINT(strlen(s), len);
        CHECK_UINT(strnlen(s, len + 100), len);
        CHECK_UINT(strnlen(s, len), len);
        CHECK_PTR(strchr(s, 'z'), NULL);
        CHECK_PTR(strchr(s, 0), s + len);
        CHECK_PTR(strchrnul(s, 'z'), s + len);
        CHECK_PTR(index(s, 'z'), NULL);
        CHECK_PTR(strrchr(s, 'z'), NULL);
        CHECK_PTR(rindex(s, 'a'), len ? s + (len - 1) / 7 * 7 : NULL);
        CHECK_PTR(memchr(s, 'z', len + 1), NULL);
        CHECK_PTR(memchr(s, 0, len + 1), s + len);
        CHECK_PTR(rawmemchr(s, 0), s + len);
        CHECK_PTR(memrchr(s, 'z', len + 1), NULL);
        CHECK_UINT(strspn(s, "abcdefg"), len);
        CHECK_UINT(strspn(s, "a"), len ? 1 : 0);
        CHECK_UINT(strcspn(s, "z"), len);
        CHECK_UINT(strcspn(s, "yz"), len);
        CHECK_PTR(strpbrk(s, "yz"), NULL);
        CHECK_PTR(strstr(s, "zz"), NULL);
        CHECK_PTR(strstr(s, "abz"), NULL);
        CHECK_PTR(strstr(s, "abcz"), NULL);
        CHECK_PTR(strstr(s, "abcdefgabcdefgz"), NULL);
        CHECK_PTR(strstr(s, "gabcdefgabcdefgabcdefgabcdefgabcdefgabcdefgabcdefg"), NULL);
        CHECK_PTR(strcasestr(s, "ABZ"), NULL);
        CHECK_PTR(memmem(s, len, "abcdefgz", 8), NULL);
        CHECK_PTR(memmem(s, len, "ab", 2), len >= 2 ? s : NULL);
        CHECK_PTR(memmem(s, len + 1, "g", 1), len >= 7 ? s + 6 : NULL);

        /* Comparisons of two strings, both at an edge, equal and not. */
        char *t = at_edge(end2, len);
        CHECK_INT(strcmp(s, t), 0);
        CHECK_INT(strncmp(s, t, len + 10), 0);
        CHECK_INT(strcasecmp(s, t), 0);
        CHECK_INT(strncasecmp(s, t, len + 10), 0);
        CHECK_INT(strverscmp(s, t), 0);
        CHECK_INT(memcmp(s, t, len + 1), 0);
        CHECK_INT(bcmp(s, t, len + 1), 0);

        /* Copies from an edge, to every destination alignment. */
        for (int da = 0; da < 8; da++) {
            char *d = dst + da;
            CHECK_PTR(stpcpy(d, s), d + len);
            CHECK_STR(strcpy(d, s), s);
            CHECK_PTR(stpncpy(d, s, len + 5), d + len);
            CHECK_PTR(strncpy(d, s, len), d);
            CHECK_UINT(strlcpy(d, s, len + 5), len);
            CHECK_UINT(strlcpy(d, s, 3), len);
            d[0] = 0;
            CHECK_UINT(strlcat(d, s, len + 5), len);
            d[0] = 0;
            CHECK_STR(strcat(d, s), s);
            d[0] = 0;
            CHECK_STR(strncat(d, s, len + 5), s);
            CHECK_PTR(memccpy(d, s, 'z', len + 1), NULL);
            CHECK_PTR(memccpy(d, s, 0, len + 1), d + len + 1);
            CHECK_PTR(memcpy(d, s, len + 1), d);
            CHECK_PTR(memmove(d, s, len + 1), d);
            CHECK_PTR(mempcpy(d, s, len + 1), d + len + 1);
        }
        char *dup = strdup(s);
        CHECK_STR(dup, s);
        free(dup);
        dup = strndup(s, len + 9);
        CHECK_STR(dup, s);
        free(dup);

        /* Multibyte to wide: the ASCII run is read a word at a time. */
        const char *p = s;
        CHECK_UINT(mbstowcs(NULL, s, 0), len);
        CHECK_UINT(mbsrtowcs(wdst, &p, MAXLEN + 8, NULL), len);
        CHECK_PTR(p, NULL);
        p = s;
        CHECK_UINT(mbsnrtowcs(wdst, &p, len + 10, MAXLEN + 8, NULL), len);

        /* Wide strings at an edge. */
        wchar_t *w = wide_at_edge(end, len);
        CHECK_UINT(wcslen(w), len);
        CHECK_UINT(wcsnlen(w, len + 9), len);
        CHECK_PTR(wcschr(w, 'z'), NULL);
        CHECK_PTR(wcsrchr(w, 'z'), NULL);
        CHECK_PTR(wcsstr(w, L"abcdefgabz"), NULL);
        CHECK_UINT(wcsspn(w, L"abcdefg"), len);
        CHECK_UINT(wcscspn(w, L"z"), len);
        CHECK_PTR(wcpcpy(wdst, w), wdst + len);
        CHECK_UINT(wcstombs(NULL, w, 0), len);
        const wchar_t *q = w;
        CHECK_UINT(wcsrtombs(dst, &q, sizeof dst, NULL), len);
        CHECK_INT(wcscmp(w, wdst), 0);
        CHECK_INT(wcscasecmp(w, wdst), 0);
        CHECK_INT(wcswidth(w, len + 9), (int)len);
    }
    return check_done();
}
