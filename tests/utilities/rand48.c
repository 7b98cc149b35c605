/* The 48-bit generators bit for bit against the peer: the unseeded state,
 * srand48, seed48 (and the previous value it returns), lcong48's multiplier
 * and addend applying to the caller-array forms too, until seed48 restores
 * the standard ones.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void show(const char *what)
{
    unsigned short x[3] = {0x1234, 0xABCD, 0x5678};
    printf("%s: lrand48 %ld mrand48 %ld drand48 %a\n", what, lrand48(), mrand48(), drand48());
    printf("  erand48 %a nrand48 %ld jrand48 %ld x %04x %04x %04x\n", erand48(x), nrand48(x), jrand48(x), x[0],
           x[1], x[2]);
}

int main(void)
{
    show("unseeded");
    srand48(0);
    show("srand48(0)");
    srand48(-123456789L);
    show("srand48(-123456789)");
    unsigned short s[3] = {0xFFFF, 0xFFFF, 0xFFFF};
    unsigned short *prev = seed48(s);
    printf("seed48 previous %04x %04x %04x\n", prev[0], prev[1], prev[2]);
    show("seed48(ffff...)");
    unsigned short p[7] = {1, 2, 3, 0x1111, 0x2222, 0x3333, 0x77};
    lcong48(p);
    show("lcong48");
    prev = seed48(s);
    printf("seed48 previous %04x %04x %04x\n", prev[0], prev[1], prev[2]);
    show("seed48 after lcong48");
    /* drand48 stays below 1: X all ones is the largest value. */
    unsigned short top[3] = {0xFFFF, 0xFFFF, 0xFFFF};
    unsigned short id[7] = {0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0, 0};
    lcong48(id);
    printf("largest erand48 %a\n", erand48(top));
    srand48(7);
    double sum = 0;
    for (int i = 0; i < 100000; i++)
        sum += drand48();
    printf("sum of 100000 drand48 %a, then lrand48 %ld\n", sum, lrand48());
    return 0;
}
