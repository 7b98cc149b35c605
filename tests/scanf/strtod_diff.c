/* strtod against the peer: short and boundary decimals and special
 * spellings, every rounding mode.  (Random hexadecimal input is checked in
 * strtod_hex: the peer rounds some hexadecimal subnormals wrongly.)
 * vela-test: diff
 * vela-test: timeout=200
 * vela-test: cflags=-Wl,--no-warn-mismatch
 */
#include "strtod_diff.h"

int main(void)
{
    init_verbose();
    group_specials(0);
    for (int k = 0; k < 40; k++)
        group_short(10000, 0);
    for (int k = 0; k < 12; k++)
        group_limits(10000, 0);
    out_flush();
    return 0;
}
