// shadow lines: name:password:last change:min:max:warn:inactive:expire:flag.
#include "accounts/accounts.h"
#include "accounts/fields.h"

namespace vela {

namespace {

constexpr int kShadowNumbers = 7;

// One number field: empty (the next character ends the field or the line)
// is -1, else decimal digits; anything else reads as 0 and then fails the
// separator check.  Digits past the range of a long fail as well.
char *cut_number(char *s, long *v, char sep)
{
    long x = -1;
    if (*s != ':' && *s) {
        x = 0;
        for (; *s >= '0' && *s <= '9'; s++)
            if (__builtin_mul_overflow(x, 10L, &x) || __builtin_add_overflow(x, (long)(*s - '0'), &x))
                return nullptr;
    }
    if (*s != sep)
        return nullptr;
    *v = x;
    return s + 1;
}

} // namespace

bool parse_shadow(char *s, spwd *sp)
{
    sp->sp_namp = s;
    if (!(s = cut_field(s)))
        return false;
    sp->sp_pwdp = s;
    if (!(s = cut_field(s)))
        return false;
    long *fields[kShadowNumbers - 1] = {&sp->sp_lstchg, &sp->sp_min,   &sp->sp_max,
                                        &sp->sp_warn,   &sp->sp_inact, &sp->sp_expire};
    for (long *v : fields)
        if (!(s = cut_number(s, v, ':')))
            return false;
    long flag;
    if (!cut_number(s, &flag, 0))
        return false;
    sp->sp_flag = (unsigned long)flag;
    return true;
}

} // namespace vela
