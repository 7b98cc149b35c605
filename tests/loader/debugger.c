/* A debugger sees the libraries the loader maps: under qemu-ppc -g, gdb's
 * "info sharedlibrary" lists the program's library (read through the
 * debugger record and the link-map fields of the module records), and a
 * breakpoint in a library function is hit.  Driven by debugger.py.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/value.c:libvalue.so:-g
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -lvalue
 * vela-test: driver=debugger.py
 */
int value(void);

int main(void)
{
    return value() == 1 ? 0 : 1;
}
