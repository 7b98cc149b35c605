// dn_comp: a presentation name in the wire format, its longest suffix
// replaced by a pointer to a name written earlier in the same message
// (dnptrs[0] is the message start, dnptrs[1...] the names written so far,
// up to a null entry; lastdnptr bounds the list).
#include "resolver/dns/message.h"
#include <resolv.h>
#include <string.h>

namespace vela {
namespace {

constexpr int kMaxLabels = 127;
constexpr unsigned kMaxOffset = 0x3fff;

// The offsets from base of the labels of the stored name at p, following
// pointers; -1 when the name cannot be used.
int stored_labels(const unsigned char *base, const unsigned char *p, unsigned short *offs)
{
    int n = 0;
    for (int hops = 0; *p; ) {
        if ((*p & kPointerFlags) == kPointerFlags) {
            if (++hops > kMaxLabels)
                return -1;
            p = base + ((unsigned)(p[0] & 0x3f) << 8 | p[1]);
            continue;
        }
        if (*p & kPointerFlags)
            return -1;
        unsigned off = (unsigned)(p - base);
        if (off > kMaxOffset || n == kMaxLabels)
            return -1;
        offs[n++] = (unsigned short)off;
        p += *p + 1;
    }
    return n;
}

} // namespace
} // namespace vela

VELA_EXPORT int dn_comp(const char *src, unsigned char *dst, int space, unsigned char **dnptrs,
                        unsigned char **lastdnptr)
{
    using namespace vela;
    int l = (int)strnlen(src, 255);
    if (l && src[l - 1] == '.')
        l--;
    if (!l) {
        if (space < 1)
            return -1;
        *dst = 0;
        return 1;
    }
    if (l >= 254)
        return -1;
    // The labels of src: start of each label's text, and its length.
    unsigned char start[kMaxLabels], len[kMaxLabels];
    int labels = 0;
    for (int i = 0;;) {
        int j = i;
        while (j < l && src[j] != '.')
            j++;
        if (j == i || j - i > kLabelMax || labels == kMaxLabels)
            return -1;
        start[labels] = (unsigned char)i;
        len[labels++] = (unsigned char)(j - i);
        if (j == l)
            break;
        i = j + 1;
    }
    int m = 0;         // characters of src the best match covers
    unsigned at = 0;   // message offset of its earliest label
    unsigned char **stop = dnptrs;
    if (dnptrs && dnptrs[0]) {
        const unsigned char *base = dnptrs[0];
        for (stop = dnptrs + 1; *stop && m < l; stop++) {
            unsigned short offs[kMaxLabels];
            int n = stored_labels(base, *stop, offs);
            int k = 0;
            while (k < n && k < labels) {
                const unsigned char *s = base + offs[n - 1 - k];
                int e = labels - 1 - k;
                if (*s != len[e] || memcmp(s + 1, src + start[e], len[e]))
                    break;
                k++;
            }
            if (!k)
                continue;
            int e = labels - k;
            int covered = l - start[e] + (e > 0);
            if (covered > m) {
                m = covered;
                at = offs[n - k];
            }
        }
    }
    int need = (l - m) + (m > 0 && m < l) + 2;
    if (need > space)
        return -1;
    int prefix = l - m;  // characters written as labels
    unsigned char *p = dst;
    if (prefix > 0) {
        memcpy(p + 1, src, (size_t)prefix);
        for (int i = 0; i < labels && start[i] < prefix; i++)
            p[start[i]] = len[i];
        p += prefix + 1;
    }
    if (m > 0) {
        *p++ = (unsigned char)(kPointerFlags | at >> 8);
        *p++ = (unsigned char)at;
    } else {
        *p++ = 0;
    }
    int written = (int)(p - dst);
    if (dnptrs && lastdnptr && dnptrs[0] && written >= 3) {
        while (*stop)
            stop++;
        if (stop + 1 < lastdnptr) {
            *stop = dst;
            stop[1] = nullptr;
        }
    }
    return written;
}
