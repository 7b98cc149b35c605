// getopt_long and getopt_long_only: long options "--name", "--name=value"
// (and "-name" for the _only form) before the short-option parser, and the
// permutation that lets options follow operands.
//
// "W;" in optstring makes "-W name" mean "--name".
//
// Unless optstring begins with '+' or '-', each call first skips forward to
// the next argument that looks like an option; what that call consumes is
// then moved in front of the skipped operands, so that the operands collect
// at the end, in their order, and optind finally points at the first one.
#include "utilities/options.h"
#include <getopt.h>
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {

constexpr size_t kMaxCharBytes = 4;

bool looks_like_option(const char *a) { return a[0] == '-' && a[1]; }

// True when `text` (of `len` bytes) is one character that optstring also
// names as a short option.
bool is_short_letter(const char *text, size_t len, const char *letters)
{
    wchar_t c;
    if (mblen(text, len) != (int)len || mbtowc(&c, text, len) != (int)len)
        return false;
    for (const char *p = letters; *p;) {
        wchar_t d;
        int l = mbtowc(&d, p, kMaxCharBytes);
        if (l <= 0) {
            p++;
            continue;
        }
        if (d == c && d != ':')
            return true;
        p += l;
    }
    return false;
}

// Whether optstring gives 'W' followed by ';': "-W name" is "--name".
bool long_options_after_w(const char *letters)
{
    for (const char *p = letters; *p; p++)
        if (p[0] == 'W' && p[1] == ';')
            return true;
    return false;
}

// Chooses the entry `text` names: an exact name at once, else the only
// entry it is a prefix of.  The number of candidates (1 when exact).
int match_entries(const option *longopts, const char *text, size_t len, int *chosen)
{
    int matches = 0;
    for (int i = 0; longopts[i].name; i++) {
        const char *name = longopts[i].name;
        if (strncmp(name, text, len) != 0)
            continue;
        *chosen = i;
        if (!name[len])
            return 1;
        matches++;
    }
    return matches;
}

// The option `text` names, with optind already past it: its argument, the
// flag or value it returns, or the diagnostics of a wrong one.
int take_long(int argc, char *const *argv, const char *letters, const option *longopts, int *longindex,
              const char *text, size_t len, int matches, int chosen)
{
    bool quiet_colon = letters[0] == ':';
    bool quiet = quiet_colon || !opterr;
    if (matches != 1) {
        optopt = 0;
        if (!quiet)
            option_diagnostic(argv[0], matches ? ": option is ambiguous: " : ": unrecognized option: ", text,
                              strlen(text));
        return '?';
    }
    const option *o = &longopts[chosen];
    optarg = nullptr;
    if (text[len] == '=') {
        if (o->has_arg == no_argument) {
            optopt = o->val;
            if (!quiet)
                option_diagnostic(argv[0], ": option does not take an argument: ", o->name, strlen(o->name));
            return '?';
        }
        optarg = (char *)text + len + 1;
    } else if (o->has_arg == required_argument) {
        if (optind >= argc || !argv[optind]) {
            optopt = o->val;
            if (quiet_colon)
                return ':';
            if (opterr)
                option_diagnostic(argv[0], ": option requires an argument: ", o->name, strlen(o->name));
            return '?';
        }
        optarg = argv[optind++];
    }
    if (longindex)
        *longindex = chosen;
    if (o->flag) {
        *o->flag = o->val;
        return 0;
    }
    return o->val;
}

int parse(int argc, char *const *argv, const char *optstring, const option *longopts, int *longindex,
          bool long_only)
{
    const char *letters = option_letters(optstring);
    char *arg = argv[optind];
    int at = __optpos ? __optpos : 1;
    if (longopts && arg[0] == '-' && arg[at] == 'W' && long_options_after_w(letters)) {
        // "-Wname", "-W name": the name is a long option's.
        const char *text = arg + at + 1;
        optind++;
        __optpos = 0;
        if (!*text) {
            if (optind >= argc || !argv[optind]) {
                optopt = 'W';
                if (letters[0] == ':')
                    return ':';
                if (opterr)
                    option_diagnostic(argv[0], ": option requires an argument: ", "W", 1);
                return '?';
            }
            text = argv[optind++];
        }
        size_t len = strcspn(text, "=");
        int chosen = -1, matches = match_entries(longopts, text, len, &chosen);
        return take_long(argc, argv, letters, longopts, longindex, text, len, matches, chosen);
    }

    bool dashes = arg[1] == '-';
    if (!longopts || __optpos != 0 || !(dashes ? arg[2] != 0 : long_only && arg[1] != 0))
        return short_option(argc, argv, optstring);
    const char *text = arg + (dashes ? 2 : 1);
    size_t len = strcspn(text, "=");
    int chosen = -1, matches = match_entries(longopts, text, len, &chosen);
    if (long_only && !dashes && matches == 1 && longopts[chosen].name[len] &&
        is_short_letter(text, len, letters))
        matches = 2; // a single known letter stays a short option
    if (matches != 1 && !dashes)
        return short_option(argc, argv, optstring);
    optind++;
    return take_long(argc, argv, letters, longopts, longindex, text, len, matches, chosen);
}

// Moves argv[found .. optind) in front of the operands argv[start .. found).
void permute(char *const *argv, int start, int found)
{
    char **v = (char **)argv;
    int count = optind - found;
    for (int k = 0; k < count; k++) {
        char *moved = v[found + k];
        for (int i = found + k; i > start + k; i--)
            v[i] = v[i - 1];
        v[start + k] = moved;
    }
    optind = start + count;
}

int long_option(int argc, char *const *argv, const char *optstring, const option *longopts, int *longindex,
                bool long_only)
{
    option_restart();
    if (optind >= argc || !argv[optind])
        return -1;
    int start = optind;
    if (optstring[0] != '+' && optstring[0] != '-') {
        int i = optind;
        while (i < argc && argv[i] && !looks_like_option(argv[i]))
            i++;
        if (i >= argc || !argv[i])
            return -1;
        optind = i;
    }
    int found = optind;
    int r = parse(argc, argv, optstring, longopts, longindex, long_only);
    if (found > start)
        permute(argv, start, found);
    return r;
}

} // namespace
} // namespace vela

VELA_EXPORT int getopt_long(int argc, char *const *argv, const char *optstring, const struct option *longopts,
                            int *longindex)
{
    return vela::long_option(argc, argv, optstring, longopts, longindex, false);
}

VELA_EXPORT int getopt_long_only(int argc, char *const *argv, const char *optstring,
                                 const struct option *longopts, int *longindex)
{
    return vela::long_option(argc, argv, optstring, longopts, longindex, true);
}
