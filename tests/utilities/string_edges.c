/* Edge cases of the string and memory functions whose results the
 * library fixes beyond (or in detail within) the standards. */
#include "check.h"
#include <errno.h>
#include <string.h>
#include <strings.h>
#include <wchar.h>

/* Holds string, memory and wide-character functions to exact results on small fixed inputs: the
   value returned, the bytes written and the bytes left alone. Six groups run in turn from main,
   and check_done gives the exit status. The groups use their own local buffers, but the order of
   lines inside a group matters: a buffer often still holds what the previous call left, and the
   next check counts on it. Comparisons pass through sign where just the direction is fixed. */
static int sign(int x) { return (x > 0) - (x < 0); }

static void versions(void)
{
    /* A digit run with no leading zero compares as a whole number, so a10 is above a9. One with a
       leading zero compares like a fraction: a010 is below a09 because 1 is below 9, and 000 is
       below 00. */
    static const struct { const char *a, *b; int order; } t[] = {
        {"a10", "a9", 1},        {"a010", "a09", -1},   {"a0", "a", 1},
        {"1.5", "1.10", -1},     {"abc", "abc", 0},     {"", "", 0},
        {"000", "00", -1},       {"00", "0", -1},       {"0", "a", -1},
        {"01", "010", -1},       {"09", "0", -1},       {"1.010", "1.09", -1},
        {"alpha2", "alpha10", -1}, {"x99y", "x100y", -1}, {"item#9", "item#10", -1},
        {"1", "0", 1},           {"a", "b", -1},        {"9", "10", -1},
    };
    for (unsigned i = 0; i < sizeof t / sizeof t[0]; i++) {
        CASE_AT(i);
        CHECK_INT(sign(strverscmp(t[i].a, t[i].b)), t[i].order);
        CHECK_INT(sign(strverscmp(t[i].b, t[i].a)), -t[i].order);
    }
    CASE_AT(-1);
}

static void bounded_copies(void)
{
    char d[16];
    memset(d, 'x', sizeof d);
    /* Returns the full source length, 5, though size 3 leaves room for two characters and the
       terminator; 5 >= 3 tells the caller of the cut. */
    CHECK_UINT(strlcpy(d, "hello", 3), 5);
    CHECK_STR(d, "he");
    CHECK_INT(d[3], 'x');
    /* Size 0 writes nothing, not even a terminator, so the h from the call before is still there. */
    CHECK_UINT(strlcpy(d, "hello", 0), 5);
    CHECK_INT(d[0], 'h');
    CHECK_UINT(strlcpy(d, "", 4), 0);
    CHECK_STR(d, "");
    /* No terminator within n: nothing written, n + strlen(s). */
    memset(d, 'y', sizeof d);
    CHECK_UINT(strlcat(d, "abc", 8), 11);
    CHECK_MEM(d, "yyyyyyyyyyyyyyyy", 16);
    strcpy(d, "ab");
    /* The size counts the whole buffer: ab, two more characters and the terminator fill 5. The
       result is the length wanted, 2 + 4 = 6. */
    CHECK_UINT(strlcat(d, "cdef", 5), 6);
    CHECK_STR(d, "abcd");
    strcpy(d, "ab");
    CHECK_UINT(strlcat(d, "cd", sizeof d), 4);
    CHECK_STR(d, "abcd");

    memset(d, 'x', sizeof d);
    CHECK_PTR(stpncpy(d, "ab", 5), d + 2);
    CHECK_MEM(d, "ab\0\0\0x", 6);
    /* Three characters fill the count, so no terminator is added; the zeros at d[3] and d[4] are
       padding from the call before. */
    CHECK_PTR(stpncpy(d, "abcdef", 3), d + 3);
    CHECK_MEM(d, "abc\0\0x", 6);
    memset(d, 'x', sizeof d);
    CHECK_PTR(strncpy(d, "a", 4), d);
    CHECK_MEM(d, "a\0\0\0x", 5);
    strcpy(d, "ab");
    CHECK_STR(strncat(d, "cdef", 2), "abcd");
    CHECK_PTR(stpcpy(d, "xyz"), d + 3);
    CHECK_PTR(memccpy(d, "hello", 'l', 5), d + 3);
    CHECK_PTR(memccpy(d, "hello", 'z', 5), NULL);
    CHECK_PTR(mempcpy(d, "abc", 3), d + 3);
}

