// Plural-form selection for message catalogues: the C-like expression a
// catalogue header carries after "plural=", evaluated for a count n.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// The deepest nesting an expression may have: each parenthesis, "!" and
// branch of a conditional is one level.  It bounds the evaluator's stack
// for an expression read from a file that anyone may have written.
constexpr int kPluralDepthLimit = 100;

// The form index that `expr` (text ending at ';') selects for n, or
// kPluralFailed when the expression is malformed, nested too deeply,
// divides by zero on the path it takes, or does not end at ';'.  As an
// unsigned number the failure lies above every form count, so a caller
// that compares it with the count leaves the message untranslated.
constexpr unsigned long kPluralFailed = ~0UL;
unsigned long plural_index(const char *expr, unsigned long n);

} // namespace vela
