// What mkostemps, mkdtemp and mktemp share: the template rule and the
// retry loop around the name generator.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

constexpr size_t kTemplateLetters = 6;
constexpr int kTempAttempts = 100;

// The six 'X' of a template that ends in "XXXXXX" followed by `suffixlen`
// bytes, or null when it does not.
char *template_letters(char *t, size_t suffixlen);

// Makes the object: a descriptor, 0, or a negative error number.
using Creator = long (*)(const char *name, int flags);

// Tries names until `create` succeeds or fails with anything but EEXIST,
// at most kTempAttempts times; on failure puts "XXXXXX" back.  The result
// of create, or -EINVAL for a bad template.
long create_unique(char *t, size_t suffixlen, Creator create, int flags);

} // namespace vela
