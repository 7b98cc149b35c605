// strfry: shuffles the bytes of a string in place (Fisher-Yates), each
// permutation equally likely for the generator.  The generator is the
// library's own, seeded once from the kernel, so that strfry neither
// disturbs nor depends on the program's rand/random sequences.
#include "runtime/syscall.h"
#include <string.h>
#include <sys/random.h>

using namespace vela;

namespace {

uint64_t fry_state;

// splitmix64: small, and every 64-bit seed gives a full-period sequence.
uint64_t next_random()
{
    uint64_t z = (fry_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// A uniform value below n (n > 0), rejecting the biased tail.
size_t below(size_t n)
{
    uint32_t limit = (uint32_t)-n % (uint32_t)n;
    for (;;) {
        uint32_t r = (uint32_t)(next_random() >> 32);
        if (r >= limit)
            return r % n;
    }
}

} // namespace

// Not thread-safe across concurrent callers beyond sharing one sequence:
// a lost update of the state only repeats a value, it never breaks the
// shuffle.
VELA_EXPORT char *strfry(char *s)
{
    if (!fry_state) {
        uint64_t seed = 0;
        if (sys(__NR_getrandom, &seed, sizeof seed, GRND_NONBLOCK) != (long)sizeof seed)
            seed ^= (uint64_t)(uintptr_t)&seed << 32 ^ (uint64_t)sys(__NR_getpid);
        fry_state = seed | 1;
    }
    size_t n = strlen(s);
    for (size_t i = n; i > 1; i--) {
        size_t j = below(i);
        char c = s[i - 1];
        s[i - 1] = s[j];
        s[j] = c;
    }
    return s;
}
