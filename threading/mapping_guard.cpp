/*
 * Keeps an atomic count of active holders: the release that takes it from 1 to 0 wakes every
 * sleeper, and mapping_wait_clear sleeps on each nonzero value it reads until it reads 0.
 */
#include "threading/lock.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

static volatile int mapping_holders;
static volatile int mapping_waiters;

void mapping_hold() { a_inc(&mapping_holders); }

void mapping_release()
{
    if (a_fetch_add(&mapping_holders, -1) == 1 && mapping_waiters)
        futex_wake(&mapping_holders, -1, true);
}

void mapping_reset()
{
    mapping_holders = 0;
    mapping_waiters = 0;
}

void mapping_wait_clear()
{
    int seen;
    while ((seen = mapping_holders))
        wait_while(&mapping_holders, &mapping_waiters, seen, true);
}

} // namespace vela
