/* Every public header together in gnu11 with _GNU_SOURCE, as g++ and most
 * Linux programs compile. */
// vela-test: cflags=-std=gnu11 -Wextra -Werror
#include "all_headers.h"
#include "namespace.h"

int main(void)
{
	return 0;
}
