/* strstr, memmem and wcsstr against a naive search, on haystacks and
 * needles over one- to three-letter alphabets: long periodic needles,
 * near-matches and matches at the very end are what the two-way search
 * and its shifts must get right. */
#include "check.h"
#include <string.h>
#include <wchar.h>

static unsigned long long rng = 88172645463325252ull;
static unsigned rnd(unsigned n)
{
    rng ^= rng << 13, rng ^= rng >> 7, rng ^= rng << 17;
    return (unsigned)(rng >> 33) % n;
}

static const char *naive(const char *h, const char *n)
{
    size_t l = strlen(n);
    for (;; h++) {
        size_t i = 0;
        while (i < l && h[i] == n[i])
            i++;
        if (i == l)
            return h;
        if (!*h)
            return 0;
    }
}

static char hay[3100], needle[310];
static wchar_t whay[3100], wneedle[310];

int main(void)
{
    static const char *alphabets[] = {"a", "ab", "aab", "abc"};
    for (int it = 0; it < 3000; it++) {
        CASE_AT(it);
        size_t hl = rnd(3000), nl = 1 + rnd(it % 3 ? 20 : 300);
        const char *al = alphabets[it % 4];
        size_t k = strlen(al);
        for (size_t i = 0; i < hl; i++)
            hay[i] = al[rnd((unsigned)k)];
        hay[hl] = 0;
        if (hl > nl && rnd(2)) {
            memcpy(needle, hay + rnd((unsigned)(hl - nl)), nl);
        } else {
            for (size_t i = 0; i < nl; i++)
                needle[i] = al[rnd((unsigned)k)];
        }
        if (rnd(3) == 0)
            needle[rnd((unsigned)nl)] = 'b';
        needle[nl] = 0;
        const char *want = naive(hay, needle);
        CHECK_PTR(strstr(hay, needle), want);
        CHECK_PTR(memmem(hay, hl, needle, nl), want);
        for (size_t i = 0; i <= hl; i++)
            whay[i] = (unsigned char)hay[i];
        for (size_t i = 0; i <= nl; i++)
            wneedle[i] = (unsigned char)needle[i];
        CHECK_PTR(wcsstr(whay, wneedle), want ? whay + (want - hay) : NULL);
        if (check_failures > 10)
            break;
    }
    return check_done();
}
