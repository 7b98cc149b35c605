/* strtod against the peer: long digit strings (20 to 800 digits) and exact
 * halfway cases with their neighbours (just below; just above, sometimes
 * by a digit beyond the 1125 the scanner stores), every rounding mode.
 * vela-test: diff
 * vela-test: timeout=200
 * vela-test: cflags=-Wl,--no-warn-mismatch
 */
#include "strtod_diff.h"

int main(void)
{
    init_verbose();
    rng_state ^= 0x1234;
    for (int k = 0; k < 8; k++)
        group_long(1000, 0);
    for (int k = 0; k < 16; k++)
        group_halfway(2000, 0);
    out_flush();
    return 0;
}
