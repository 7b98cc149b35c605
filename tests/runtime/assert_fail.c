/* A failing assert prints one line on standard error and ends by SIGABRT. */
// vela-test: expect-signal=6
// vela-test: expect-stderr=assert_fail.err
#include <assert.h>

static int check_it(int x)
{
    assert(x == 2 && "two");
    return x;
}

int main(void)
{
    return check_it(1);
}
