/* 100,000 bsearch lookups in 10,000 sorted ints (half of them absent). */
#include <stdlib.h>

static int cmp(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    /* Unlike x - y, this cannot overflow. */
    return (x > y) - (x < y);
}

int main(void)
{
    static int a[10000];
    for (int i = 0; i < 10000; i++)
        a[i] = 2 * i;
    int found = 0;
    for (int i = 0; i < 100000; i++) {
        /* 7 and 20000 share no factor, so the keys run through 0 to 19999 five times; the even
           ones are present, giving 50000 hits. */
        int k = (i * 7) % 20000;
        found += bsearch(&k, a, 10000, sizeof *a, cmp) != NULL;
    }
    return found != 50000;
}
