/* The decoders on random input: no crash, no read past the input (which
 * ends at a page the program cannot read), the pointers and counts
 * consistent after every call, and the same output whether the input
 * comes at once into a large buffer or in small pieces into small ones
 * (a decoder that decided differently on a cut-off character, or lost
 * its state between calls, would differ).  Invalid bytes are stepped
 * over one at a time, as a lenient reader does.
 * vela-test: cflags=-fno-builtin
 * vela-test: timeout=300
 */
#include <errno.h>
#include <iconv.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

static unsigned long long seed = 0x1CE5EEDULL;
static unsigned next(void)
{
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return (unsigned)(seed >> 33);
}

static int failures;

struct run {
    unsigned char out[4096];
    size_t made;
};

static size_t min(size_t a, size_t b) { return a < b ? a : b; }

/* Converts in[0..n) with input arriving piece bytes at a time (0: all)
 * and at most room bytes of output per call (0: plenty). */
static void convert(iconv_t cd, const unsigned char *in, size_t n, size_t piece, size_t room, struct run *r)
{
    size_t done = 0, fed = 0, stuck = 0;
    r->made = 0;
    iconv(cd, NULL, NULL, NULL, NULL);
    while (done < n) {
        if (fed < n)
            fed = piece ? min(n, fed + 1 + next() % piece) : n;
        size_t space = room && stuck < 2 ? 1 + next() % room : sizeof r->out - r->made;
        space = min(space, sizeof r->out - r->made);
        char *ip = (char *)in + done, *op = (char *)r->out + r->made;
        size_t il = fed - done, ol = space;
        errno = 0;
        size_t ret = iconv(cd, &ip, &il, &op, &ol);
        int e = ret == (size_t)-1 ? errno : 0;
        size_t used = (size_t)((unsigned char *)ip - (in + done)), wrote = (size_t)((unsigned char *)op - (r->out + r->made));
        if (used + il != fed - done || wrote + ol != space || used > fed - done || wrote > space ||
            (ret == (size_t)-1 && e != EILSEQ && e != EINVAL && e != E2BIG)) {
            printf("FAIL: inconsistent call: used %zu of %zu, wrote %zu of %zu, result %ld errno %d\n", used,
                   fed - done, wrote, space, (long)ret, e);
            failures++;
            return;
        }
        done += used;
        r->made += wrote;
        stuck = used || wrote ? 0 : stuck + 1;
        if (e == EILSEQ) {
            done++;  /* step over the byte */
            stuck = 0;
            if (fed < done)
                fed = done;
        } else if (e == EINVAL && fed == n) {
            return;
        } else if (e == E2BIG && r->made == sizeof r->out) {
            printf("FAIL: output overflows\n");
            failures++;
            return;
        }
        if (stuck > 4) {
            printf("FAIL: no progress (errno %d)\n", e);
            failures++;
            return;
        }
    }
}

/* Random input that reaches the interesting paths: high bytes, escape
 * sequences, GB18030 digits, byte-order marks. */
static size_t make_input(unsigned char *p, size_t max)
{
    static const char *const pieces[] = {"\x1B$B", "\x1B(B", "\x1B(J", "\x1B(I", "\x1B$@", "\x1B(", "\xFF\xFE",
                                         "\xFE\xFF", "\0\0\xFE\xFF", "\x88\x62", "\x81\x30\x81\x30", "\xE3\x32"};
    size_t n = next() % max;
    for (size_t i = 0; i < n;) {
        unsigned k = next() % 16;
        if (k == 0) {
            const char *s = pieces[next() % (sizeof pieces / sizeof pieces[0])];
            size_t l = strlen(s) ? strlen(s) : 1;
            if (s[0] == 0)
                l = 4;
            for (size_t j = 0; j < l && i < n; j++)
                p[i++] = (unsigned char)s[j];
        } else if (k < 6) {
            p[i++] = (unsigned char)(0x21 + next() % 0x5E);
        } else if (k < 8) {
            p[i++] = (unsigned char)('0' + next() % 10);
        } else {
            p[i++] = (unsigned char)next();
        }
    }
    return n;
}

int main(void)
{
    static const char *const sources[] = {"UTF-8", "UTF-16", "UTF-16LE", "UTF-32", "UCS-2", "UCS-4LE",
                                          "US-ASCII", "EUC-JP", "Shift_JIS", "ISO-2022-JP", "GB18030",
                                          "GBK", "GB2312", "BIG5-HKSCS", "CP949", "CP1252", "ISO-8859-8",
                                          "IBM1047", "KOI8-U", "CP437"};
    static const char *const targets[] = {"UTF-16LE", "ISO-2022-JP", "US-ASCII", "UTF-8"};
    long page = sysconf(_SC_PAGESIZE);
    unsigned char *map = mmap(NULL, (size_t)page * 2, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED || mprotect(map + page, (size_t)page, PROT_NONE)) {
        printf("FAIL: no guard page\n");
        return 1;
    }
    unsigned char *end = map + page;
    static unsigned char scratch[512];
    static struct run whole, pieces;
    unsigned long trials = 0;
    for (size_t s = 0; s < sizeof sources / sizeof sources[0]; s++)
        for (size_t t = 0; t < sizeof targets / sizeof targets[0]; t++) {
            iconv_t cd = iconv_open(targets[t], sources[s]);
            if (cd == (iconv_t)-1) {
                printf("FAIL: %s from %s does not open\n", targets[t], sources[s]);
                failures++;
                continue;
            }
            for (int i = 0; i < 300; i++, trials++) {
                size_t n = make_input(scratch, 200);
                unsigned char *in = end - n;  /* the last byte is the last readable one */
                memcpy(in, scratch, n);
                convert(cd, in, n, 0, 0, &whole);
                convert(cd, in, n, 1 + next() % 6, 1 + next() % 9, &pieces);
                if (whole.made != pieces.made || memcmp(whole.out, pieces.out, whole.made)) {
                    printf("FAIL: %s from %s: pieces give %zu bytes, one call %zu; input", targets[t], sources[s],
                           pieces.made, whole.made);
                    for (size_t j = 0; j < n; j++)
                        printf(" %02x", in[j]);
                    printf("\n");
                    if (++failures > 10)
                        return 1;
                }
            }
            iconv_close(cd);
        }
    if (failures)
        return 1;
    printf("%lu random inputs decoded consistently\n", trials);
    return 0;
}
