/* A program built the way Debian builds its packages (stack protector on
 * every frame with an array, PIE by default) links, runs its protected
 * functions normally, and ends through the library's canary check when a
 * buffer overflows: at once, by an invalid memory access, with nothing
 * printed after the marker.
 *
 * The overflow reaches only a few bytes past the array, so it lands on the
 * guard gcc places right above it: without the check the function would
 * return normally and the program would print "survived".
 *
 * vela-test: cflags=-fstack-protector-strong -fno-builtin
 * vela-test: expect-signal=11
 * vela-test: expect-stdout=stack_protector.out
 */
#include <unistd.h>

static volatile unsigned spill = 4;

__attribute__((noinline)) static int fill(unsigned extra)
{
    char buffer[16];
    volatile char *p = buffer;
    for (unsigned i = 0; i < sizeof buffer + extra; i++)
        p[i] = (char)(0xa5 ^ i);
    return p[3];
}

static void say(const char *s, unsigned n)
{
    (void)!write(1, s, n);
}

int main(void)
{
    if (fill(0) != (char)(0xa5 ^ 3))
        return 1;
    say("protected frame ran\n", 20);
    say("overflowing\n", 12);
    fill(spill);
    say("survived\n", 9);
    return 0;
}
