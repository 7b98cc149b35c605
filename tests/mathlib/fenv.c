/* <fenv.h> on the FPSCR: flags, causes, rounding modes, environments. */
#include "check.h"
#include <fenv.h>
#include <float.h>
#include <math.h>

/* Runs the <fenv.h> calls in one straight sequence on the live floating-point state, so a block
   begins with the flags and rounding mode the previous one left unless it resets them. The
   volatile operands force the arithmetic to happen at run time, between the calls that clear and
   read the flags, and storing to sink keeps otherwise unused results from being dropped. */
static volatile double zero = 0.0, one = 1.0, three = 3.0, big = 0x1p1000, sink;

int main(void)
{
    /* Each flag raised by arithmetic is seen alone. */
    feclearexcept(FE_ALL_EXCEPT);
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), 0);
    sink = one / zero;
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO);
    feclearexcept(FE_ALL_EXCEPT);
    sink = one / three;
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
    feclearexcept(FE_ALL_EXCEPT);
    sink = big * big;
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), FE_OVERFLOW | FE_INEXACT);
    feclearexcept(FE_ALL_EXCEPT);
    /* one / big is exactly 0x1p-1000 and raises nothing; the second division gives 0x1p-2000, far
       below the smallest subnormal. */
    sink = one / big / big;
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), FE_UNDERFLOW | FE_INEXACT);

    /* The invalid flag: raised by request alone; clearing it also clears
     * a cause left by arithmetic, so the summary really drops. */
    feclearexcept(FE_ALL_EXCEPT);
    CHECK_INT(feraiseexcept(FE_INVALID), 0);
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), FE_INVALID);
    feclearexcept(FE_ALL_EXCEPT);
    sink = zero / zero;
    CHECK_INT(fetestexcept(FE_INVALID), FE_INVALID);
    feclearexcept(FE_INVALID);
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), 0);
    feraiseexcept(FE_OVERFLOW | FE_INEXACT);
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), FE_OVERFLOW | FE_INEXACT);
    CHECK_INT(fetestexcept(FE_OVERFLOW), FE_OVERFLOW);
    feclearexcept(FE_OVERFLOW);
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
    /* Bits outside FE_ALL_EXCEPT are ignored. */
    feclearexcept(FE_ALL_EXCEPT);
    feraiseexcept(0x40000000 | 0x80);
    CHECK_INT(fetestexcept(~0), 0);

    /* Rounding modes and FLT_ROUNDS. */
    static const struct { int mode, flt_rounds; double third; } modes[] = {
        {FE_TONEAREST, 1, 0x1.5555555555555p-2},
        {FE_TOWARDZERO, 0, 0x1.5555555555555p-2},
        {FE_UPWARD, 2, 0x1.5555555555556p-2},
        {FE_DOWNWARD, 3, 0x1.5555555555555p-2},
    };
    /* One third lies nearer the lower neighbour, so only upward rounding changes its last digit,
       from 5 to 6; the other modes are told apart by fegetround and FLT_ROUNDS. */
    for (unsigned i = 0; i < sizeof modes / sizeof *modes; i++) {
        CASE_AT(i);
        CHECK_INT(fesetround(modes[i].mode), 0);
        CHECK_INT(fegetround(), modes[i].mode);
        CHECK_INT(FLT_ROUNDS, modes[i].flt_rounds);
        CHECK(one / three == modes[i].third);
    }
    CASE_AT(-1);
    /* A mode other than the default is set first, so that a rejected call which fell back to
       nearest would show. */
    fesetround(FE_UPWARD);
    CHECK(fesetround(4) != 0);
    CHECK(fesetround(-1) != 0);
    CHECK_INT(fegetround(), FE_UPWARD);

    /* Environments. */
    fenv_t env, saved;
    fesetround(FE_DOWNWARD);
    feclearexcept(FE_ALL_EXCEPT);
    feraiseexcept(FE_DIVBYZERO);
    CHECK_INT(fegetenv(&env), 0);
    CHECK_INT(fesetenv(FE_DFL_ENV), 0);
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), 0);
    CHECK_INT(fegetround(), FE_TONEAREST);
    CHECK_INT(fesetenv(&env), 0);
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO);
    CHECK_INT(fegetround(), FE_DOWNWARD);

    /* feholdexcept clears the flags; feupdateenv restores and re-raises. */
    CHECK_INT(feholdexcept(&saved), 0);
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), 0);
    CHECK_INT(fegetround(), FE_DOWNWARD);
    fesetround(FE_TONEAREST);
    /* Raises inexact after the hold. feupdateenv must add it to the saved divide-by-zero flag and
       drop the nearest mode set above. */
    sink = one / three;
    CHECK_INT(feupdateenv(&saved), 0);
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO | FE_INEXACT);
    CHECK_INT(fegetround(), FE_DOWNWARD);
    fesetenv(FE_DFL_ENV);

    /* Saved flag sets. */
    fexcept_t f;
    feraiseexcept(FE_OVERFLOW | FE_INVALID);
    /* Overflow is raised but not asked for. The saved set records invalid as raised and
       divide-by-zero as clear, so restoring it below must also clear the divide-by-zero flag
       raised in between. */
    CHECK_INT(fegetexceptflag(&f, FE_INVALID | FE_DIVBYZERO), 0);
    CHECK_UINT(f, FE_INVALID);
    feclearexcept(FE_ALL_EXCEPT);
    feraiseexcept(FE_DIVBYZERO);
    CHECK_INT(fesetexceptflag(&f, FE_INVALID | FE_DIVBYZERO), 0);
    CHECK_INT(fetestexcept(FE_ALL_EXCEPT), FE_INVALID);
    fesetenv(FE_DFL_ENV);
    return check_done();
}
