/* White-box: the EINTR-reporting flag and the handler set that sigaction
 * keeps (tests/lib/whitebox, run by eintr_reporting.sh).  While every
 * handler installed restarts interrupted calls, an interrupted timed wait
 * reports a spurious wake-up (0); once one handler without SA_RESTART is
 * installed, it reports EINTR.  SIG_IGN and SIG_DFL count for neither. */
#include "check.h"
#include "runtime/signal.h"
#include "threading/lock.h"
#include <errno.h>
#include <signal.h>
#include <sys/time.h>
#include <time.h>

using namespace vela;

static void on_signal(int) {}

static void install(int sig, void (*h)(int), int flags)
{
    struct sigaction sa = {};
    sa.sa_handler = h;
    sa.sa_flags = flags;
    CHECK_INT(sigaction(sig, &sa, nullptr), 0);
}

/* A timed wait on a word nobody changes, interrupted by SIGALRM after
 * 30 ms; its deadline is 5 s away. */
static int interrupted_wait(bool *early)
{
    volatile int word = 0;
    Time64 deadline;
    clock_read(CLOCK_MONOTONIC, &deadline);
    deadline.sec += 5;
    struct itimerval it = {};
    it.it_value.tv_usec = 30000;
    __setitimer_time64(ITIMER_REAL, &it, nullptr);
    int r = timed_wait(&word, 0, CLOCK_MONOTONIC, &deadline, true);
    Time64 now;
    clock_read(CLOCK_MONOTONIC, &now);
    *early = now.sec < deadline.sec;
    return r;
}

static bool in_handler_set(int sig) { return handler_set[signal_word(sig)] & signal_bit(sig); }

int main()
{
    bool early;
    CHECK_INT(eintr_reporting, 0);
    install(SIGUSR2, SIG_IGN, 0);
    install(SIGHUP, SIG_DFL, 0);
    CHECK_INT(eintr_reporting, 0);
    install(SIGALRM, on_signal, SA_RESTART);
    CHECK_INT(eintr_reporting, 0);
    CHECK(in_handler_set(SIGALRM));
    CHECK(!in_handler_set(SIGUSR2));
    CHECK(!in_handler_set(SIGHUP));

    CHECK_INT(interrupted_wait(&early), 0);
    CHECK(early);

    install(SIGUSR1, on_signal, 0);
    CHECK_INT(eintr_reporting, 1);
    CHECK_INT(interrupted_wait(&early), EINTR);
    CHECK(early);

    /* The set only grows. */
    install(SIGUSR1, SIG_DFL, 0);
    CHECK(in_handler_set(SIGUSR1));
    CHECK_INT(eintr_reporting, 1);
    return check_done();
}
