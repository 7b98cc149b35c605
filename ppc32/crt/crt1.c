/* Program entry.  The kernel (or the loader) enters _start with the stack
 * pointer at argc, followed by argv, the environment and the auxiliary
 * vector.  _start makes a terminating stack frame, aligned to 16 bytes,
 * and passes the original stack pointer to _start_c.  This file is built
 * twice: crt1.o for position-dependent programs, Scrt1.o for PIE. */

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

__attribute__((used, visibility("hidden"), noreturn)) void _start_c(long *p)
{
    int argc = (int)p[0];
    char **argv = (char **)(p + 1);
    __libc_start_main(main, argc, argv, 0, 0, 0);
}
