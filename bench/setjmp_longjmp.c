/* setjmp followed by longjmp back to it, one million times. */
#include <setjmp.h>

static jmp_buf env;

__attribute__((noinline)) static void jump(int v) { longjmp(env, v); }

int main(void)
{
    volatile int n = 0;
    setjmp(env);
    if (++n < 1000000)
        jump(n);
    return n != 1000000;
}
