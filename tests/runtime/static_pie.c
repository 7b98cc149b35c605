/* A static PIE relocates itself before start-up (rcrt1.o): pointers in
 * its data, a function pointer, constructors and destructors, its TLS
 * image and the library's own data all hold run-time addresses.  qemu
 * loads such a program away from 0, so unrelocated pointers would be wrong.
 *
 * vela-test: static-only
 * vela-test: ldflags=-static-pie
 * vela-test: expect-stdout=static_pie.out
 */
#include <elf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

extern const Elf32_Ehdr __ehdr_start;
extern char **environ;
static const char *const names[] = {"alpha", "beta", "gamma"};
static __thread int counter = 40;
static __thread char tls_text[8] = "tls";
static int (*volatile print)(const char *, ...) = printf;
static int constructed;

__attribute__((constructor)) static void construct(void)
{
    constructed = 1;
}

static void at_end(void)
{
    puts("atexit handler ran");
}

__attribute__((destructor)) static void destruct(void)
{
    puts("destructor ran");
}

int main(int argc, char **argv)
{
    (void)argv;
    const Elf32_Ehdr *self = &__ehdr_start;
    if (self->e_type != ET_DYN || (uintptr_t)self == 0) {
        printf("not a PIE loaded away from 0: type %u at %p\n", (unsigned)self->e_type, (const void *)self);
        return 1;
    }
    /* The auxiliary vector follows the environment (not yet changed). */
    char **e = environ;
    while (*e)
        e++;
    const Elf32_Phdr *ph = 0;
    for (const Elf32_auxv_t *a = (const Elf32_auxv_t *)(e + 1); a->a_type != AT_NULL; a++)
        if (a->a_type == AT_PHDR)
            ph = (const Elf32_Phdr *)a->a_un.a_val;
    if ((const char *)ph != (const char *)self + self->e_phoff) {
        printf("AT_PHDR %p, expected the header's %p\n", (const void *)ph, (const void *)((const char *)self + self->e_phoff));
        return 1;
    }
    for (Elf32_Half i = 0; i < self->e_phnum; i++)
        if (ph[i].p_type == PT_INTERP)
            puts("has an interpreter");
    char *copy = malloc(32);
    strcpy(copy, names[argc % 3]);
    counter += 2;
    print("%s %s %d constructed=%d\n", copy, tls_text, counter, constructed);
    free(copy);
    atexit(at_end);
    return 0;
}
