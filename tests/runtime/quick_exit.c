/* at_quick_exit holds 32 functions and refuses the 33rd; quick_exit runs
 * them last first and not the atexit handlers. */
// vela-test: expect-stdout=quick_exit.out
// vela-test: expect-status=3
#include <stdlib.h>
#include <unistd.h>

static void a(void) { (void)!write(1, "a", 1); }
static void b(void) { (void)!write(1, "b\n", 2); }
static void never(void) { (void)!write(1, "atexit ran\n", 11); }

int main(void)
{
    int i;
    atexit(never);
    if (at_quick_exit(b))
        return 1;
    for (i = 1; i < 32; i++)
        if (at_quick_exit(a))
            return 1;
    if (at_quick_exit(a) != -1)   /* the 33rd */
        return 2;
    quick_exit(3);
}
