// getopt: short options, one multibyte character each, grouped or not,
// with required ("x:") or optional ("x::") arguments.  No permutation: the
// first non-option ends the parse, or is returned as option 1 when
// optstring begins with '-'.  A leading ':' in optstring (after the mode
// character) silences the diagnostics and makes a missing argument ':'.
#include "utilities/options.h"
#include "runtime/strerror.h"
#include "threading/descriptor.h"
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" {
VELA_PUBLIC char *optarg = nullptr;
VELA_PUBLIC int optind = 1, opterr = 1, optopt = 0, optreset = 0, __optpos = 0;
VELA_ALIAS(optreset, __optreset);
}

namespace vela {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr size_t kMaxCharBytes = 4;

// Where c's definition ends in the option letters (pointing at its ':'
// marks, if any), or null when c is not an option character.
const char *find_letter(const char *letters, wchar_t c)
{
    const char *p = letters;
    while (*p) {
        wchar_t d;
        int l = mbtowc(&d, p, kMaxCharBytes);
        if (l <= 0) {
            p++; // an invalid byte matches nothing
            continue;
        }
        p += l;
        if (d == c)
            return c == ':' ? nullptr : p;
    }
    return nullptr;
}

} // namespace

void option_restart()
{
    if (optind == 0 || optreset) {
        optreset = 0;
        __optpos = 0;
        optind = 1;
    }
}

void option_diagnostic(const char *argv0, const char *text, const char *what, size_t len)
{
    const char *msg = message_for_locale(text, kLcMessages, self()->locale);
    flockfile(stderr);
    size_t n0 = __builtin_strlen(argv0), n1 = __builtin_strlen(msg);
    if (fwrite_unlocked(argv0, 1, n0, stderr) == n0 && fwrite_unlocked(msg, 1, n1, stderr) == n1 &&
        fwrite_unlocked(what, 1, len, stderr) == len)
        putc_unlocked('\n', stderr);
    funlockfile(stderr);
}

int short_option(int argc, char *const argv[], const char *optstring)
{
    if (optind >= argc || !argv[optind])
        return -1;
    char *arg = argv[optind];
    if (__optpos == 0) {
        if (arg[0] != '-') {
            if (optstring[0] == '-') {
                optarg = arg;
                optind++;
                return 1;
            }
            return -1;
        }
        if (!arg[1])
            return -1;
        if (arg[1] == '-' && !arg[2]) {
            optind++;
            return -1;
        }
        __optpos = 1;
    }

    wchar_t c;
    const char *bytes = arg + __optpos;
    int k = mbtowc(&c, bytes, kMaxCharBytes);
    if (k <= 0) {
        c = kReplacement;
        k = 1;
    }
    __optpos += k;
    if (!arg[__optpos]) {
        optind++;
        __optpos = 0;
    }

    const char *letters = option_letters(optstring);
    bool quiet = letters[0] == ':';
    const char *def = find_letter(letters, c);
    if (!def) {
        optopt = c;
        if (!quiet && opterr)
            option_diagnostic(argv[0], ": unrecognized option: ", bytes, (size_t)k);
        return '?';
    }
    if (def[0] != ':')
        return c;
    optarg = nullptr;
    if (def[1] == ':' && __optpos == 0)
        return c;
    optarg = __optpos ? arg + __optpos : optind < argc ? argv[optind] : nullptr;
    optind++;
    __optpos = 0;
    if (optind > argc) {
        // The argument was missing.  optind stays at argc: past it, a
        // program that shifts argv by optind would count -1 operands.
        optind = argc;
        optarg = nullptr;
        optopt = c;
        if (quiet)
            return ':';
        if (opterr)
            option_diagnostic(argv[0], ": option requires an argument: ", bytes, (size_t)k);
        return '?';
    }
    return c;
}

} // namespace vela

VELA_EXPORT int getopt(int argc, char *const argv[], const char *optstring)
{
    vela::option_restart();
    return vela::short_option(argc, argv, optstring);
}
