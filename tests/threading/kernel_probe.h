/* What the kernel under the tests supports of robust and priority-
 * inheriting futexes.  qemu-user answers set_robust_list/get_robust_list
 * with ENOSYS, and passes FUTEX_LOCK_PI to the host kernel, which writes
 * the owner's thread id into the guest's big-endian word in host byte
 * order: both are detected here, so that such cases skip with the reason. */
#ifndef KERNEL_PROBE_H
#define KERNEL_PROBE_H

#include <sys/syscall.h>

static long raw_syscall3(long n, long a, long b, long c)
{
    register long r0 __asm__("r0") = n;
    register long r3 __asm__("r3") = a;
    register long r4 __asm__("r4") = b;
    register long r5 __asm__("r5") = c;
    register long r6 __asm__("r6") = 0; /* no time-out for the futex calls */
    __asm__ __volatile__("sc\n\tbns+ 1f\n\tneg 3,3\n1:"
                         : "+r"(r0), "+r"(r3), "+r"(r4), "+r"(r5), "+r"(r6)
                         : : "memory", "cr0", "r7", "r8", "r9", "r10", "r11", "r12", "ctr", "xer");
    return r3;
}

static long raw_gettid(void) { return raw_syscall3(SYS_gettid, 0, 0, 0); }

/* 0 when the kernel keeps robust lists, else why not. */
static const char *robust_lists_missing(void)
{
    void *head;
    unsigned long len;
    if (raw_syscall3(SYS_get_robust_list, 0, (long)&head, (long)&len) < 0)
        return "the kernel has no robust futex lists (qemu-user answers get_robust_list with ENOSYS)";
    return 0;
}

/* 0 when FUTEX_LOCK_PI stores the owner's thread id as the program reads it. */
static const char *pi_owner_word_unreliable(void)
{
    volatile int word = 0;
    /* FUTEX_LOCK_PI | FUTEX_PRIVATE_FLAG, no time-out */
    long r = raw_syscall3(SYS_futex, (long)&word, 6 | 128, 0);
    if (r < 0)
        return "the kernel has no priority-inheriting futexes";
    if (word != raw_gettid())
        return "the kernel writes the owner word of a priority-inheriting futex byte-swapped (qemu-user)";
    raw_syscall3(SYS_futex, (long)&word, 7 | 128, 0);
    return 0;
}

#endif
