/* iconv against the peer library, on the charsets both have built in
 * (UTF-8, UCS-4 and UCS-2 in both orders, wchar_t, ASCII): malformed
 * UTF-8 and UCS-4 with the result, errno and both pointers after the
 * call; and a random text streamed through small input and output
 * buffers, which must give the same bytes as one call and stop at the
 * same places.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin
 */
#include <errno.h>
#include <iconv.h>
#include <stdio.h>
#include <string.h>

static void show(const char *to, const char *from, const char *in, size_t n, size_t room)
{
    unsigned char out[64];
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) {
        printf("%s from %s: open fails\n", to, from);
        return;
    }
    char *ip = (char *)in, *op = (char *)out;
    size_t il = n, ol = room;
    errno = 0;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    printf("%s from %s, %zu bytes, room %zu: %ld errno %d, used %zu, left %zu, out", to, from, n, room, (long)r,
           r == (size_t)-1 ? errno : 0, (size_t)(ip - in), il);
    for (unsigned char *p = out; p < (unsigned char *)op; p++)
        printf(" %02x", *p);
    printf(", room left %zu\n", ol);
    iconv_close(cd);
}

#define S(x) x, sizeof x - 1
static const struct {
    const char *in;
    size_t n;
} utf8[] = {
    {S("plain")},
    {S("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")},
    {S("a\xC0\x80")},               /* overlong */
    {S("a\xE0\x9F\xBF")},           /* overlong, three bytes */
    {S("a\xED\xA0\x80")},           /* a surrogate */
    {S("a\x80")},                   /* a lone continuation */
    {S("a\xE2\x82")},               /* cut short */
    {S("a\xF0\x9F\x98")},
    {S("a\xC3")},
    {S("a\xE2\x28\xA1")},
    {S("a\xFF")},
    {S("\xEF\xBB\xBF" "b")},        /* a mark is a character */
};

static const struct {
    const char *in;
    size_t n;
} ucs4[] = {
    {S("\0\0\0a\0\x10\xFF\xFF")},
    {S("\0\0\0a\0\0\xD8\0")},
    {S("\0\0\0a\0\0")},
};

static unsigned long seed = 12345;
static unsigned next(void)
{
    seed = seed * 1103515245 + 12345;
    return (unsigned)(seed >> 16);
}

