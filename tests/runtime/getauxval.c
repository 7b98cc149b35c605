/* getauxval, against the peer: the page size and ids as the kernel gave
 * them, the random bytes' address inside the process, and 0 with ENOENT
 * for a key the kernel did not give (and for AT_NULL, the vector's end).
 * vela-test: diff */
#include <errno.h>
#include <stdio.h>
#include <sys/auxv.h>
#include <unistd.h>

int main(void)
{
    printf("pagesz %lu\n", getauxval(AT_PAGESZ));
    printf("uid matches %d\n", getauxval(AT_UID) == (unsigned long)getuid());
    printf("egid matches %d\n", getauxval(AT_EGID) == (unsigned long)getegid());
    printf("random set %d\n", getauxval(AT_RANDOM) != 0);
    printf("entry set %d\n", getauxval(AT_ENTRY) != 0);
    static const unsigned long absent[] = {AT_NULL, 9999, 0x7fffffff};
    for (unsigned i = 0; i < sizeof absent / sizeof absent[0]; i++) {
        errno = 0;
        unsigned long v = getauxval(absent[i]);
        printf("key %lu: %lu errno %s\n", absent[i], v, errno == ENOENT ? "ENOENT" : "other");
    }
    return 0;
}
