/* A program whose TLS fits the built-in 184-byte area with 4-byte
 * alignment keeps that area: its variables start with their initial
 * values and the initial thread's descriptor stays in the library's data.
 *
 * vela-test: dynamic-only
 */
#include "check.h"
#include <stdint.h>

_Thread_local int small_tls = 3;
_Thread_local int small_zero[4];
void *pthread_self(void);
extern char **__environ;

int main(void)
{
    CHECK_INT(small_tls, 3);
    CHECK_INT(small_zero[0] | small_zero[1] | small_zero[2] | small_zero[3], 0);
    char *td = pthread_self();
    char *libc_data = (char *)&__environ;
    CHECK(td - libc_data < 0x10000 && libc_data - td < 0x10000);
    CHECK((char *)&small_tls > td && (char *)&small_tls < td + 184);
    small_tls = 4;
    CHECK_INT(small_tls, 4);
    return check_done();
}
