/* Every public header together in strict ISO C99 with no feature-test
 * macro: only the ISO names are visible. */
// vela-test: cflags=-U_GNU_SOURCE -std=c99 -pedantic -Wextra -Werror
#include "all_headers.h"
#include "namespace.h"

int main(void)
{
	return 0;
}
