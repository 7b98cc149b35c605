/* <tgmath.h>: each macro picks the function of its argument's type
 * (the result type shows it) and computes what that function computes. */
// vela-test: cflags=-fno-builtin
#include <tgmath.h>
#include "check.h"

int main(void)
{
    float f = 2.0f;
    double d = 2.0;
    long double l = 2.0L;
    double complex z = CMPLX(3.0, 4.0);
    float complex zf = CMPLXF(3.0f, 4.0f);
    int e;
    CHECK_INT(sizeof sqrt(f), sizeof(float));
    CHECK_INT(sizeof sqrt(d), sizeof(double));
    CHECK_INT(sizeof sqrt(z), sizeof(double complex));
    CHECK_INT(sizeof exp(zf), sizeof(float complex));
    CHECK_INT(sizeof pow(f, 2), sizeof(double));  /* an int argument is double */
    CHECK_INT(sizeof pow(f, 2.0f), sizeof(float));
    CHECK_INT(sizeof fabs(z), sizeof(double));
    CHECK(sqrt(f) == sqrtf(2.0f));
    CHECK(sqrt(d) == sqrt(2.0));
    CHECK(sqrt(l) == sqrtl(2.0L));
    CHECK(fabs(z) == 5.0);
    CHECK(creal(sqrt(CMPLX(-4.0, 0.0))) == 0.0 && cimag(sqrt(CMPLX(-4.0, 0.0))) == 2.0);
    CHECK(frexp(f, &e) == 0.5f && e == 2);
    CHECK(atan2(f, 1.0f) == atan2f(2.0f, 1.0f));
    CHECK(remquo(7.0, 2.0, &e) == -1.0 && e == 4);
    CHECK(carg(z) == atan2(4.0, 3.0));
    return check_done();
}
