// h_errno: a field of each thread's descriptor, except in the initial
// thread (the one without a library stack), which uses the exported
// object so that programs naming h_errno directly still see it.  herror
// and hstrerror.
#include "resolver/transport/resolver.h"
#include "runtime/strerror.h"
#include "threading/descriptor.h"
#include <netdb.h>
#include <stdio.h>

#undef h_errno
extern "C" {
VELA_PUBLIC int h_errno;
}

namespace vela {

int *h_errno_slot()
{
    Thread *td = self();
    return td->stack ? &td->h_errno_value : &h_errno;
}

namespace {

// "Unknown error" and then the texts of codes 1 to 4, NUL-separated.
constexpr char kTexts[] = "Unknown error\0Host not found\0Try again\0Non-recoverable error\0Address not available";
constexpr int kCodes = 4;

const char *text_of(int e)
{
    const char *s = kTexts;
    if (e >= 1 && e <= kCodes)
        for (int i = 0; i < e; i++)
            s += __builtin_strlen(s) + 1;
    return translate_message(s, kLcMessages, self()->locale);
}

} // namespace
} // namespace vela

VELA_EXPORT int *__h_errno_location(void) { return vela::h_errno_slot(); }

VELA_EXPORT const char *hstrerror(int e) { return vela::text_of(e); }

VELA_EXPORT void herror(const char *s)
{
    fprintf(stderr, "%s%s%s\n", s ? s : "", s ? ": " : "", vela::text_of(*vela::h_errno_slot()));
}
