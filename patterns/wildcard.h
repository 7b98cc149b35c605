// The shell wildcard matcher shared by fnmatch and glob.
#pragma once

#include <stddef.h>

namespace vela __attribute__((visibility("hidden"))) {

// fnmatch on a pattern of m bytes and a string of n bytes, neither of
// which holds a NUL.  Returns 0 on a match, FNM_NOMATCH otherwise.
int match_wildcard(const char *pat, size_t m, const char *str, size_t n, int flags);

// The same, first ruling out names by the pattern's literal start and end
// (what glob calls for each directory entry).
int match_name(const char *pat, size_t m, const char *name, size_t n, int flags);

} // namespace vela
