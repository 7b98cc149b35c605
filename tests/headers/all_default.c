/* Every public header together in C11 with _DEFAULT_SOURCE and
 * _LARGEFILE64_SOURCE: the BSD names and the *64 aliases. */
// vela-test: cflags=-U_GNU_SOURCE -D_DEFAULT_SOURCE -D_LARGEFILE64_SOURCE -std=c11 -Wextra -Werror
#include "all_headers.h"
#include "namespace.h"

int main(void)
{
	struct stat64 st;
	off64_t off = 0;
	(void)st;
	(void)off;
	return 0;
}
