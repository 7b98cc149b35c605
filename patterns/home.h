// The home directory behind a tilde.
#pragma once

#include <stddef.h>

namespace vela __attribute__((visibility("hidden"))) {

// Writes the home directory of the user named by the len bytes at user
// (of the caller when user is null: HOME, else the account of the real
// user id) to out, without a terminator, and its length to *out_len.
// Returns 0, ENOENT for an unknown user or unreadable database,
// ENAMETOOLONG when it needs cap bytes or more.
int home_directory(const char *user, size_t len, char *out, size_t cap, size_t *out_len);

} // namespace vela
