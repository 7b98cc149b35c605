/* exit runs 33 atexit handlers last-registered first, across the boundary
 * of the first 32-entry block; a handler registered by a running handler
 * runs next.  Each handler writes its number; the run is compared with
 * atexit.out. */
// vela-test: expect-stdout=atexit.out
// vela-test: diff
#include <stdlib.h>
#include <unistd.h>

static int next_id;
static char ids[40];

static void say(int id)
{
    char b[4] = {(char)('0' + id / 10), (char)('0' + id % 10), ' ', 0};
    (void)!write(1, b, 3);
}

#define H(n) static void h##n(void) { say(n); }
H(0) H(1) H(2) H(3) H(4) H(5) H(6) H(7) H(8) H(9) H(10) H(11) H(12) H(13) H(14) H(15) H(16)
H(17) H(18) H(19) H(20) H(21) H(22) H(23) H(24) H(25) H(26) H(27) H(28) H(29) H(30) H(31) H(32)

static void late(void) { say(99); (void)!write(1, "\n", 1); }
static void registers_late(void) { say(50); atexit(late); }

static void (*const table[])(void) = {
    h0, h1, h2, h3, h4, h5, h6, h7, h8, h9, h10, h11, h12, h13, h14, h15, h16,
    h17, h18, h19, h20, h21, h22, h23, h24, h25, h26, h27, h28, h29, h30, h31, h32,
};

int main(void)
{
    unsigned i;
    (void)ids; (void)next_id;
    atexit(registers_late);   /* runs last of all but the one it adds */
    for (i = 0; i < sizeof table / sizeof table[0]; i++)
        if (atexit(table[i]))
            return 1;
    return 0;
}
