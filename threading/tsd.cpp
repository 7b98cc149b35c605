// Thread-specific data: a process-wide table of 128 key destructors and,
// in every thread, 128 value slots.
#include "threading/thread.h"
#include <errno.h>
#include <limits.h>
#include <threads.h>

namespace vela {

// Hands out key numbers from one shared table and keeps the values in per-thread slots, so getting
// or setting a value takes no lock. Creating and deleting keys change the table under the write
// side of this lock; the destructor run reads it under the shared side. Keys index the arrays
// unchecked, so callers must pass only numbers that key creation returned.
LibraryRwLock key_lock;

namespace {

// A null entry means the key is free, hence no_destructor for keys created without one.
void (*destructors[kKeys])(void *);
int next_key;

// Marks a key in use that has no destructor.
void no_destructor(void *) {}

} // namespace

int key_create(pthread_key_t *key, void (*destructor)(void *))
{
    Thread *me = self();
    if (!me->tsd)
        me->tsd = main_tsd;
    if (!destructor)
        destructor = no_destructor;
    rw_write_lock(&key_lock);
    int k = next_key;
    do {
        if (!destructors[k]) {
            destructors[k] = destructor;
            *key = (pthread_key_t)k;
            // The next search starts at this key: after key 5 it finds 5 taken and tries 6, or
            // reuses 5 if it was deleted meanwhile.
            next_key = k;
            rw_write_unlock(&key_lock);
            return 0;
        }
        k = (k + 1) % kKeys;
    } while (k != next_key);
    rw_write_unlock(&key_lock);
    return EAGAIN;
}

void key_delete(pthread_key_t key)
{
    KernelSigset old;
    block_signals(kApplicationSignals, &old);
    rw_write_lock(&key_lock);
    thread_list_lock();
    Thread *me = self(), *t = me;
    // Empties the slot in each listed thread before the number is freed, so a later key with that
    // number starts out null; no destructor runs.
    do {
        if (t->tsd)
            t->tsd[key] = nullptr;
        t = t->next;
    } while (t != me);
    thread_list_unlock();
    destructors[key] = nullptr;
    rw_write_unlock(&key_lock);
    restore_signals(&old);
}

void run_tsd_destructors()
{
    Thread *me = self();
    for (int round = 0; round < PTHREAD_DESTRUCTOR_ITERATIONS && (me->flags & kTsdUsed); round++) {
        rw_read_lock(&key_lock);
        // Cleared before the scan, so a destructor that stores a new value sets it again and earns
        // another round.
        me->flags &= ~kTsdUsed;
        for (int k = 0; k < kKeys; k++) {
            void *value = me->tsd[k];
            void (*destructor)(void *) = destructors[k];
            me->tsd[k] = nullptr;
            if (value && destructor && destructor != no_destructor) {
                // Released because the destructor may itself create or delete keys, which takes
                // the write side.
                rw_read_unlock(&key_lock);
                destructor(value);
                rw_read_lock(&key_lock);
            }
        }
        rw_read_unlock(&key_lock);
    }
}

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_key_create(pthread_key_t *key, void (*destructor)(void *))
{
    return key_create(key, destructor);
}

VELA_EXPORT int pthread_key_delete(pthread_key_t key)
{
    key_delete(key);
    return 0;
}

VELA_EXPORT void *pthread_getspecific(pthread_key_t key)
{
    return self()->tsd[key];
}

VELA_EXPORT int pthread_setspecific(pthread_key_t key, const void *value)
{
    Thread *me = self();
    if (me->tsd[key] != value) {
        me->tsd[key] = (void *)value;
        me->flags |= kTsdUsed;
    }
    return 0;
}

VELA_EXPORT int tss_create(tss_t *key, tss_dtor_t destructor)
{
    // A full table's EAGAIN becomes thrd_error.
    return key_create(key, destructor) ? thrd_error : thrd_success;
}

VELA_EXPORT void tss_delete(tss_t key)
{
    key_delete(key);
}

VELA_EXPORT void *tss_get(tss_t key)
{
    return self()->tsd[key];
}

VELA_EXPORT int tss_set(tss_t key, void *value)
{
    return pthread_setspecific(key, value) ? thrd_error : thrd_success;
}