static void errors(void)
{
    char b[64];
    memset(b, 'x', sizeof b);
    CHECK_INT(__xpg_strerror_r(ENOMEM, b, sizeof b), 0);
    CHECK_STR(b, "Out of memory");
    memset(b, 'x', sizeof b);
    /* Room for the terminator alone: the text is cut to an empty string, and b[1] shows that
       nothing was written past the size. */
    CHECK_INT(__xpg_strerror_r(ENOMEM, b, 1), ERANGE);
    CHECK_INT(b[0], 0);
    CHECK_INT(b[1], 'x');
    CHECK_INT(__xpg_strerror_r(ENOMEM, b, 4), ERANGE);
    CHECK_STR(b, "Out");
    b[0] = 'q';
    CHECK_INT(__xpg_strerror_r(ENOMEM, b, 0), ERANGE);
    CHECK_INT(b[0], 'q');
    /* "Out of memory" is 13 bytes: a buffer of 13 cannot hold the terminator. */
    CHECK_INT(__xpg_strerror_r(ENOMEM, b, 13), ERANGE);
    CHECK_INT(__xpg_strerror_r(ENOMEM, b, 14), 0);
    CHECK_INT(__xpg_strerror_r(-1, b, sizeof b), 0);
    CHECK_STR(b, "No error information");
    /* strerror_r is the POSIX form even under _GNU_SOURCE (tests are built
     * with it); the GNU form is __gnu_strerror_r. */
    errno = 0;
    memset(b, 'x', sizeof b);
    CHECK_INT(strerror_r(EINVAL, b, sizeof b), 0);
    CHECK_STR(b, "Invalid argument");
    CHECK_INT(strerror_r(EINVAL, b, 3), ERANGE);
    CHECK_STR(__gnu_strerror_r(EINVAL, b, sizeof b), "Invalid argument");
    CHECK_INT(errno, 0);
}

static void blocks(void)
{
    unsigned char s[8] = {1, 2, 3, 4, 5, 6, 7, 8}, d[8];
    memset(d, 0xEE, sizeof d);
    swab(s, d, 5);
    CHECK_MEM(d, "\2\1\4\3\xEE", 5);
    swab(s, d, -3);
    CHECK_MEM(d, "\2\1\4\3\xEE", 5);

    char m[128], ref[128];
    for (int i = 0; i < 128; i++)
        m[i] = ref[i] = (char)i;
    /* The target overlaps the source from above: a plain ascending copy would spread m[0] over the
       block instead of shifting it. */
    CHECK_PTR(memmove(m + 1, m, 100), m + 1);
    for (int i = 0; i < 100; i++)
        CHECK_INT(m[i + 1], i);
    CHECK_PTR(memmove(m, m, 100), m);
    CHECK_PTR(memmove(m, m + 1, 100), m);
    for (int i = 0; i < 100; i++)
        CHECK_INT(m[i], i);

    /* Bytes compare as unsigned, 128 above 1; as signed char 0x80 would be -128 and come first. */
    CHECK_INT(memcmp("\x80", "\x01", 1) > 0, 1);
    CHECK_INT(strcmp("\x80", "\x01") > 0, 1);
    CHECK_INT(strncmp("abc", "abd", 0), 0);
    CHECK_INT(strcasecmp("HeLLo", "hello"), 0);
    CHECK_INT(strncasecmp("abcX", "ABCY", 3), 0);
    CHECK_INT(sign(strcasecmp("a", "B")), -1);
    const char *r = "abcabc";
    CHECK_PTR(memrchr(r, 'b', 6), r + 4);
    CHECK_PTR(memrchr(r, 'b', 1), NULL);
}