/* A random text of 1, 2, 3 and 4-byte characters. */
static size_t make_text(char *buf, size_t chars)
{
    size_t n = 0;
    for (size_t i = 0; i < chars; i++) {
        unsigned c, k = next() % 4;
        if (k == 0)
            c = 0x20 + next() % 0x5F;
        else if (k == 1)
            c = 0x80 + next() % 0x780;
        else if (k == 2) {
            do
                c = 0x800 + next() % 0xF800;
            while (c >= 0xD800 && c < 0xE000);
        } else
            c = 0x10000 + (next() << 4 ^ next()) % 0x100000;
        if (c < 0x80)
            buf[n++] = (char)c;
        else if (c < 0x800) {
            buf[n++] = (char)(0xC0 | c >> 6);
            buf[n++] = (char)(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            buf[n++] = (char)(0xE0 | c >> 12);
            buf[n++] = (char)(0x80 | (c >> 6 & 0x3F));
            buf[n++] = (char)(0x80 | (c & 0x3F));
        } else {
            buf[n++] = (char)(0xF0 | c >> 18);
            buf[n++] = (char)(0x80 | (c >> 12 & 0x3F));
            buf[n++] = (char)(0x80 | (c >> 6 & 0x3F));
            buf[n++] = (char)(0x80 | (c & 0x3F));
        }
    }
    return n;
}

static unsigned long sum(const unsigned char *p, size_t n)
{
    unsigned long h = 5381;
    while (n--)
        h = h * 33 ^ *p++;
    return h;
}

/* Streams src through pieces of inpiece more bytes of input each time
 * and outpiece bytes of output, as a reader of a file would: what a call
 * leaves of its input (a character cut short) goes into the next call,
 * with the next piece. */
static size_t stream(const char *to, const char *from, const char *src, size_t n, size_t inpiece, size_t outpiece,
                     unsigned char *dst)
{
    iconv_t cd = iconv_open(to, from);
    size_t done = 0, fed = 0, made = 0, calls = 0;
    while (done < n) {
        if (fed < n)
            fed = n - fed < inpiece ? n : fed + inpiece;
        char *ip = (char *)src + done, *op = (char *)dst + made;
        size_t il = fed - done, ol = outpiece;
        size_t r = iconv(cd, &ip, &il, &op, &ol);
        calls++;
        done = fed - il;
        made += outpiece - ol;
        /* When the output is full and the input ends inside a character,
         * either error is right (the peer's internal converter and its
         * others differ): only where the stream stops is compared. */
        if (r == (size_t)-1 && (errno == EILSEQ || (errno == EINVAL && fed == n)))
            break;
    }
    printf("  stream %s from %s in %zu/%zu: %zu calls, used %zu, made %zu, sum %lx\n", to, from, inpiece, outpiece,
           calls, done, made, sum(dst, made));
    iconv_close(cd);
    return made;
}

int main(void)
{
    static const char *const targets[] = {"UCS-4BE", "UCS-4LE", "UCS-2BE", "UCS-2LE", "WCHAR_T", "UTF-8"};
    for (size_t i = 0; i < sizeof utf8 / sizeof utf8[0]; i++) {
        show("UCS-4BE", "UTF-8", utf8[i].in, utf8[i].n, 64);
        show("UTF-8", "UTF-8", utf8[i].in, utf8[i].n, 64);
        for (size_t room = 0; room < 5; room++)
            show("UCS-4LE", "UTF-8", utf8[i].in, utf8[i].n, room);
    }
    /* Invalid input where the output is also full is E2BIG for the peer,
     * which looks at the room first, and EILSEQ here: only a valid text
     * meets a small output. */
    for (size_t i = 0; i < sizeof ucs4 / sizeof ucs4[0]; i++)
        show("UTF-8", "UCS-4BE", ucs4[i].in, ucs4[i].n, 64);
    for (size_t room = 1; room < 6; room++)
        show("UTF-8", "UCS-4BE", ucs4[0].in, ucs4[0].n, room);
    show("US-ASCII", "UTF-8", S("ascii only"), 64);
    show("UTF-8", "US-ASCII", S("ascii only"), 64);
    show("UTF-8", "US-ASCII", S("ab\x80"), 64);
    show("UTF-8", "UCS-2LE", S("a\0\x20\xAC"), 64);
    show("UTF-8", "UCS-2BE", S("\0a\xD8\x3D\xDE\x00"), 64);

    static char text[40000];
    static unsigned char whole[200000], piece[200000];
    size_t n = make_text(text, 6000);
    for (size_t t = 0; t < sizeof targets / sizeof targets[0]; t++) {
        /* UCS-2 has no room above the BMP: the peer and this library
         * disagree on what to do there, so it streams BMP text only. */
        const char *to = targets[t];
        size_t len = n;
        static char bmp[40000];
        if (!strncmp(to, "UCS-2", 5)) {
            size_t k = 0;
            for (size_t i = 0; i < n;) {
                size_t l = (unsigned char)text[i] < 0x80 ? 1 : (unsigned char)text[i] < 0xE0 ? 2
                         : (unsigned char)text[i] < 0xF0 ? 3 : 4;
                if (l < 4)
                    memcpy(bmp + k, text + i, l), k += l;
                i += l;
            }
            len = k;
        }
        const char *src = strncmp(to, "UCS-2", 5) ? text : bmp;
        size_t all = stream(to, "UTF-8", src, len, len, sizeof whole, whole);
        static const size_t ins[] = {1, 2, 3, 5, 7, 64}, outs[] = {4, 5, 6, 9, 64};
        for (size_t a = 0; a < 6; a++)
            for (size_t b = 0; b < 5; b++) {
                size_t m = stream(to, "UTF-8", src, len, ins[a], outs[b], piece);
                if (m != all || memcmp(piece, whole, all))
                    printf("  pieces differ from one call\n");
            }
        /* And back. */
        size_t back = stream("UTF-8", to, (char *)whole, all, 7, 5, piece);
        if (back != len || memcmp(piece, src, len))
            printf("  the round trip differs\n");
    }
    return 0;
}
