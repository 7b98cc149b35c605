/* strftime, strftime_l, wcsftime and strptime read names, AM/PM and the
 * composite formats from the locale's LC_TIME data: a catalogue file the
 * test writes translates some of them (one composite names itself);
 * asctime keeps the C names.
 * vela-test: cflags=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64 -fno-builtin
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wchar.h>
#include "check.h"

static unsigned char image[1024];

static void put32(unsigned char *p, unsigned v)
{
    for (int i = 0; i < 4; i++)
        p[3 - i] = (unsigned char)(v >> (8 * i));
}

/* A big-endian message catalogue of sorted (id, translation) pairs. */
static size_t catalogue(const char *const (*pairs)[2], unsigned n)
{
    unsigned o = 20, t = o + 8 * n, at = t + 8 * n;
    memset(image, 0, sizeof image);
    put32(image, 0x950412de);
    put32(image + 8, n);
    put32(image + 12, o);
    put32(image + 16, t);
    for (int k = 0; k < 2; k++)
        for (unsigned i = 0; i < n; i++) {
            size_t l = strlen(pairs[i][k]);
            put32(image + (k ? t : o) + 8 * i, (unsigned)l);
            put32(image + (k ? t : o) + 8 * i + 4, at);
            memcpy(image + at, pairs[i][k], l + 1);
            at += (unsigned)l + 1;
        }
    return at;
}

int main(void)
{
    static const char *const fr[][2] = {
        {"%H:%M:%S", "[%X]"},   /* names itself: the nesting must end */
        {"%I:%M:%S %p", "%H h %M (%p)"},
        {"%a %b %e %T %Y", "%A %e %B %Y, %T"},
        {"%m/%d/%y", "%d.%m.%Y"},
        {"AM", "matin"},
        {"Mar", "mars"},
        {"March", "mars"},
        {"PM", "soir"},
        {"Tue", "mar."},
        {"Tuesday", "mardi"},
    };
    char dir[64] = "/tmp/vela-time-locale-", path[96];
    int n = (int)strlen(dir);
    for (long pid = getpid(); pid; pid /= 10)
        dir[n++] = (char)('0' + pid % 10);
    dir[n] = 0;
    CHECK_INT(mkdir(dir, 0700), 0);
    strcpy(path, dir);
    strcat(path, "/fr_TT");
    int fd = open(path, O_CREAT | O_TRUNC | O_WRONLY, 0600);
    size_t size = catalogue(fr, sizeof fr / sizeof *fr);
    CHECK_INT(write(fd, image, size), (long long)size);
    close(fd);
    setenv("VELA_LOCPATH", dir, 1);

    /* Tuesday 5 March 2024, 14:07:09 */
    struct tm tm = {.tm_sec = 9, .tm_min = 7, .tm_hour = 14, .tm_mday = 5, .tm_mon = 2,
                    .tm_year = 124, .tm_wday = 2, .tm_yday = 64};
    char buf[128];
    locale_t loc = newlocale(LC_TIME_MASK, "fr_TT", (locale_t)0);
    CHECK(loc != (locale_t)0);
    CHECK(strftime_l(buf, sizeof buf, "%a|%A|%b|%B|%p|%c|%x|%r", &tm, loc) > 0);
    CHECK_STR(buf, "mar.|mardi|mars|mars|soir|mardi  5 mars 2024, 14:07:09|05.03.2024|14 h 07 (soir)");
    CHECK_INT(strftime_l(buf, sizeof buf, "%X|%EX", &tm, loc), 13);
    CHECK_STR(buf, "[[[]]]|[[[]]]");
    /* the calling thread's locale is still C */
    CHECK(strftime(buf, sizeof buf, "%a %B %p", &tm) > 0);
    CHECK_STR(buf, "Tue March PM");

    CHECK_STR(setlocale(LC_TIME, "fr_TT"), "fr_TT");
    CHECK(strftime(buf, sizeof buf, "%A %B %p", &tm) > 0);
    CHECK_STR(buf, "mardi mars soir");
    wchar_t w[64];
    CHECK(wcsftime(w, 64, L"%A %x", &tm) > 0);
    CHECK(wcscmp(w, L"mardi 05.03.2024") == 0);
    CHECK_STR(asctime(&tm), "Tue Mar  5 14:07:09 2024\n");

    /* strptime reads the locale's names (full first, any case) and its
     * composites; names it does not translate stay the C ones. */
    struct tm got = {0};
    const char *in = "MARDI  5 mars 2024, 14:07:09";
    char *end = strptime(in, "%c", &got);
    CHECK(end != NULL && *end == 0);
    CHECK_INT(got.tm_wday, 2);
    CHECK_INT(got.tm_mon, 2);
    CHECK_INT(got.tm_year, 124);
    CHECK_INT(got.tm_hour, 14);
    memset(&got, 0, sizeof got);
    got.tm_hour = 2;
    end = strptime("mar. Jun soir", "%a %b %p", &got);
    CHECK(end != NULL && *end == 0);
    CHECK_INT(got.tm_wday, 2);
    CHECK_INT(got.tm_mon, 5);
    CHECK_INT(got.tm_hour, 14);
    CHECK(strptime("PM", "%p", &got) == NULL);
    CHECK(strptime("[[[[]]]]", "%X", &got) == NULL);

    setlocale(LC_ALL, "C");
    freelocale(loc);
    unlink(path);
    rmdir(dir);
    return check_done();
}
