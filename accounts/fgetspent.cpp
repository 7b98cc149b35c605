// fgetspent and sgetspent: shadow entries from a caller's stream or
// string, into static storage.
#include "accounts/accounts.h"

namespace vela {
namespace {
LineBuffer sp_line;
spwd sp_record;
} // namespace
} // namespace vela

using namespace vela;

// Lines that are not entries are skipped.
VELA_EXPORT struct spwd *fgetspent(FILE *f)
{
    StreamGuard g(f);
    while (read_line(f, &sp_line))
        if (parse_shadow(sp_line.data, &sp_record))
            return &sp_record;
    return nullptr;
}

// The string is one line, with or without its line feed.
VELA_EXPORT struct spwd *sgetspent(const char *s)
{
    size_t n = __builtin_strlen(s);
    if (!reserve_line(&sp_line, n + 1))
        return nullptr;
    __builtin_memcpy(sp_line.data, s, n + 1);
    if (n && sp_line.data[n - 1] == '\n')
        sp_line.data[n - 1] = 0;
    return parse_shadow(sp_line.data, &sp_record) ? &sp_record : nullptr;
}
