/* Damaged and hostile zone files: truncated at every length, bytes and
 * counts overwritten, type and abbreviation indices past their tables,
 * bad footers, a huge file.  Each must give UTC or the answers of the
 * file's well-formed part -- never a crash, a read past the mapping or a
 * zone name that is not a short terminated string.  The files are made
 * from a real zone (Europe/Paris, a version 2+ file with a footer).
 */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

static unsigned char base[1 << 16];
static size_t base_size;
static char path[64];
static unsigned long long rng = 20260101;

static unsigned rnd(void)
{
    rng = rng * 6364136223846793005ULL + 1442695040888963407ULL;
    return (unsigned)(rng >> 33);
}

static void put(const unsigned char *p, size_t n)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    CHECK(fd >= 0);
    CHECK(write(fd, p, n) == (ssize_t)n);
    close(fd);
}

static const time_t probes[] = {-5000000000LL, -2147483648LL, 0, 1000000000, 1700000000, 2147483647LL,
                                4102444800LL, 253402300799LL};

/* Looks the file up at every probe; returns whether every answer was UTC. */
static int use(void)
{
    /* An unchanged TZ is not read again: pass through another zone. */
    setenv("TZ", "UTC0", 1);
    tzset();
    setenv("TZ", path, 1);
    tzset();
    CHECK(tzname[0] && strlen(tzname[0]) < 64 && tzname[1] && strlen(tzname[1]) < 64);
    int utc = 1;
    for (size_t i = 0; i < sizeof probes / sizeof *probes; i++) {
        struct tm tm;
        volatile time_t t = probes[i];
        time_t ct = t;
        if (!localtime_r(&ct, &tm)) {
            CHECK_INT(errno, EOVERFLOW);
            utc = 0;
            continue;
        }
        CHECK(tm.tm_zone && strlen(tm.tm_zone) < 64);
        utc &= tm.tm_gmtoff == 0 && !strcmp(tm.tm_zone, "UTC");
        struct tm back = tm;
        mktime(&back);
    }
    return utc;
}

static unsigned long be32(const unsigned char *p)
{
    return (unsigned long)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

static void set32(unsigned char *p, unsigned long v)
{
    p[0] = v >> 24, p[1] = v >> 16, p[2] = v >> 8, p[3] = v;
}

int main(void)
{
    int fd = open("/usr/share/zoneinfo/Europe/Paris", O_RDONLY);
    if (fd < 0)
        SKIP("no tzdata: /usr/share/zoneinfo/Europe/Paris");
    base_size = (size_t)read(fd, base, sizeof base);
    close(fd);
    CHECK(base_size > 44 && base[4] >= '2');
    snprintf(path, sizeof path, "/tmp/vela-tzif-%d", (int)getpid());

    /* The first block's extent: answers past it come from the 64-bit part. */
    const unsigned char *c = base + 20;
    size_t v1_end = 44 + be32(c + 12) * 5 + be32(c + 16) * 6 + be32(c + 20) + be32(c + 8) * 8 +
                    be32(c + 4) + be32(c);

    /* Truncated: shorter than a header or the first block is UTC. */
    for (size_t n = 0; n < base_size; n += n < 300 ? 1 : 7) {
        CASE_AT(n);
        put(base, n);
        int utc = use();
        if (n < v1_end)
            CHECK(utc);
        else
            CHECK(!utc);
    }

    /* Each count of either header made huge, or one past the real one. */
    static const unsigned long bad_counts[] = {0xffffffffUL, 0x7fffffffUL, 0x40000000UL, 0x10000UL, 257};
    size_t headers[2] = {0, v1_end};
    for (int h = 0; h < 2; h++)
        for (int k = 0; k < 6; k++)
            for (size_t v = 0; v <= sizeof bad_counts / sizeof *bad_counts; v++) {
                unsigned char f[sizeof base];
                memcpy(f, base, base_size);
                unsigned char *p = f + headers[h] + 20 + 4 * k;
                set32(p, v < sizeof bad_counts / sizeof *bad_counts ? bad_counts[v] : be32(p) + 1);
                CASE_AT(h * 100 + k * 10 + v);
                put(f, base_size);
                use();
            }

    /* Type indices and abbreviation indices past their tables. */
    for (int h = 0; h < 2; h++) {
        const unsigned char *q = base + headers[h];
        size_t ts = h ? 8 : 4, timecnt = be32(q + 32), typecnt = be32(q + 36);
        size_t idx = headers[h] + 44 + timecnt * ts, types = idx + timecnt;
        unsigned char f[sizeof base];
        memcpy(f, base, base_size);
        f[idx + timecnt - 1] = 255;
        CASE_AT(1000 + h);
        put(f, base_size);
        use();
        memcpy(f, base, base_size);
        f[types + 6 * (typecnt - 1) + 5] = 255;
        put(f, base_size);
        use();
        memcpy(f, base, base_size);
        f[types + 6 * typecnt + be32(q + 40) - 1] = 'X'; /* abbreviations unterminated */
        put(f, base_size);
        use();
    }

    /* Footers that are not rules, or not closed. */
    static const char *const footers[] = {"", "\n", "\nCET-1CEST,M3.5.0,M10.5.0/3", "\nCET-1CEST,M13.5.0,M10.5.0/3\n",
                                          "\n<CET-1\n", "\nCET99999999\n", "\nCET-1CEST,M3.5.9,J0\n",
                                          "\n\n", "\nX\n"};
    size_t body = base_size;
    while (body > 0 && base[body - 1] != '\n')
        body--;
    body--;
    while (body > 0 && base[body - 1] != '\n')
        body--;
    body--; /* the byte before the footer's first line feed */
    for (size_t i = 0; i < sizeof footers / sizeof *footers; i++) {
        unsigned char f[sizeof base];
        memcpy(f, base, body + 1);
        size_t n = strlen(footers[i]);
        memcpy(f + body + 1, footers[i], n);
        CASE_AT(2000 + i);
        put(f, body + 1 + n);
        CHECK(!use());
    }

    /* Random damage: a few bytes overwritten anywhere. */
    for (int i = 0; i < 1500; i++) {
        unsigned char f[sizeof base];
        memcpy(f, base, base_size);
        for (int k = 1 + rnd() % 4; k > 0; k--)
            f[rnd() % base_size] = (unsigned char)rnd();
        CASE_AT(3000 + i);
        put(f, base_size);
        use();
    }

    /* A huge file: the real zone followed by 8 MiB of zeros. */
    {
        static unsigned char big[8 << 20];
        memcpy(big, base, base_size);
        CASE_AT(9000);
        put(big, sizeof big);
        CHECK(!use());
    }
    unlink(path);
    return check_done();
}
