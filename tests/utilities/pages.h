/* Test helper: memory right against an inaccessible page.
 *
 * guarded_end(&len) maps two pages, makes the second PROT_NONE and returns
 * the address just past the first one; an object placed so that it ends
 * there has no readable byte after it, and any read past its end faults.
 * Uses the raw system calls so that it needs nothing but syscall(). */
#ifndef VELA_TEST_PAGES_H
#define VELA_TEST_PAGES_H

#include <sys/syscall.h>
#include <unistd.h>

#define PAGES_PROT_NONE 0
#define PAGES_PROT_RW 3
#define PAGES_MAP_PRIVATE_ANON 0x22

static unsigned long pages_size = 4096;

static unsigned char *guarded_end(void)
{
    long p = syscall(SYS_mmap, 0L, 2 * pages_size, PAGES_PROT_RW, PAGES_MAP_PRIVATE_ANON, -1L, 0L);
    if (p == -1)
        return 0;
    if (syscall(SYS_mprotect, p + pages_size, pages_size, PAGES_PROT_NONE) != 0)
        return 0;
    return (unsigned char *)p + pages_size;
}

#endif
