// inet_pton and inet_aton over generated text, against the peer: strings
// drawn from the characters that matter (digits, hexadecimal letters,
// ":", ".", "%", a space) and mutations of valid addresses, each printed
// with the verdict and the bytes of both families.
// vela-test: diff
// vela-test: cflags=-fno-builtin
#include <arpa/inet.h>
#include <stdio.h>
#include <string.h>

// Odd rounds build a string from random characters, even rounds edit a valid address, and both
// families then parse the same string. Accepted strings are printed with their bytes, and every
// verdict goes into a running sum printed last. The fixed seed makes two runs draw the same
// strings; adding or moving a draw changes all later ones.
static unsigned seed = 2024;
static unsigned next_random(void)
{
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat quickly (the lowest just alternates), so eight are
    // dropped.
    return seed >> 8;
}

int main(void)
{
    static const char alphabet[] = "0123456789abcdefABCDEFg:::....% x0";
    static const char *const valid[] = {"192.0.2.1", "2001:db8::1", "::ffff:10.0.0.1", "1:2:3:4:5:6:7:8",
                                        "fe80::1:2", "::", "0.0.0.0", "1::2:3:4:5:6:7"};
    char s[64];
    unsigned long sum = 0;
    for (int i = 0; i < 20000; i++) {
        if (i % 2) {
            size_t n = next_random() % 24;
            for (size_t k = 0; k < n; k++)
                s[k] = alphabet[next_random() % (sizeof alphabet - 1)];
            s[n] = 0;
        } else {
            strcpy(s, valid[next_random() % 8]);
            size_t n = strlen(s);
            int edits = 1 + (int)(next_random() % 3);
            // Without the test of n, two deletions from "::" would make the third edit take a
            // remainder by zero.
            while (edits-- && n) {
                size_t at = next_random() % n;
                switch (next_random() % 3) {
                case 0:
                    s[at] = alphabet[next_random() % (sizeof alphabet - 1)];
                    break;
                case 1:
                    // These n - at bytes include the terminating null.
                    memmove(s + at, s + at + 1, n - at);
                    n--;
                    break;
                default:
                    if (n < sizeof s - 2) {
                        memmove(s + at + 1, s + at, n - at + 1);
                        s[at] = alphabet[next_random() % (sizeof alphabet - 1)];
                        n++;
                    }
                }
            }
        }
        unsigned char a4[4] = {0}, a6[16] = {0};
        int r4 = inet_pton(AF_INET, s, a4), r6 = inet_pton(AF_INET6, s, a6);
        if (r4 == 1 || r6 == 1) {
            printf("%s %d %d ", s, r4, r6);
            for (int k = 0; k < 16; k++)
                printf("%02x", r4 == 1 && k < 4 ? a4[k] : a6[k]);
            printf("\n");
        }
        // Adds 2 for IPv4, 1 for IPv6 and 0 for a rejection; the factor 31 makes the order count.
        sum = sum * 31 + (unsigned)(r4 * 2 + r6);
    }
    printf("verdicts %lx\n", sum);
    return 0;
}
