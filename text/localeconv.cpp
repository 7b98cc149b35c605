#include "runtime/base.h"
#include <limits.h>
#include <locale.h>

namespace {
// Numeric and monetary conventions are the same in every locale.
char dot[] = ".", empty[] = "";
struct lconv conventions = {
    dot, empty, empty, empty, empty, empty, empty, empty, empty, empty,
    CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX,
    CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX,
};
} // namespace

VELA_EXPORT struct lconv *localeconv()
{
    return &conventions;
}
