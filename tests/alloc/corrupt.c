/* Heap corruption the allocator must catch: double frees, foreign
 * pointers, a forged block, overruns past the request and an underrun into
 * the slot header.  Each case ends the process at once by SIGSEGV, with no
 * output and no exit processing, at the very call that meets the damage.
 *
 * Run as "corrupt CASE": the case prepares its blocks, prints the line
 * "CASE: calling" just before the call that meets the damage and "CASE:
 * returned" if that call comes back; run with no argument, it lists the
 * cases.  The driver corrupt.py runs every case in a process of its own and
 * requires death by SIGSEGV with the first line and nothing else printed,
 * so a case fails when the check it names is missing, even if the damage
 * makes the program fall over later.
 *
 * Where the allocator's checks can find the damage (cases marked STORE),
 * the fault must also be its deliberate one, a store to address 0: a
 * handler for SIGSEGV that sees any other address (the allocator tripping
 * over the damage rather than detecting it) says so and exits with status
 * 3.  Otherwise it restores the default action and returns, so the access
 * faults again and the process dies by SIGSEGV. */
// vela-test: driver=corrupt.py
// vela-test: cflags=-fno-builtin
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static const char *current;
static int any_fault;

static void say(const char *what)
{
    (void)!write(1, current, strlen(current));
    (void)!write(1, what, strlen(what));
}

/* Wraps the call that must not return: the marker before it, the report
 * after it. */
#define CORRUPTING(call) (say(": calling\n"), (call), say(": returned\n"))

/* The kernel's siginfo record starts with signo, errno, code and, for a
 * memory fault, the faulting address. */
struct fault_info { int signo, error, code; void *addr; };

/* The kernel's sigaction record on this target, installed raw so that the
 * test needs nothing of the library but the allocator. */
struct kernel_action {
    void (*handler)(int, struct fault_info *, void *);
    unsigned long flags;
    void (*restorer)(void);
    unsigned long mask[2];
};
#define KERNEL_SA_SIGINFO 0x4u
#define KERNEL_SA_RESETHAND 0x80000000u

static void on_fault(int sig, struct fault_info *info, void *context)
{
    (void)sig, (void)context;
    if (info->addr == NULL || any_fault)
        return; /* reset to the default action: the access faults again */
    static const char hex[] = "0123456789abcdef";
    char text[] = ": fault at 0x00000000, not the allocator's store to 0\n";
    uintptr_t a = (uintptr_t)info->addr;
    for (int i = 0; i < 8; i++)
        text[20 - i] = hex[a >> 4 * i & 15];
    say(text);
    _exit(3);
}

static void not_run(void) { say(": exit handlers ran\n"); }

/* Sizes go through a volatile so that nothing about them is known to the
 * compiler. */
static volatile size_t sz[] = {12, 20, 40, 60, 100, 200, 1149, 200000, 500000};
enum { S12, S20, S40, S60, S100, S200, S1149, S200000, S500000 };

static void precondition_failed(const char *why)
{
    say(": precondition failed: ");
    (void)!write(1, why, strlen(why));
    (void)!write(1, "\n", 1);
    _exit(4);
}

/* Freeing the same block twice, with no allocation in between. */
static void double_free(void)
{
    void *keep = malloc(sz[S20]);
    char *p = malloc(sz[S20]);
    free(p);
    CORRUPTING(free(p));
    free(keep);
}

/* Freeing twice the block in slot 0 of a group of the smallest class (no
 * slack: the block sits at the start of its slot), while another block
 * keeps the group, so that the freed header still leads to the group's own
 * header and descriptor. */
static void double_free_first(void)
{
    char *p = malloc(sz[S12]);
    void *keep = malloc(sz[S12]);
    if (p[-1] || p[-2] || (p[-3] & 31))
        precondition_failed("not the first slot of its group");
    free(p);
    CORRUPTING(free(p));
    free(keep);
}

/* Freeing a block twice when a use after free has put the block's own
 * slot header back in front of it: the header is consistent with its group
 * again, and only the descriptor's record of the free slots tells. */
static void double_free_restored(void)
{
    void *keep = malloc(sz[S20]);
    char *p = malloc(sz[S20]);
    char header[4];
    memcpy(header, p - 4, 4);
    free(p);
    memcpy(p - 4, header, 4);
    CORRUPTING(free(p));
    free(keep);
}

/* Freeing a large (individually mapped) block twice. */
static void double_free_large(void)
{
    char *p = malloc(sz[S500000]);
    free(p);
    CORRUPTING(free(p));
}

/* Freeing a block again after its slot was handed out anew: the stale
 * pointer no longer carries a slot header (the new block sits one unit
 * further into the slot). */
static void double_free_reused(void)
{
    void *keep = malloc(sz[S1149]);
    char *p = malloc(sz[S1149]);
    free(p);
    char *q = malloc(sz[S1149]);
    if (q == p)
        precondition_failed("the slot was reused at the same place");
    CORRUPTING(free(p));
    free(q);
    free(keep);
}

/* realloc of a block already freed. */
static void realloc_freed(void)
{
    void *keep = malloc(sz[S60]);
    char *p = malloc(sz[S60]);
    free(p);
    CORRUPTING(p = realloc(p, 30));
    free(p);
    free(keep);
}

/* A pointer into the middle of a live block. */
static void foreign_interior(void)
{
    char *p = malloc(sz[S200]);
    memset(p, 0, sz[S200]);
    CORRUPTING(free(p + 64));
}

