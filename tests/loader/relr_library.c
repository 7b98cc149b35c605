/* A library whose relative relocations are rewritten into a DT_RELR table
 * (the link editor cannot emit one for this processor) is relocated
 * correctly.  Driven by relr_library.py.
 *
 * vela-test: dynamic-only
 * vela-test: driver=relr_library.py
 */
int main(void) { return 0; }
