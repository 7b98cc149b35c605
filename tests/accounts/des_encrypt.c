// setkey and encrypt against DES test vectors (the worked example of the
// standard's tutorials and entries of the NBS validation tables), each
// enciphered and deciphered back; before any setkey the key is all zeros.
// vela-test: cflags=-fno-builtin
#define _XOPEN_SOURCE 700
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static const struct {
    unsigned long long key, plain, cipher;
} vectors[] = {
    {0x133457799BBCDFF1ull, 0x0123456789ABCDEFull, 0x85E813540F0AB405ull},
    {0x0E329232EA6D0D73ull, 0x8787878787878787ull, 0x0000000000000000ull},
    {0x0101010101010101ull, 0x8000000000000000ull, 0x95F8A5E5DD31D900ull},
    {0x8001010101010101ull, 0x0000000000000000ull, 0x95A8D72813DAA94Dull},
    {0x0000000000000000ull, 0x4000000000000000ull, 0xDD7F121CA5015619ull},
    // The parity bits (the last of each byte) do not count: the first key
    // with all of them flipped.
    {0x133457799BBCDFF1ull ^ 0x0101010101010101ull, 0x0123456789ABCDEFull, 0x85E813540F0AB405ull},
};

static void spread(unsigned long long v, char *bits)
{
    for (int i = 0; i < 64; i++)
        bits[i] = (char)(v >> (63 - i) & 1) | (char)(i % 7 == 3 ? 0x10 : 0); // junk above the low bit
}

static unsigned long long gather(const char *bits)
{
    unsigned long long v = 0;
    for (int i = 0; i < 64; i++) {
        if (bits[i] != 0 && bits[i] != 1)
            return ~0ull;   // encrypt writes each bit as 0 or 1
        v = v << 1 | (unsigned long long)bits[i];
    }
    return v;
}

int main(void)
{
    int failures = 0;
    char key[64], block[64];

    // The first call, before any setkey: the all-zero key.
    spread(0x8000000000000000ull, block);
    encrypt(block, 0);
    if (gather(block) != 0x95F8A5E5DD31D900ull) {
        printf("encrypt before setkey: %016llx\n", gather(block));
        failures++;
    }

    for (size_t i = 0; i < sizeof vectors / sizeof vectors[0]; i++) {
        spread(vectors[i].key, key);
        setkey(key);
        spread(vectors[i].plain, block);
        encrypt(block, 0);
        unsigned long long c = gather(block);
        if (c != vectors[i].cipher) {
            printf("key %016llx plain %016llx: %016llx, expected %016llx\n", vectors[i].key, vectors[i].plain,
                   c, vectors[i].cipher);
            failures++;
        }
        encrypt(block, 1);
        if (gather(block) != vectors[i].plain) {
            printf("key %016llx: deciphered %016llx, expected %016llx\n", vectors[i].key, gather(block),
                   vectors[i].plain);
            failures++;
        }
    }
    printf("%d failures\n", failures);
    return failures != 0;
}
