/* Program entry.  The kernel (or the loader) enters _start with the stack
 * pointer at argc, followed by argv, the environment and the auxiliary
 * vector.  _start makes a terminating stack frame, aligned to 16 bytes,
 * and passes the original stack pointer to _start_c.  This file is built
 * three times: crt1.o for position-dependent programs, Scrt1.o for PIE
 * linked dynamically, and rcrt1.o (VELA_STATIC_PIE) for static PIE, which
 * first applies its own relocations: no loader runs for it. */

int main();
__attribute__((noreturn)) void __libc_start_main(int (*)(), int, char **, void (*)(void),
                                                 void (*)(void), void (*)(void));

__asm__(
    ".text\n"
    ".global _start\n"
    ".type _start, @function\n"
    "_start:\n"
    "	mr 3, 1\n"
    "	clrrwi 1, 1, 4\n"
    "	li 0, 0\n"
    "	stwu 1, -16(1)\n"
    "	mtlr 0\n"
    "	stw 0, 0(1)\n"
    "	bl _start_c\n"
    ".size _start, . - _start\n");

#ifdef VELA_STATIC_PIE
#include <elf.h>

/* The run-time addresses of the ELF header (the load address: a PIE is
 * linked at 0) and of the dynamic section, found PC-relatively: until the
 * relocations are applied no GOT entry holds a usable address. */
__asm__(
    ".text\n"
    ".hidden _DYNAMIC\n"
    ".type self_addresses, @function\n"
    "self_addresses:\n"
    "	mflr 0\n"
    "	bl 1f\n"
    "	.long __ehdr_start - .\n"
    "	.long _DYNAMIC - . + 4\n"
    "1:	mflr 5\n"
    "	mtlr 0\n"
    "	lwz 6, 0(5)\n"
    "	add 6, 6, 5\n"
    "	stw 6, 0(3)\n"
    "	lwz 6, 4(5)\n"
    "	add 6, 6, 5\n"
    "	stw 6, 0(4)\n"
    "	blr\n"
    ".size self_addresses, . - self_addresses\n");
__attribute__((visibility("hidden"))) void self_addresses(Elf32_Addr *base, Elf32_Dyn **dynamic);

/* A failed start: nothing of the program can run.  The address goes
 * through an empty asm so that the store is not seen to be to null. */
__attribute__((noreturn)) static void start_failed(void)
{
    volatile int *zero = 0;
    __asm__ __volatile__("" : "+r"(zero));
    *zero = 0;
    __builtin_trap();
}

/* Applies the relocations a static PIE can hold: the linker resolved every
 * symbol, so only R_PPC_RELATIVE (in the RELA and PLT tables) and packed
 * relative relocations (RELR) remain; any other type means the program
 * was not linked as one, and it is stopped.  Written with no global data,
 * no switch table and no call, since nothing is relocated while it runs. */
__attribute__((noinline)) static void relocate_self(Elf32_Addr base, const Elf32_Dyn *d)
{
    const Elf32_Rela *tables[2] = {0, 0};
    Elf32_Word sizes[2] = {0, 0};
    const Elf32_Relr *relr = 0;
    Elf32_Word relr_size = 0;
    for (; d->d_tag != DT_NULL; d++) {
        if (d->d_tag == DT_RELA)
            tables[0] = (const Elf32_Rela *)(base + d->d_un.d_ptr);
        else if (d->d_tag == DT_RELASZ)
            sizes[0] = d->d_un.d_val;
        else if (d->d_tag == DT_JMPREL)
            tables[1] = (const Elf32_Rela *)(base + d->d_un.d_ptr);
        else if (d->d_tag == DT_PLTRELSZ)
            sizes[1] = d->d_un.d_val;
        else if (d->d_tag == DT_RELR)
            relr = (const Elf32_Relr *)(base + d->d_un.d_ptr);
        else if (d->d_tag == DT_RELRSZ)
            relr_size = d->d_un.d_val;
    }
    for (int t = 0; t < 2; t++) {
        const Elf32_Rela *r = tables[t];
        for (Elf32_Word n = sizes[t] / sizeof *r; n--; r++) {
            if (ELF32_R_TYPE(r->r_info) == R_PPC_NONE)
                continue;
            if (ELF32_R_TYPE(r->r_info) != R_PPC_RELATIVE)
                start_failed();
            *(Elf32_Addr *)(base + r->r_offset) = base + r->r_addend;
        }
    }
    /* RELR: an even entry is the address of a word to relocate; an odd one
     * is a bitmap of the 31 words after the last address. */
    Elf32_Addr *where = 0;
    for (Elf32_Word n = relr_size / sizeof *relr; n--; relr++) {
        Elf32_Relr e = *relr;
        if (!(e & 1)) {
            where = (Elf32_Addr *)(base + e);
            *where++ += base;
            continue;
        }
        for (Elf32_Addr *w = where; e >>= 1; w++)
            if (e & 1)
                *w += base;
        where += 31;
    }
}
#endif

/* Reached only once the program's addresses are right: kept out of line so
 * that no address taken here (main's) can be read before that. */
__attribute__((noinline, noreturn)) static void start_program(long *p)
{
    int argc = (int)p[0];
    char **argv = (char **)(p + 1);
    __libc_start_main(main, argc, argv, 0, 0, 0);
}

__attribute__((used, visibility("hidden"), noreturn)) void _start_c(long *p)
{
#ifdef VELA_STATIC_PIE
    Elf32_Addr base;
    Elf32_Dyn *dynamic;
    self_addresses(&base, &dynamic);
    relocate_self(base, dynamic);
    __asm__ __volatile__("" ::: "memory");
#endif
    start_program(p);
}
