// Shared pieces of wide-character stream I/O.
//
// A stream that has turned wide (or that a wide function has touched)
// carries a locale of its own; every wide operation runs its multibyte
// conversions with the calling thread's locale temporarily replaced by the
// stream's, so text written in one encoding is read back in the same one
// whatever the thread's locale is later.
#pragma once

#include "streams/file.h"
#include "threading/descriptor.h"

// The multibyte converters of the text layer, called by their public
// names.  The conversion state is the library's 8-byte mbstate_t.
extern "C" {
size_t mbrtowc(wchar_t *, const char *, size_t, void *);
size_t wcrtomb(char *, wchar_t, void *);
int mbtowc(wchar_t *, const char *, size_t);
int wctomb(char *, wchar_t);
size_t wcsrtombs(char *, const wchar_t **, size_t, void *);
size_t mbsnrtowcs(wchar_t *, const char **, size_t, size_t, void *);
}

namespace vela __attribute__((visibility("hidden"))) {

constexpr unsigned kWeof = 0xffffffffu;
constexpr size_t kMbLenMax = 4;

struct MbState {
    unsigned word[2];
};

// Runs a scope in the stream's locale.
class StreamLocale {
public:
    explicit StreamLocale(File *f) : t_(self()), saved_(t_->locale) { t_->locale = f->locale; }
    ~StreamLocale() { t_->locale = saved_; }
    StreamLocale(const StreamLocale &) = delete;
    StreamLocale &operator=(const StreamLocale &) = delete;

private:
    Thread *t_;
    LocaleRecord *saved_;
};

// Wide operations give a stream that is not yet wide its locale (a
// byte-oriented stream keeps its orientation).
inline void prepare_wide(File *f)
{
    if (f->mode <= 0)
        fwide_unlocked(f, 1);
}

// __fgetwc_unlocked and __fputwc_unlocked with the stream's locale already
// in force.
unsigned getwc_in_locale(File *f);

} // namespace vela
