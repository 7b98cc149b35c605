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

// The multibyte converters of the text layer are called by their public
// names, declared in <wchar.h> (and mbtowc and wctomb in <stdlib.h>).
#include "streams/output/multibyte.h"
#include <stdlib.h>
#include <wchar.h>

namespace vela __attribute__((visibility("hidden"))) {

using MbState = mbstate_t;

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
