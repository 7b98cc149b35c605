/* tsearch of 10,000 keys in a scattered order, then tfind of each. */
#include <search.h>
#include <stdlib.h>

static int cmp(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    return (x > y) - (x < y);
}

int main(void)
{
    static int keys[10000];
    void *root = NULL;
    for (int i = 0; i < 10000; i++) {
        keys[i] = (int)((unsigned)i * 2654435761u >> 8);
        tsearch(&keys[i], &root, cmp);
    }
    int found = 0;
    for (int i = 0; i < 10000; i++)
        found += tfind(&keys[i], &root, cmp) != NULL;
    return found != 10000;
}
