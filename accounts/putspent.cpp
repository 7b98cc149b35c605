// putspent: one shadow line; a null name or password is written empty,
// and so is every number equal to -1 (precision 0 prints nothing for 0).
#include "accounts/accounts.h"
#include "accounts/writers.h"
#include <errno.h>

namespace {

// The precision and value that print n, or nothing for -1.
struct Field {
    int prec;
    long v;
};
Field field(long n) { return n == -1 ? Field{0, 0} : Field{1, n}; }

} // namespace

VELA_EXPORT int putspent(const struct spwd *sp, FILE *f)
{
    if (!sp || !f) {
        errno = EINVAL;
        return -1;
    }
    Field l = field(sp->sp_lstchg), mn = field(sp->sp_min), mx = field(sp->sp_max), w = field(sp->sp_warn),
          i = field(sp->sp_inact), e = field(sp->sp_expire);
    bool no_flag = sp->sp_flag == (unsigned long)-1;
    return vela::print_line(f, "%s:%s:%.*ld:%.*ld:%.*ld:%.*ld:%.*ld:%.*ld:%.*lu\n", sp->sp_namp ? sp->sp_namp : "",
                            sp->sp_pwdp ? sp->sp_pwdp : "", l.prec, l.v, mn.prec, mn.v, mx.prec, mx.v, w.prec, w.v,
                            i.prec, i.v, e.prec, e.v, no_flag ? 0 : 1, no_flag ? 0ul : sp->sp_flag) < 0
               ? -1
               : 0;
}
