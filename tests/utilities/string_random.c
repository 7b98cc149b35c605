/* The string functions over random inputs, against the peer: both
 * libraries must print the same digest of results for each function.
 * Inputs come from small alphabets (so that matches, near-matches and
 * periodic needles are common) at random alignments and lengths.
 * vela-test: diff */
#include <string.h>
#include <strings.h>
#include <unistd.h>
#include <wchar.h>

/* Feeds generated inputs to string, memory and wide-character functions for 3000 rounds, folds the
   results into one running hash per slot, and prints a name and hash for each slot in use.
   Pointers become offsets and comparisons become signs first, so that differences in address or
   magnitude do not count. The generator starts from a fixed value and its state carries through
   the whole run: adding, dropping or moving a call to rnd changes the inputs that follow. */
static unsigned long long rng = 0x9E3779B97F4A7C15ull;
static unsigned rnd(unsigned n)
{
    rng ^= rng << 13, rng ^= rng >> 7, rng ^= rng << 17;
    return (unsigned)(rng >> 32) % n;
}

static const char *alphabets[] = {"ab", "abc", "a0", "0123456789.", "aAbB", "xyz\x80\xff", "abcdefghijklmnop"};

static void fill(char *s, size_t len)
{
    const char *a = alphabets[rnd(sizeof alphabets / sizeof alphabets[0])];
    size_t k = strlen(a);
    for (size_t i = 0; i < len; i++)
        s[i] = a[rnd((unsigned)k)];
    s[len] = 0;
}

static unsigned digest[64];
static const char *names[64];
/* Xor followed by a multiply makes the order of values count, not just their set. Storing the name
   also marks the slot as used for the final print. */
static void mix(int f, const char *name, long v)
{
    names[f] = name;
    digest[f] = (digest[f] ^ (unsigned)v) * 0x01000193u;
}
/* Null gives -1, distinct from a match at offset 0. For wide strings the offset is in bytes, not
   characters. */
static long off(const void *p, const void *base) { return p ? (long)((const char *)p - (const char *)base) : -1; }
static int sign(int x) { return (x > 0) - (x < 0); }

static void put(const char *s) { (void)!write(1, s, strlen(s)); }
static void put_hex(unsigned v)
{
    char b[9];
    for (int i = 7; i >= 0; i--, v >>= 4)
        b[i] = "0123456789abcdef"[v & 15];
    b[8] = 0;
    put(b);
}

