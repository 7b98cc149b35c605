/* Blocking and unblocking one signal with sigprocmask, 200,000 pairs: one
 * system call each, so the figures show the library's work around it. */
#include <signal.h>

int main(void)
{
    sigset_t s, old;
    sigemptyset(&s);
    sigaddset(&s, SIGUSR1);
    for (int i = 0; i < 200000; i++) {
        sigprocmask(SIG_BLOCK, &s, &old);
        sigprocmask(SIG_SETMASK, &old, 0);
    }
    return sigismember(&old, SIGUSR1);
}
