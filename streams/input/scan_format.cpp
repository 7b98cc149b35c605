// The narrow scanf engine: the directive loop over the stream's bytes.
#include "streams/input/scan_directives.h"

namespace vela {

template <> struct ScanSource<unsigned char> {
    static constexpr bool kBytes = true;
    static constexpr size_t kMaxUnits = 1;
    File *f;

    bool begin()
    {
        if (!f->rpos)
            to_read(f);
        return f->rpos != nullptr;
    }
    static bool space(int c) { return scan_space(c); }
    void field(long long lim) { scan_limit(f, lim); }
    int get() { return scan_get(f); }
    void unget() { scan_unget(f); }
    long long consumed() const { return scan_consumed(f); }

    // A table by character + 1: index 0 is EOF, never in the set.
    struct Set {
        unsigned char in[257];

        bool contains(int c) const { return in[c + 1]; }
        bool parse(int conv, const unsigned char *&p)
        {
            if (conv == 'c' || conv == 's') {
                __builtin_memset(in, 1, sizeof in);
                in[0] = 0;
                if (conv == 's') {
                    in[1 + ' '] = 0;
                    for (int c = '\t'; c <= '\r'; c++)
                        in[1 + c] = 0;
                }
                return true;
            }
            unsigned char invert = 0;
            if (*++p == '^') {
                p++;
                invert = 1;
            }
            __builtin_memset(in, invert, sizeof in);
            in[0] = 0;
            unsigned char member = (unsigned char)(1 - invert);
            if (*p == '-' || *p == ']')
                in[1 + *p++] = member;
            for (; *p != ']'; p++) {
                if (!*p)
                    return false;
                // "a-b" with a < b is a range; otherwise '-' is itself.
                if (*p == '-' && p[1] && p[1] != ']' && p[-1] < p[1]) {
                    for (int c = p[-1]; c < p[1]; c++)
                        in[1 + c] = member;
                    p++;
                }
                in[1 + *p] = member;
            }
            return true;
        }
    };

    static size_t to_narrow(char *out, int c)
    {
        *out = (char)c;
        return 1;
    }
    // Bytes are converted one at a time, the state carrying a character
    // across them.
    static size_t to_wide(int c, wchar_t *wc, MbState *st)
    {
        char b = (char)c;
        return mbrtowc(wc, &b, 1, st);
    }
    static bool complete(const MbState *st) { return mbsinit(st); }
};

template int scan_format<unsigned char>(File *, const unsigned char *, va_list);
template int scan_format_locked<unsigned char>(File *, const unsigned char *, va_list);

} // namespace vela
