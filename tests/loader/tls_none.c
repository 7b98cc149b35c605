/* A program without TLS, and no library with TLS, keeps the built-in
 * initial area inside the library's own data for its initial thread.
 *
 * vela-test: dynamic-only
 */
#include "check.h"
#include <errno.h>
#include <stdint.h>

void *pthread_self(void);
extern char **__environ;

int main(void)
{
    char *td = pthread_self();
    char *libc_data = (char *)&__environ;
    CHECK(td - libc_data < 0x10000 && libc_data - td < 0x10000);
    errno = 5;
    CHECK_INT(*(int *)(td + 20), 5);
    return check_done();
}
