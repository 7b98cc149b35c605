/* A static program that allocates and writes a line: the allocator and the
 * stream layer without formatted output. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(void)
{
    char *p = malloc(32);
    if (!p)
        return 1;
    strcpy(p, "allocated");
    puts(p);
    free(p);
    return 0;
}
