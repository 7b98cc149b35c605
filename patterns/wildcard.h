// The shell wildcard matcher shared by fnmatch and glob.
#pragma once

#include <stddef.h>

namespace vela __attribute__((visibility("hidden"))) {

// fnmatch on a pattern and a string given with their lengths (either may
// also end earlier at a NUL).  Returns 0 on a match, FNM_NOMATCH
// otherwise.
int match_wildcard(const char *pat, size_t m, const char *str, size_t n, int flags);

} // namespace vela
