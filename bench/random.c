/* 1,000,000 calls of random() on the built-in state. */
#include <stdlib.h>

int main(void)
{
    srandom(42);
    unsigned long sum = 0;
    for (int i = 0; i < 1000000; i++)
        sum += (unsigned long)random();
    return sum == 0;
}
