// Raw system calls on 32-bit PowerPC Linux.
//
// The number goes in r0, the arguments in r3 to r8, and `sc` enters the
// kernel.  On failure the kernel sets the summary-overflow bit of cr0 and
// leaves a positive error number in r3; the sequence negates it, so the
// result is always a value or a negative error number.  The kernel may
// change r0, r4-r12, cr0, ctr and xer.
#pragma once

namespace vela __attribute__((visibility("hidden"))) {

#define VELA_SC_CLOBBERS "memory", "cr0", "ctr", "xer", "r9", "r10", "r11", "r12"
#define VELA_SC "sc\n\tbns+ 1f\n\tneg 3, 3\n1:"

inline long raw_syscall(long n, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0,
                        long f = 0)
{
    register long r0 __asm__("r0") = n;
    register long r3 __asm__("r3") = a;
    register long r4 __asm__("r4") = b;
    register long r5 __asm__("r5") = c;
    register long r6 __asm__("r6") = d;
    register long r7 __asm__("r7") = e;
    register long r8 __asm__("r8") = f;
    __asm__ __volatile__(VELA_SC
                         : "+r"(r0), "+r"(r3), "+r"(r4), "+r"(r5), "+r"(r6), "+r"(r7), "+r"(r8)
                         :
                         : VELA_SC_CLOBBERS);
    return r3;
}

// Installs the thread pointer.  Cannot fail on this processor.
inline void set_thread_pointer(void *tp)
{
    __asm__ __volatile__("mr 2, %0" : : "r"(tp) : "r2", "memory");
}

inline char *thread_pointer()
{
    char *tp;
    __asm__("mr %0, 2" : "=r"(tp));
    return tp;
}

} // namespace vela
