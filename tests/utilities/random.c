/* rand, rand_r and random: the exact sequences this library defines
 * (computed independently from the generators' definitions, not by this
 * library), with caller state arrays of every degree, reinstalled with
 * setstate in the middle of a sequence.  The peer seeds its generators
 * differently, so these are not compared with it; the 48-bit family is
 * (rand48.c).
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <stdlib.h>

static struct {
    size_t bytes;
    unsigned seed;
    long first[4];
    long thousandth; /* 0: not checked */
} cases[] = {
    {8, 42, {0x4a890e1b, 0x42896bb8, 0x3ba51d91, 0x6375f4f6}, 0},
    {32, 42, {0x41e9d785, 0x457686de, 0x1b7ed31d, 0x4b114b80}, 0x6b70d21},
    {64, 42, {0x7ab98718, 0x426ef441, 0x459fc40f, 0x4f15cb8d}, 0x1c0fe338},
    {128, 42, {0x41e9d785, 0x457686de, 0x1b7ed31d, 0x4b114b80}, 0x1a1abb56},
    {256, 42, {0x7ab98718, 0x426ef441, 0x459fc40f, 0x4f15cb8d}, 0x79fd61d8},
    /* sizes between the steps take the smaller degree */
    {255, 42, {0x41e9d785, 0x457686de, 0x1b7ed31d, 0x4b114b80}, 0x1a1abb56},
    {1000, 42, {0x7ab98718, 0x426ef441, 0x459fc40f, 0x4f15cb8d}, 0x79fd61d8},
};

static unsigned int states[7][1000 / 4];
static unsigned int other[64];

int main(void)
{
    /* Never seeded: rand starts at 0, as after srand(1); random as after srandom(1). */
    CHECK_INT(rand(), 0);
    CHECK_INT(rand(), 740882966);
    CHECK_INT(rand(), 1616430695);
    srand(1);
    CHECK_INT(rand(), 0);
    srand(5);
    CHECK_INT(rand(), 816048218);
    CHECK_INT(rand(), 2095590234);
    static const long unseeded[] = {0xfaa92ab, 0x7890f3e9, 0x7659a9fd, 0x5cf05267};
    for (int i = 0; i < 4; i++)
        CHECK_INT(random(), unseeded[i]);
    srandom(1);
    CHECK_INT(random(), unseeded[0]);

    unsigned seed = 1;
    CHECK_INT(rand_r(&seed), 1993684161);
    CHECK_INT(rand_r(&seed), 1388323688);
    CHECK_INT(rand_r(&seed), 65314989);

    char tiny[8];
    CHECK(initstate(1, tiny, 7) == NULL);

    for (unsigned c = 0; c < sizeof cases / sizeof *cases; c++) {
        CASE_AT(c);
        char *prev = initstate(cases[c].seed, (char *)states[c], cases[c].bytes);
        CHECK(prev != NULL);
        for (int i = 0; i < 4; i++)
            CHECK_INT(random(), cases[c].first[i]);
        /* Interrupt the sequence with another array, then come back. */
        for (int i = 4; i < 500; i++)
            random();
        char *mine = initstate(7, (char *)other, sizeof other);
        CHECK(mine == (char *)states[c]);
        random();
        CHECK(setstate(mine) == (char *)other);
        long r = 0;
        for (int i = 500; i < 1000; i++)
            r = random();
        if (cases[c].thousandth)
            CHECK_INT(r, cases[c].thousandth);
        /* srandom re-seeds the array in use */
        srandom(cases[c].seed);
        CHECK_INT(random(), cases[c].first[0]);
    }
    return check_done();
}
