/* A static hello world with printf: the text a program pays for the
 * formatted-output engine and the start-up. */
#include <stdio.h>

int main(void)
{
    printf("hello, %s %d\n", "world", 42);
    return 0;
}