/* A pointer that is not 16-byte aligned. */
static void foreign_misaligned(void)
{
    char *p = malloc(sz[S200]);
    CORRUPTING(free(p + 4));
}

/* A pointer into the stack. */
static void foreign_stack(void)
{
    _Alignas(16) char buf[64];
    memset(buf, 0, sizeof buf);
    CORRUPTING(free(buf + 32));
}

/* A block forged with a consistent slot header, group header and group
 * descriptor, but outside the allocator's descriptor areas: the check
 * value at the start of the descriptor's 4096-byte area does not match. */
static _Alignas(4096) unsigned char forged_area[4096];
static _Alignas(16) unsigned char forged_group[64];

static void put32(unsigned char *p, uint32_t v)
{
    p[0] = v >> 24, p[1] = v >> 16, p[2] = v >> 8, p[3] = v;
}

static void forged(void)
{
    free(malloc(10)); /* the allocator has drawn its check value */
    unsigned char *d = forged_area + 16;              /* first descriptor place */
    put32(d + 8, (uint32_t)(uintptr_t)forged_group);  /* group */
    d[20] = 1 << 3;                                   /* last index 1, class 0 */
    put32(forged_group, (uint32_t)(uintptr_t)d);
    put32(forged_area + 12, 170);
    /* Slot 1 at storage + 16: offset 1 unit, index 1, reserved count 0. */
    unsigned char *p = forged_group + 32;
    p[-4] = 0, p[-3] = 1, p[-2] = 0, p[-1] = 1;
    CORRUPTING(free(p));
}

/* One byte written past the requested size, caught by free. */
static void overrun_free(void)
{
    char *p = malloc(sz[S20]);
    memset(p, 1, sz[S20] + 1);
    CORRUPTING(free(p));
}

/* A block that fills its slot exactly (no reserved bytes): the byte past
 * it is the check byte in front of the next slot, caught by free. */
static void overrun_exact(void)
{
    char *p = malloc(sz[S12]);
    char *next = malloc(sz[S12]);
    memset(p, 1, sz[S12] + 1);
    CORRUPTING(free(p));
    free(next);
}

/* One byte written past the request of a large block, caught by free. */
static void overrun_large(void)
{
    char *p = malloc(sz[S200000]);
    p[sz[S200000]] = 1;
    CORRUPTING(free(p));
}

/* One byte written past the requested size, caught by realloc. */
static void overrun_realloc(void)
{
    char *p = malloc(sz[S100]);
    memset(p, 1, sz[S100] + 1);
    CORRUPTING(p = realloc(p, 50));
    free(p);
}

/* One byte written past the requested size, caught by
 * malloc_usable_size. */
static void overrun_usable(void)
{
    char *p = malloc(sz[S40]);
    memset(p, 1, sz[S40] + 1);
    CORRUPTING(malloc_usable_size(p));
}

/* A write just before a block, into its slot header, caught by free.  The
 * write sets the slot index past the group's last slot.  (A change of the
 * offset field by one unit is not always detectable: it can name a
 * legitimate position inside a neighbouring group's slot, as it does for
 * the loader's donated groups in a dynamic program.) */
static void underrun(void)
{
    void *keep = malloc(sz[S60]);
    char *p = malloc(sz[S60]);
    p[-3] |= 0x1f;
    CORRUPTING(free(p));
    free(keep);
}

/* How the allocator stops the program.  STORE: its checks find the damage
 * and it stores to address 0.  READ: the damaged header names a group
 * header in memory that is not mapped or holds no descriptor, and the
 * allocator faults reading it: still inside the call, but at whatever
 * address the damage gives. */
enum stop { STORE, READ };

static const struct { const char *name; void (*run)(void); enum stop stop; } cases[] = {
    {"double_free", double_free, STORE},
    {"double_free_first", double_free_first, STORE},
    {"double_free_restored", double_free_restored, STORE},
    {"double_free_large", double_free_large, READ},
    {"double_free_reused", double_free_reused, STORE},
    {"realloc_freed", realloc_freed, STORE},
    {"foreign_interior", foreign_interior, READ},
    {"foreign_misaligned", foreign_misaligned, STORE},
    {"foreign_stack", foreign_stack, READ},
    {"forged", forged, STORE},
    {"overrun_free", overrun_free, STORE},
    {"overrun_exact", overrun_exact, STORE},
    {"overrun_large", overrun_large, STORE},
    {"overrun_realloc", overrun_realloc, STORE},
    {"overrun_usable", overrun_usable, STORE},
    {"underrun", underrun, STORE},
};

int main(int argc, char **argv)
{
    unsigned n = sizeof cases / sizeof *cases;
    if (argc < 2) {
        for (unsigned i = 0; i < n; i++) {
            (void)!write(1, cases[i].name, strlen(cases[i].name));
            (void)!write(1, "\n", 1);
        }
        return 0;
    }
    for (unsigned i = 0; i < n; i++) {
        if (strcmp(argv[1], cases[i].name))
            continue;
        current = cases[i].name;
        any_fault = cases[i].stop == READ;
        struct kernel_action sa = {on_fault, KERNEL_SA_SIGINFO | KERNEL_SA_RESETHAND, 0, {0, 0}};
        if (syscall(SYS_rt_sigaction, 11, &sa, 0, 8))
            return 5;
        atexit(not_run);
        cases[i].run();
        return 0;
    }
    (void)!write(2, "no such case\n", 13);
    return 2;
}
