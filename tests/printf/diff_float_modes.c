/* %e %f %g against the peer in the three directed rounding modes, set in
 * the FPSCR directly: both libraries must round the decimal digits in the
 * current mode. */
// vela-test: diff
// vela-test: cflags=-fno-builtin
#include "float_cases.h"

int main(void)
{
    static const char *const names[] = {"", "toward zero", "upward", "downward"};
    gen_start();
    for (int mode = 1; mode <= 3; mode++) {
        set_round_mode(mode);
        fixed_cases();
        float_cases(40000);
        long_precision_cases(1000);
        set_round_mode(0);
        group_end(names[mode]);
    }
    return 0;
}
