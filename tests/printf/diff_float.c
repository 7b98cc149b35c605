/* %e %f %g against the peer in the default rounding mode. */
// vela-test: diff
// vela-test: cflags=-fno-builtin
#include "float_cases.h"

int main(void)
{
    gen_start();
    fixed_cases();
    group_end("extremes");
    float_cases(100000);
    group_end("nearest");
    long_precision_cases(3000);
    group_end("nearest, long precisions");
    return 0;
}
