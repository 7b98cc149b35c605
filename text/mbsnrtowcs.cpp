// mbsnrtowcs: like mbsrtowcs, reading at most n bytes.
//
// Most of the work goes to mbsrtowcs in batches of min(n / 4, wn)
// characters, which cannot take more than n bytes; only the last 131 bytes
// or fewer go through the decoder one character at a time.
#include "text/multibyte.h"

constexpr size_t kScratchSize = 256;
constexpr size_t kTailBytes = 131;

VELA_EXPORT size_t mbsnrtowcs(wchar_t *__restrict ws, const char **__restrict src, size_t n, size_t wn,
                              mbstate_t *__restrict st)
{
    wchar_t scratch[kScratchSize];
    mbstate_t local{};
    if (!st)
        st = &local;
    bool to_caller = ws != nullptr;
    if (!to_caller)
        ws = scratch, wn = kScratchSize;
    const char *s = *src;
    size_t count = 0;
    while (s && wn && (n / 4 >= wn || n > kTailBytes)) {
        size_t want = n / 4 < wn ? n / 4 : wn;
        const char *t = s;
        size_t r = vela::decode_string(ws, &t, want, st);
        if (r == (size_t)-1) {
            count = r;
            s = t;
            goto done;
        }
        if (t)
            n -= (size_t)(t - s);
        else
            n = 0;
        s = t;
        count += r;
        if (to_caller)
            ws += r, wn -= r;
    }
    while (s && wn && n) {
        size_t r = vela::decode_multibyte(ws, s, n, st);
        if (r == (size_t)-1) {
            count = r;
            break;
        }
        if (r == (size_t)-2) {
            // The n bytes end inside a character: stop before it.
            vela::state_word(st) = 0;
            break;
        }
        if (!r) {
            s = nullptr;
            break;
        }
        s += r;
        n -= r;
        count++;
        if (to_caller)
            ws++, wn--;
    }
done:
    if (to_caller)
        *src = s;
    return count;
}
