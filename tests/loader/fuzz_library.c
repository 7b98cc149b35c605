/* The loader on corrupt copies of a library: fuzz_library.py corrupts its
 * headers, dynamic section and tables and runs this program against each
 * copy.  The loader must refuse a copy (status 127 and a message) or run
 * the program; it must never crash.  "main" marks that the loader is done:
 * what goes wrong after it is the corrupt library's own doing.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/fuzzed.c:libfuzzed.so:-nostartfiles -Wl,--hash-style=both
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -lfuzzed
 * vela-test: driver=fuzz_library.py
 */
#include <unistd.h>

int fz_value(void);

int main(void)
{
    (void)!write(1, "main\n", 5);
    char c[2] = {(char)('0' + fz_value()), '\n'};
    (void)!write(1, c, 2);
    return 0;
}
