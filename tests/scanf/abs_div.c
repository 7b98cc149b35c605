/* abs and div families: signs of quotient and remainder, 64-bit forms. */
#include <stdlib.h>
#include <inttypes.h>
#include <limits.h>
#include "check.h"

/* Integer division truncates toward zero, so the cases with one negative operand show a remainder
   that takes the dividend's sign: -7 = 2 * -3 - 1. */
int main(void)
{
    CHECK_INT(abs(-5), 5);
    CHECK_INT(abs(INT_MAX), INT_MAX);
    CHECK_INT(labs(-7L), 7);
    CHECK_INT(llabs(-(1LL << 40)), 1LL << 40);
    CHECK_INT(imaxabs(-3), 3);
    div_t d = div(-7, 2);
    CHECK_INT(d.quot, -3);
    CHECK_INT(d.rem, -1);
    d = div(7, -2);
    CHECK_INT(d.quot, -3);
    CHECK_INT(d.rem, 1);
    ldiv_t l = ldiv(LONG_MIN, 10);
    CHECK_INT(l.quot, LONG_MIN / 10);
    /* LONG_MIN ends in the digit 8 for 32-bit and 64-bit long alike. */
    CHECK_INT(l.rem, -8);
    lldiv_t ll = lldiv(-(1LL << 50) - 3, 1LL << 20);
    CHECK_INT(ll.quot, -(1LL << 30));
    CHECK_INT(ll.rem, -3);
    imaxdiv_t im = imaxdiv(100, 7);
    CHECK_INT(im.quot, 14);
    CHECK_INT(im.rem, 2);
    return check_done();
}
