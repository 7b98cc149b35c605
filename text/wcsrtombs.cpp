// wcsrtombs, wcstombs and wcsnrtombs: wide strings to multibyte ones.  No
// conversion state is needed: every character is encoded on its own.
#include "text/multibyte.h"
#include <stdlib.h>

namespace vela {
namespace {

constexpr size_t kMaxBytes = 4;  // the longest encoding of a character

inline bool is_ascii_nonzero(wchar_t c) { return (uint32_t)c - 1 < 0x7F; }

size_t encode_string(char *__restrict s, const wchar_t **__restrict src, size_t n)
{
    const wchar_t *w = *src;
    char buf[kMaxBytes];
    if (!s) {
        size_t count = 0;
        for (; *w; w++) {
            if (is_ascii_nonzero(*w)) {
                count++;
                continue;
            }
            size_t r = encode_multibyte(buf, *w, nullptr);
            if (r == (size_t)-1)
                return r;
            count += r;
        }
        return count;
    }
    // With room for any character the bytes go straight to s; closer to
    // the end each is encoded aside first and kept only if it fits.
    size_t n0 = n;
    for (; n; w++) {
        wchar_t c = *w;
        if (is_ascii_nonzero(c)) {
            *s++ = (char)c;
            n--;
            continue;
        }
        if (!c) {
            *s = 0;
            *src = nullptr;
            return n0 - n;
        }
        char *to = n >= kMaxBytes ? s : buf;
        size_t r = encode_multibyte(to, c, nullptr);
        if (r == (size_t)-1) {
            *src = w;
            return r;
        }
        if (to == buf) {
            if (r > n)
                break;
            copy_memory(s, buf, r);
        }
        s += r;
        n -= r;
    }
    *src = w;
    return n0 - n;
}

} // namespace
} // namespace vela

VELA_EXPORT size_t wcsrtombs(char *__restrict s, const wchar_t **__restrict ws, size_t n, mbstate_t *__restrict)
{
    return vela::encode_string(s, ws, n);
}

VELA_EXPORT size_t wcstombs(char *__restrict s, const wchar_t *__restrict ws, size_t n)
{
    const wchar_t *w = ws;
    return vela::encode_string(s, &w, n);
}

// At most wn wide characters.  With a null destination the bytes go to
// scratch and the room is unlimited.
VELA_EXPORT size_t wcsnrtombs(char *__restrict s, const wchar_t **__restrict src, size_t wn, size_t n,
                              mbstate_t *__restrict)
{
    const wchar_t *w = *src;
    char buf[vela::kMaxBytes];
    size_t count = 0;
    for (; wn; wn--, w++) {
        wchar_t c = *w;
        size_t r;
        if (s && n >= vela::kMaxBytes) {
            r = vela::encode_multibyte(s, c, nullptr);
            if (r == (size_t)-1) {
                count = r;
                break;
            }
        } else {
            r = vela::encode_multibyte(buf, c, nullptr);
            if (r == (size_t)-1) {
                count = r;
                break;
            }
            if (s) {
                if (r > n)
                    break;
                vela::copy_memory(s, buf, r);
            }
        }
        if (!c) {
            w = nullptr;
            break;
        }
        if (s)
            s += r, n -= r;
        count += r;
    }
    if (s)
        *src = w;
    return count;
}