int main(void)
{
    static char hay[1024 + 16], nee[64 + 16], b2[1024 + 16], d1[1100], d2[1100];
    for (int round = 0; round < 3000; round++) {
        char *h = hay + rnd(8), *n = nee + rnd(8), *t = b2 + rnd(8);
        size_t hl = rnd(4) ? rnd(64) : rnd(1000), nl = rnd(3) ? rnd(6) : rnd(40);
        fill(h, hl);
        /* Needles: random, or a piece of the haystack, sometimes altered. */
        if (hl > nl && rnd(2)) {
            /* hl > nl keeps the argument of rnd above zero and the piece inside h: with hl 10 and
               nl 4 it starts at 0 to 5. */
            memcpy(n, h + rnd((unsigned)(hl - nl)), nl);
            n[nl] = 0;
            /* Flipping the low bit gives a near miss; no alphabet contains byte 1, so it cannot
               put a terminator inside the needle. */
            if (nl && rnd(3) == 0)
                n[rnd((unsigned)nl)] ^= 1;
        } else {
            fill(n, nl);
        }
        /* A second string: a copy, with a change at a random place. */
        memcpy(t, h, hl + 1);
        if (hl && rnd(2))
            t[rnd((unsigned)hl)] = (char)("a0B\x80"[rnd(4)]);
        int c = (unsigned char)"ab0\x80z"[rnd(5)];
        /* Runs from 0 to hl + 1, so a limit can cut the string short, equal its length or take in
           the terminator. */
        size_t k = rnd((unsigned)hl + 2);

        mix(0, "strstr", off(strstr(h, n), h));
        mix(1, "memmem", off(memmem(h, hl, n, nl), h));
        mix(2, "memmem-short", off(memmem(h, k > hl ? hl : k, n, nl), h));
        mix(3, "strcasestr", off(strcasestr(h, n), h));
        mix(4, "strcmp", sign(strcmp(h, t)));
        mix(5, "strncmp", sign(strncmp(h, t, k)));
        mix(6, "memcmp", sign(memcmp(h, t, hl)));
        mix(7, "strcasecmp", sign(strcasecmp(h, t)));
        mix(8, "strncasecmp", sign(strncasecmp(h, t, k)));
        mix(9, "strverscmp", sign(strverscmp(h, t)));
        mix(10, "strverscmp-needle", sign(strverscmp(n, h)));
        mix(11, "strlen", (long)strlen(h));
        mix(12, "strnlen", (long)strnlen(h, k));
        mix(13, "strchr", off(strchr(h, c), h));
        mix(14, "strrchr", off(strrchr(h, c), h));
        mix(15, "strchrnul", off(strchrnul(h, c), h));
        mix(16, "memchr", off(memchr(h, c, k), h));
        mix(17, "memrchr", off(memrchr(h, c, k), h));
        mix(18, "strspn", (long)strspn(h, n));
        mix(19, "strcspn", (long)strcspn(h, n));
        mix(20, "strpbrk", off(strpbrk(h, n), h));

        /* Copies into buffers with random alignment. */
        char *d = d1 + rnd(8), *e = d2 + rnd(8);
        size_t m = rnd((unsigned)hl + 1);
        memset(d1, 'Q', sizeof d1);
        memcpy(d, h, m);
        /* Q is in no alphabet, so the search finds the first byte the copy left alone: m when d is
           d1, otherwise 0. */
        mix(21, "memcpy", (long)memcmp(d, h, m) + off(memchr(d1, 'Q', sizeof d1), d1));
        memcpy(d2, d1, sizeof d1);
        size_t from = rnd(20), to = rnd(20);
        /* Offsets stay below 20 and m below 1000, so both ranges end inside the 1100 bytes, and
           the overlap can go either way. */
        memmove(d1 + to, d1 + from, m);
        memmove(e, d2, 0);
        for (size_t i = 0; i < sizeof d1; i++)
            mix(22, "memmove", d1[i]);
        memset(d1 + rnd(8), c, m);
        for (size_t i = 0; i < sizeof d1; i += 7)
            mix(23, "memset", d1[i]);
        memset(d1, 'Q', sizeof d1);
        mix(24, "stpncpy", off(stpncpy(d, h, k), d));
        for (size_t i = 0; i < k + 4; i++)
            mix(25, "stpncpy-bytes", d[i]);
        mix(26, "stpcpy", off(stpcpy(d, h), d));
        mix(27, "memccpy", off(memccpy(d, h, c, k), d));
        /* d still holds all of h, as memccpy rewrote the same bytes, so the length is hl plus at
           most 7. */
        mix(28, "strncat", (long)strlen(strncat(d, n, rnd(8))));

        /* Wide strings from the same bytes. */
        static wchar_t wh[1100], wn[80];
        /* The cast keeps 0x80 as 128 where char is signed, and <= copies the terminator. */
        for (size_t i = 0; i <= hl; i++)
            wh[i] = (unsigned char)h[i];
        for (size_t i = 0; i <= nl; i++)
            wn[i] = (unsigned char)n[i];
        mix(29, "wcsstr", off(wcsstr(wh, wn), wh));
        mix(30, "wcschr", off(wcschr(wh, c), wh));
        mix(31, "wcsrchr", off(wcsrchr(wh, c), wh));
        mix(32, "wcsspn", (long)wcsspn(wh, wn));
        mix(33, "wcscspn", (long)wcscspn(wh, wn));
        mix(34, "wcscmp", sign(wcscmp(wh, wn)));
        mix(35, "wcsncmp", sign(wcsncmp(wh, wn, k)));
        mix(36, "wcslen", (long)wcslen(wh));
    }
    for (int f = 0; f < 64; f++) {
        if (!names[f])
            continue;
        put(names[f]);
        put(" ");
        put_hex(digest[f]);
        put("\n");
    }
    return 0;
}
