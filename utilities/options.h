// What the option parsers share: the short-option parser behind getopt,
// getopt_long and getopt_long_only, and their diagnostics.
#pragma once

#include "runtime/base.h"

extern "C" {
extern VELA_PUBLIC char *optarg;
extern VELA_PUBLIC int optind, opterr, optopt, optreset, __optpos;
}

namespace vela __attribute__((visibility("hidden"))) {

// Restarts parsing when optind is 0 or optreset is set.
void option_restart();

// getopt's parser proper (the restart already done).
int short_option(int argc, char *const argv[], const char *optstring);

// optstring without its leading '+' or '-' mode character.
inline const char *option_letters(const char *optstring)
{
    return optstring + (*optstring == '+' || *optstring == '-');
}

// Writes argv0, the translated text, `len` bytes of `what` and a newline to
// standard error, under its lock; each piece only after the previous one
// was written whole.
void option_diagnostic(const char *argv0, const char *text, const char *what, size_t len);

} // namespace vela