static void searches(void)
{
    const char *h = "abc";
    CHECK_PTR(strstr(h, ""), h);
    CHECK_PTR(memmem(h, 3, "x", 0), h);
    /* An empty needle matches at the start of every haystack, the empty
     * one included. */
    const char *e = "";
    CHECK_PTR(strcasestr(e, ""), e);
    CHECK_PTR(strcasestr(h, ""), h);
    CHECK_PTR(strcasestr(e, "a"), NULL);
    const char *x = "xABcd";
    CHECK_PTR(strcasestr(x, "abC"), x + 1);
    const char *s = "xxabxabcdabcde";
    CHECK_PTR(strstr(s, "abcde"), s + 9);
    CHECK_PTR(strstr(s, "ab"), s + 2);
    CHECK_PTR(strstr(s, "abc"), s + 5);
    CHECK_PTR(strstr(s, "abcd"), s + 5);
    CHECK_PTR(strstr(s, "abcdef"), NULL);
    CHECK_PTR(memmem(s, 14, "cde", 3), s + 11);
    /* The match at 11 needs bytes 11 to 13, and a length of 13 ends at byte 12. */
    CHECK_PTR(memmem(s, 13, "cde", 3), NULL);
    CHECK_PTR(memmem(s, 14, "abcde", 5), s + 9);
    CHECK_PTR(memmem(s, 2, "xxa", 3), NULL);
    CHECK_PTR(strchr(s, 0), s + 14);
    CHECK_PTR(strrchr(s, 0), s + 14);
    CHECK_PTR(strrchr(s, 'a'), s + 9);
    CHECK_PTR(strchrnul(s, 'z'), s + 14);
    CHECK_UINT(strspn("aaab", "a"), 3);
    CHECK_UINT(strspn("abcx", "cba"), 3);
    CHECK_UINT(strspn("abc", ""), 0);
    CHECK_UINT(strcspn("abc", ""), 3);
    CHECK_UINT(strcspn("abcx", "x"), 3);
    CHECK_UINT(strcspn("abcx", "yx"), 3);
    CHECK_PTR(strpbrk("abc", "yz"), NULL);

    char t[] = "  one, two,,three ";
    /* Not a usable pointer: the first call gets a string and must set save without reading through
       it. */
    char *save = (char *)1;
    CHECK_STR(strtok_r(t, " ,", &save), "one");
    CHECK_STR(strtok_r(NULL, " ,", &save), "two");
    CHECK_STR(strtok_r(NULL, " ,", &save), "three");
    CHECK_PTR(strtok_r(NULL, " ,", &save), NULL);
    CHECK_PTR(save, NULL);
    /* Unlike strtok_r above, strsep does not merge adjacent separators, so the two commas enclose
       an empty field. */
    char u[] = "a,,b", *p = u;
    CHECK_STR(strsep(&p, ","), "a");
    CHECK_STR(strsep(&p, ","), "");
    CHECK_STR(strsep(&p, ","), "b");
    CHECK_PTR(p, NULL);
    CHECK_PTR(strsep(&p, ","), NULL);
}

static void wide(void)
{
    const wchar_t *w = L"abcab";
    CHECK_PTR(wcsrchr(w, 0), w + 5);
    CHECK_PTR(wcsrchr(w, L'a'), w + 3);
    CHECK_PTR(wcsrchr(w, L'z'), NULL);
    /* Negative where wchar_t is a signed 32-bit type. Subtracting L'a' from it would overflow, so
       the order has to come from comparing, not from a difference. */
    wchar_t neg[] = {(wchar_t)0x80000000, 0};
    CHECK_INT(wcscmp(neg, L"a"), -1);
    CHECK_INT(wcsncmp(L"a", neg, 1), 1);
    CHECK_INT(wmemcmp(neg, L"a", 1), -1);
    CHECK_INT(wcscmp(L"abc", L"abc"), 0);
    CHECK_INT(wcscasecmp(L"ÀbC", L"àBc"), 0);
    CHECK_INT(wcsncasecmp(L"ab", L"AC", 2), 'b' - 'c');
    const wchar_t *h = L"xxabcabcdabcdeabcdefg";
    CHECK_PTR(wcsstr(h, L"abcdef"), h + 14);
    CHECK_PTR(wcsstr(h, L"abcdefgh"), NULL);
    CHECK_PTR(wcsstr(h, L""), h);
    wchar_t d[8];
    wmemset(d, L'x', 8);
    CHECK_PTR(wcpncpy(d, L"ab", 4), d + 2);
    CHECK_INT(d[2], 0);
    CHECK_INT(d[3], 0);
    CHECK_INT(d[4], L'x');
    wchar_t m[10] = L"abcdefghi";
    wmemmove(m + 1, m, 5);
    CHECK(!wmemcmp(m, L"aabcdeghi", 9));
    /* Shifts the same five characters back; m[5] keeps its e, hence the double e. */
    wmemmove(m, m + 1, 5);
    CHECK(!wmemcmp(m, L"abcdeeghi", 9));
    CHECK_UINT(wcsspn(L"abcx", L"abc"), 3);
    CHECK_UINT(wcscspn(L"abcx", L"x"), 3);
    CHECK_UINT(wcscspn(L"abcx", L""), 4);
    wchar_t tk[] = L"a b", *save;
    CHECK(wcstok(tk, L" ", &save) == tk);
    CHECK(wcstok(NULL, L" ", &save) == tk + 2);
    CHECK(wcstok(NULL, L" ", &save) == NULL);
}

int main(void)
{
    versions();
    bounded_copies();
    errors();
    blocks();
    searches();
    wide();
    return check_done();
}
