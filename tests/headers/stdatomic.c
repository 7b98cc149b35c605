/* <stdatomic.h> is the compiler's; it works with this library's headers
 * and the processor's 32-bit atomics. */
// vela-test: cflags=-std=c11
#include <stdatomic.h>
#include <stdint.h>
#include "check.h"

int main(void)
{
	atomic_int n = ATOMIC_VAR_INIT(40);
	atomic_flag f = ATOMIC_FLAG_INIT;
	int expected = 41;
	atomic_fetch_add(&n, 1);
	CHECK(atomic_compare_exchange_strong(&n, &expected, 42));
	CHECK_INT(atomic_load(&n), 42);
	CHECK(!atomic_flag_test_and_set(&f));
	CHECK(atomic_flag_test_and_set(&f));
	CHECK(atomic_is_lock_free(&n));
	return check_done();
}
