/* qsort of 10,000 random ints. */
#include <stdlib.h>

static int cmp(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    /* The result is -1, 0 or 1; x - y could overflow for ints of opposite sign. */
    return (x > y) - (x < y);
}

int main(void)
{
    static int a[10000];
    unsigned s = 12345;
    /* The shift by one keeps each value within 0 to INT_MAX. */
    for (int i = 0; i < 10000; i++)
        a[i] = (int)((s = s * 1103515245u + 12345u) >> 1);
    qsort(a, 10000, sizeof *a, cmp);
    for (int i = 1; i < 10000; i++)
        if (a[i - 1] > a[i])
            return 1;
    return 0;
}
