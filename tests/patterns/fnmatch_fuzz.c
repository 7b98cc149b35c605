/* Random patterns against random subjects, compared with the peer.  The
 * alphabets are small so that matches are common and every special
 * character meets every other; patterns avoid the forms this library
 * decides differently on purpose (see fnmatch_rules): no trailing lone
 * backslash, no ':' or '=' and so no classes or equivalence forms, and no
 * escaped slash under FNM_PATHNAME.  The results are printed as one hash
 * per block of cases, with the first few matches of each block, so that a difference
 * names its block; the run also shows that no pattern crashes the matcher
 * or takes long.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin */
#include <fnmatch.h>
#include <stdio.h>
#include <string.h>

static unsigned long long state = 0x9e3779b97f4a7c15ull;

static unsigned next(unsigned n)
{
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return (unsigned)(state >> 32) % n;
}

static void random_text(char *out, size_t max, const char *alphabet)
{
    size_t n = next((unsigned)max), k = strlen(alphabet);
    for (size_t i = 0; i < n; i++)
        out[i] = alphabet[next((unsigned)k)];
    out[n] = 0;
}

/* A trailing backslash that escapes nothing. */
static int lone_backslash_at_end(const char *p)
{
    size_t n = strlen(p), run = 0;
    while (run < n && p[n - 1 - run] == '\\')
        run++;
    return run & 1;
}

static const int flag_sets[] = {
    0, FNM_PATHNAME, FNM_PERIOD, FNM_PATHNAME | FNM_PERIOD, FNM_NOESCAPE,
    FNM_LEADING_DIR, FNM_PATHNAME | FNM_LEADING_DIR, FNM_CASEFOLD,
};

int main(void)
{
    enum { Blocks = 40, PerBlock = 2500 };
    char pat[16], str[16];
    for (int b = 0; b < Blocks; b++) {
        unsigned long h = 2166136261u;
        int shown = 0;
        printf("block %d:", b);
        for (int i = 0; i < PerBlock; i++) {
            random_text(pat, 12, b & 1 ? "ab*?[]!-\\/." : "aAb*?[]^-\\/.c");
            if (lone_backslash_at_end(pat))
                continue;
            random_text(str, 10, "abAB/.-]!\\[");
            int flags = flag_sets[next(sizeof flag_sets / sizeof *flag_sets)];
            /* The peer does not let a star run up to an escaped slash
             * under FNM_PATHNAME ("*\/b" fails on "a/b" though "a\/b"
             * matches it); here "\/" is a slash wherever it stands. */
            if ((flags & FNM_PATHNAME) && strstr(pat, "\\/"))
                continue;
            int r = fnmatch(pat, str, flags);
            h = (h ^ (unsigned)(r + 1)) * 16777619u;
            if (r == 0 && shown < 3 && strlen(pat) > 3) {
                printf(" [%s|%s|%d]", pat, str, flags);
                shown++;
            }
        }
        printf(" %08lx\n", h);
    }
    return 0;
}
