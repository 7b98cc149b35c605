/* A program that defines malloc and its family serves every module: a
 * library's calls and the C library's own calls of the public names (here
 * setenv's) reach the program's definitions.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/allocates.c:liballocates.so
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -lallocates
 */
#include "check.h"
#include <stdlib.h>

static char arena[1 << 16] __attribute__((aligned(16)));
static size_t used;
static int mallocs, frees;

void *malloc(size_t n)
{
    mallocs++;
    n = (n + 15) & ~(size_t)15;
    if (n > sizeof arena - used)
        return 0;
    used += n;
    return arena + used - n;
}
void free(void *p) { if (p) frees++; }
void *calloc(size_t a, size_t b) { return malloc(a * b); /* the arena is zero and never reused */ }
void *realloc(void *p, size_t n)
{
    char *q = malloc(n);
    if (q && p)
        memcpy(q, p, n); /* the arena outlasts any read past the old block */
    return q;
}

void *lib_allocate(size_t n);
void lib_release(void *p);

int main(void)
{
    int before = mallocs;
    char *p = lib_allocate(10);
    CHECK(p >= arena && p < arena + sizeof arena);
    CHECK_INT(mallocs, before + 1);
    lib_release(p);
    CHECK_INT(frees, 1);
    before = mallocs;
    CHECK_INT(setenv("VELA_INTERPOSE", "yes", 1), 0);
    CHECK(mallocs > before);
    CHECK_STR(getenv("VELA_INTERPOSE"), "yes");
    return check_done();
}
