/* Where a thread's memory lies, looked at while the thread is alive: the
 * stack and descriptor in one read-write mapping above an inaccessible
 * guard; with a 0 guard no inaccessible part at all; a caller's stack used
 * as given, without guard; TLS and errno fresh in every thread; the memory
 * gone after the join. */
#include "check.h"
#include "thread_test.h"
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>

static _Thread_local int tls_init = 42;
static _Thread_local char tls_zero[100];

struct layout {
    char *top, *low;
    size_t guard;
    char *local;
    void *self;
    int tls_init, tls_zero_ok, err;
    int *errno_at;
    volatile int ready, release;
};

static void *probe(void *arg)
{
    struct layout *l = arg;
    pthread_attr_t a;
    void *low;
    size_t size;
    char here;
    pthread_getattr_np(pthread_self(), &a);
    pthread_attr_getstack(&a, &low, &size);
    pthread_attr_getguardsize(&a, &l->guard);
    l->low = low;
    l->top = (char *)low + size;
    l->local = &here;
    l->self = (void *)pthread_self();
    l->tls_init = tls_init;
    l->tls_zero_ok = 1;
    for (int i = 0; i < 100; i++)
        l->tls_zero_ok &= tls_zero[i] == 0;
    l->err = errno;
    l->errno_at = &errno;
    atomic_set(&l->ready, 1);
    await_value(&l->release, 1);
    return 0;
}

/* The mapping of /proc/self/maps that holds p: its bounds and protection. */
static int mapping_of(const void *p, uintptr_t *start, uintptr_t *end, char prot[5])
{
    FILE *f = fopen("/proc/self/maps", "r");
    char line[256];
    int found = 0;
    if (!f)
        return 0;
    while (!found && fgets(line, sizeof line, f)) {
        unsigned long s, e;
        if (sscanf(line, "%lx-%lx %4s", &s, &e, prot) == 3 && s <= (uintptr_t)p &&
            (uintptr_t)p < e) {
            *start = s;
            *end = e;
            found = 1;
        }
    }
    fclose(f);
    return found;
}

static int have_maps;

/* Starts a thread with `a`, checks what every thread must show, and
 * leaves it waiting; finish() lets it go and joins it. */
static pthread_t start(const pthread_attr_t *a, struct layout *l, int own_mapping)
{
    pthread_t t;
    l->ready = l->release = 0;
    CHECK_INT(pthread_create(&t, a, probe, l), 0);
    CHECK(await_value(&l->ready, 1));
    CHECK(l->local > l->low && l->local < l->top);
    CHECK_INT(l->tls_init, 42);
    CHECK(l->tls_zero_ok);
    CHECK_INT(l->err, 0);
    CHECK(l->errno_at != &errno);
    CHECK_PTR(l->self, (void *)t);
    /* The stack, up to the descriptor, is one read-write mapping. */
    uintptr_t s, e;
    char prot[5];
    if (own_mapping && have_maps && mapping_of(l->low, &s, &e, prot)) {
        CHECK_STR(prot, "rw-p");
        CHECK(e >= (uintptr_t)l->self + 116);
    }
    return t;
}

static void finish(pthread_t t, struct layout *l)
{
    atomic_set(&l->release, 1);
    CHECK_INT(pthread_join(t, 0), 0);
}

int main(void)
{
    pthread_attr_t a;
    struct layout l;
    uintptr_t s, e;
    char prot[5];
    long page = 4096; /* the page size of this target */
    pthread_t t;
    have_maps = mapping_of(&l, &s, &e, prot);

    /* The creator's TLS and errno values do not carry over. */
    tls_init = 7;
    errno = 5;

    /* Default guard: 8192 bytes (whole pages) below the stack, no access. */
    t = start(0, &l, 1);
    CHECK_INT(l.guard, 8192);
    CHECK_INT(readable(l.low), 1);
    CHECK_INT(readable(l.low - 1), 0);
    CHECK_INT(readable(l.low - 8192), 0);
    if (have_maps && mapping_of(l.low - 1, &s, &e, prot)) {
        CHECK_STR(prot, "---p");
        CHECK(s <= (uintptr_t)l.low - 8192);
    }
    char *descriptor = l.self;
    finish(t, &l);
    /* The join unmapped stack and descriptor alike. */
    CHECK_INT(readable(descriptor), 0);
    CHECK_INT(readable(l.low), 0);

    pthread_attr_init(&a);
    pthread_attr_setguardsize(&a, 3 * page - 100);
    t = start(&a, &l, 1);
    CHECK_INT(l.guard, 3 * page);
    CHECK_INT(readable(l.low - 1), 0);
    CHECK_INT(readable(l.low - 3 * page), 0);
    finish(t, &l);

    /* No guard: nothing below the stack belongs to the thread. */
    pthread_attr_setguardsize(&a, 0);
    t = start(&a, &l, 1);
    CHECK_INT(l.guard, 0);
    if (have_maps && mapping_of(l.low - 1, &s, &e, prot))
        CHECK(prot[0] != '-' || prot[1] != '-');
    finish(t, &l);

    /* A caller's stack: used where given, no guard, nothing mapped. */
    static char stack[65536] __attribute__((aligned(16)));
    pthread_attr_setstack(&a, stack, sizeof stack);
    t = start(&a, &l, 0);
    CHECK(l.local > stack && l.local < stack + sizeof stack);
    CHECK((char *)l.self > stack && (char *)l.self < stack + sizeof stack);
    CHECK_INT(l.guard, 0);
    finish(t, &l);

    /* A caller's stack too small to give up room for the TLS area: that
     * gets a mapping of its own, freed by the join. */
    static char small[4096] __attribute__((aligned(16)));
    pthread_attr_setstack(&a, small, sizeof small);
    t = start(&a, &l, 0);
    CHECK(l.local > small && l.local < small + sizeof small);
    CHECK(!((char *)l.self > small && (char *)l.self < small + sizeof small));
    descriptor = l.self;
    finish(t, &l);
    CHECK_INT(readable(descriptor), 0);

    /* The initial thread: its stack found where the process began, holding
     * main's locals, with no guard of the library's. */
    void *low;
    size_t size, guard = 1;
    char here;
    CHECK_INT(pthread_getattr_np(pthread_self(), &a), 0);
    CHECK_INT(pthread_attr_getstack(&a, &low, &size), 0);
    pthread_attr_getguardsize(&a, &guard);
    CHECK(&here > (char *)low && &here < (char *)low + size);
    CHECK_INT(guard, 0);
    CHECK_INT(readable(low), 1);
    CHECK_INT(((uintptr_t)low + size) % page, 0);

    if (!have_maps)
        SKIP("no /proc/self/maps to show the mappings (the probes ran)");
    return check_done();
}
