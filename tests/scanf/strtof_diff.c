/* strtof against the peer: short, boundary and long decimals, halfway
 * cases, special spellings, every rounding mode.
 * vela-test: diff
 * vela-test: timeout=200
 * vela-test: cflags=-Wl,--no-warn-mismatch
 */
#include "strtod_diff.h"

int main(void)
{
    init_verbose();
    rng_state ^= 0x5678;
    group_specials(1);
    for (int k = 0; k < 16; k++)
        group_short(10000, 1);
    for (int k = 0; k < 6; k++)
        group_limits(10000, 1);
    group_long(2000, 1);
    group_long(2000, 1);
    for (int k = 0; k < 8; k++)
        group_halfway(2000, 1);
    out_flush();
    return 0;
}
