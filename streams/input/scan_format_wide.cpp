// The wide scanf engine: the directive loop over the stream's wide
// characters (fgetwc, pushed back with ungetwc), white space by iswspace.
// %c, %s and %[ match wide characters against the format's own wide set;
// narrow destinations receive each character converted with wcrtomb.
#include "streams/input/scan_directives.h"
#include "streams/wide.h"

namespace vela {

template <> struct ScanSource<wchar_t> {
    static constexpr bool kBytes = false;
    static constexpr size_t kMaxUnits = kMaxMultibyte;
    File *f;
    long long limit = 0, count = 0;
    unsigned last = kWideEof;
    bool ended = false;

    bool begin()
    {
        fwide_unlocked(f, 1);
        return true;
    }
    static bool space(int c) { return iswspace((wint_t)c); }
    void field(long long lim)
    {
        limit = lim;
        count = 0;
        ended = false;
    }
    int get()
    {
        if (ended || (limit && count >= limit)) {
            ended = true;
            return -1;
        }
        last = fgetwc_unlocked_internal(f);
        if (last == kWideEof) {
            ended = true;
            return -1;
        }
        count++;
        return (int)last;
    }
    void unget()
    {
        if (!ended) {
            ungetwc_unlocked(last, f);
            count--;
        }
    }
    long long consumed() const { return count; }

    // The set is read where it stands in the format: [begin, end) after
    // any '^', where a leading ']' or '-' is literal and "a-b" with a < b
    // is a range.
    struct Set {
        int conv = 0;
        bool invert = false;
        const wchar_t *begin = nullptr, *end = nullptr;

        bool parse(int c, const wchar_t *&p)
        {
            conv = c;
            if (conv != '[')
                return true;
            invert = *++p == '^';
            if (invert)
                p++;
            begin = p;
            if (*p == ']' || *p == '-')
                p++;
            while (*p && *p != ']')
                p++;
            end = p;
            return *p != 0;
        }
        bool contains(int c) const
        {
            if (c < 0)
                return false;
            if (conv == 'c')
                return true;
            if (conv == 's')
                return !iswspace((wint_t)c);
            return listed((wchar_t)c) != invert;
        }
        bool listed(wchar_t c) const
        {
            const wchar_t *p = begin;
            if (p < end && (*p == ']' || *p == '-')) {
                if (c == *p)
                    return true;
                p++;
            }
            for (; p < end; p++) {
                if (*p == '-' && p > begin && p + 1 < end && p[-1] < p[1]) {
                    if (c >= p[-1] && c <= p[1])
                        return true;
                    p++;
                    continue;
                }
                if (c == *p)
                    return true;
            }
            return false;
        }
    };

    static size_t to_narrow(char *out, int c) { return wcrtomb(out, (wchar_t)c, nullptr); }
    static size_t to_wide(int c, wchar_t *wc, MbState *)
    {
        *wc = (wchar_t)c;
        return 1;
    }
    static bool complete(const MbState *) { return true; }
};

template int scan_format<wchar_t>(File *, const wchar_t *, va_list);
template int scan_format_locked<wchar_t>(File *, const wchar_t *, va_list);

} // namespace vela
