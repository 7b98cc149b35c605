// Table addresses for the leaf functions of the mathematics subsystem.
#pragma once

#include "mathlib/internal.h"

namespace vela __attribute__((visibility("hidden"))) {

// The addresses of two hidden objects.  Position-independent code would
// set up the GOT pointer for them, which costs a leaf function a stack
// frame to keep the pointer's register and the link register; here the
// program counter is taken into a scratch register (bcl to the next
// instruction) and the link register put back at once.  Elsewhere they are
// plain absolute addresses.
template <class A, class B>
__attribute__((always_inline)) inline void local_addresses(const A &a, const B &b, const A **pa, const B **pb)
{
#ifdef __PIC__
    uintptr_t lr;
    __asm__("mflr %2\n\tbcl 20,31,1f\n1:\tmflr %0\n\tmtlr %2\n\t"
            "addis %1,%0,%4-1b@ha\n\taddis %0,%0,%3-1b@ha\n\t"
            "addi %1,%1,%4-1b@l\n\taddi %0,%0,%3-1b@l"
            : "=&b"(*pa), "=&b"(*pb), "=&r"(lr)
            : "s"(&a), "s"(&b));
#else
    *pa = constants(&a);
    *pb = &b;
#endif
}

// The same for three objects.
template <class A, class B, class C>
__attribute__((always_inline)) inline void local_addresses(const A &a, const B &b, const C &c, const A **pa,
                                                           const B **pb, const C **pc)
{
#ifdef __PIC__
    uintptr_t lr;
    __asm__("mflr %3\n\tbcl 20,31,1f\n1:\tmflr %0\n\tmtlr %3\n\t"
            "addis %1,%0,%5-1b@ha\n\taddis %2,%0,%6-1b@ha\n\taddis %0,%0,%4-1b@ha\n\t"
            "addi %1,%1,%5-1b@l\n\taddi %2,%2,%6-1b@l\n\taddi %0,%0,%4-1b@l"
            : "=&b"(*pa), "=&b"(*pb), "=&b"(*pc), "=&r"(lr)
            : "s"(&a), "s"(&b), "s"(&c));
#else
    *pa = constants(&a);
    *pb = &b;
    *pc = &c;
#endif
}

} // namespace vela
