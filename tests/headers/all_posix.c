/* Every public header together in C99 with _POSIX_C_SOURCE=200809L. */
// vela-test: cflags=-U_GNU_SOURCE -D_POSIX_C_SOURCE=200809L -std=c99 -pedantic -Wextra -Werror
#include "all_headers.h"
#include "namespace.h"

int main(void)
{
	return 0;
}
