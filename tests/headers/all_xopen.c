/* Every public header together in C11 with _XOPEN_SOURCE=700. */
// vela-test: cflags=-U_GNU_SOURCE -D_XOPEN_SOURCE=700 -std=c11 -Wextra -Werror
#include "all_headers.h"
#include "namespace.h"

int main(void)
{
	return 0;
}
