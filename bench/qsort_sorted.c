/* qsort of 10,000 ints already in order. */
#include <stdlib.h>

static int cmp(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    return (x > y) - (x < y);
}

int main(void)
{
    static int a[10000];
    /* Each value equals its index, so the keys are distinct and cmp never returns 0 for two
       different elements. */
    for (int i = 0; i < 10000; i++)
        a[i] = i;
    qsort(a, 10000, sizeof *a, cmp);
    for (int i = 1; i < 10000; i++)
        if (a[i - 1] > a[i])
            return 1;
    return 0;
}
