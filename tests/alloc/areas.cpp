/* Descriptor areas when the program break cannot be used: a page mapped
 * just above the break makes the kernel refuse to move it, so the first
 * area comes from a fresh two-page mapping (an inaccessible guard page,
 * then the area) and later ones from reservations of 4, 8, ... pages made
 * accessible one page at a time.  Every area begins with the same check
 * value and the count 170, and the break is never moved.  White-box
 * (heapview.h), run by areas.sh. */
#include "check.h"
#include "heapview.h"
#include <errno.h>
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

using vela::heap::Area;
using vela::heap::kAreaBytes;

#define BLOCKS 400

static void *blocks[BLOCKS];
static char maps[65536];

/* (The string functions may not exist yet: parsed by hand.) */
static unsigned long hex(char **s)
{
    unsigned long v = 0;
    for (;; ++*s) {
        char c = **s;
        if (c >= '0' && c <= '9')
            v = v * 16 + (unsigned long)(c - '0');
        else if (c >= 'a' && c <= 'f')
            v = v * 16 + (unsigned long)(c - 'a' + 10);
        else
            return v;
    }
}

/* The protection of the mapping holding addr, from /proc/self/maps:
 * "rw", "--" and so on, or "" when no mapping holds it. */
static const char *protection_at(uintptr_t addr)
{
    static char prot[3];
    prot[0] = 0;
    for (char *line = maps; *line;) {
        char *end = line;
        while (*end && *end != '\n')
            end++;
        unsigned long lo = hex(&line);
        line++;
        unsigned long hi = hex(&line);
        if (addr >= lo && addr < hi) {
            prot[0] = line[1] == 'r' ? 'r' : '-';
            prot[1] = line[2] == 'w' ? 'w' : '-';
            prot[2] = 0;
            return prot;
        }
        if (!*end)
            break;
        line = end + 1;
    }
    return prot;
}

static void read_maps(void)
{
    long fd = syscall(SYS_open, "/proc/self/maps", 0);
    if (fd < 0)
        SKIP("/proc/self/maps cannot be read");
    size_t got = 0;
    long r;
    while (got < sizeof maps - 1 && (r = read((int)fd, maps + got, sizeof maps - 1 - got)) > 0)
        got += (size_t)r;
    maps[got] = 0;
    close((int)fd);
}

int main()
{
    uintptr_t brk0 = (uintptr_t)syscall(SYS_brk, 0);
    uintptr_t above = (brk0 + 4095) & ~(uintptr_t)4095;
    long m = syscall(SYS_mmap, above, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED,
                     -1, 0);
    CHECK_UINT((uintptr_t)m, above);

    for (int i = 0; i < BLOCKS; i++) {
        blocks[i] = malloc(131052);
        CASE_AT(i);
        CHECK(blocks[i] != NULL);
    }
    CASE_AT(-1);
    CHECK_UINT((uintptr_t)syscall(SYS_brk, 0), brk0);

    read_maps();
    const Area *first = area_of(blocks[0]);
    uint64_t check = first->check;
    CHECK(check != 0);
    CHECK_STR(protection_at((uintptr_t)first), "rw");
    CHECK_STR(protection_at((uintptr_t)first - kAreaBytes), "--");
    unsigned areas = 1;
    const Area *prev = first;
    for (int i = 1; i < BLOCKS; i++) {
        const Area *area = area_of(blocks[i]);
        if (area == prev)
            continue;
        CASE_AT(i);
        areas++;
        CHECK_UINT(area->check, check);
        CHECK_INT(area->places, vela::heap::kAreaPlaces);
        CHECK_STR(protection_at((uintptr_t)area), "rw");
        /* The previous area's chain link names this one. */
        CHECK_PTR(prev->next, area);
        prev = area;
    }
    CASE_AT(-1);
    /* 400 descriptors fill three areas: one from the two-page mapping and
     * two from the four-page reservation, whose last page is untouched. */
    CHECK_UINT(areas, 3);
    CHECK_STR(protection_at((uintptr_t)prev + kAreaBytes), "--");
    for (int i = 0; i < BLOCKS; i++)
        free(blocks[i]);
    return check_done();
}
