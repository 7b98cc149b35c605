/* A library's .bss that shares a page with the end of its file-backed
 * data reads as zero (the loader zeroes the rest of that page and maps
 * anonymous pages beyond it).
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/bss.c:libbss.so:-g
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -lbss
 */
#include "check.h"
#include <stdint.h>

char *bss_start(void);
extern int data_words[300];

int main(void)
{
    char *p = bss_start();
    CHECK_INT(data_words[2], 3);
    /* The fixture is laid out so that the point is tested at all. */
    CHECK((uintptr_t)p % 4096 != 0);
    int nonzero = 0;
    for (int i = 0; i < 2500; i++)
        nonzero += p[i] != 0;
    CHECK_INT(nonzero, 0);
    return check_done();
}
