// random, srandom, initstate and setstate: an additive lagged-Fibonacci
// generator x[i] += x[j] over a state array of degree 0, 7, 15, 31 or 63
// words, under one internal lock.
//
// The word in front of every state array describes it: degree << 16,
// i << 8, j.  It is written back whenever another array is installed, so a
// saved array can be reinstalled with setstate and continue where it
// stopped.  Degree 0 is a plain 31-bit linear congruential generator in
// x[0].
#include "threading/lock.h"

namespace vela {
namespace {

constexpr uint64_t kSeedMultiplier = 6364136223846793005ull;
constexpr unsigned kLcgMultiplier = 1103515245u, kLcgIncrement = 12345u;
constexpr int kBuiltinDegree = 31;

struct Degree {
    size_t min_bytes; // smallest caller array of this degree
    int n;
};
constexpr Degree kDegrees[] = {{256, 63}, {128, 31}, {64, 15}, {32, 7}, {8, 0}};

constexpr int first_index(int n) { return (n == 7 || n == 31) ? 3 : 1; }

// The seeding of step x[k] = top half of a 64-bit LCG, x[0] made odd.
// constexpr so that the built-in array is what srandom(1) makes.
constexpr void seed_words(uint32_t *x, int n, unsigned seed)
{
    uint64_t t = seed;
    for (int k = 0; k < n; k++) {
        t = t * kSeedMultiplier + 1;
        x[k] = (uint32_t)(t >> 32);
    }
    x[0] |= 1;
}

struct BuiltinState {
    uint32_t words[1 + kBuiltinDegree];
    constexpr BuiltinState() : words{}
    {
        seed_words(words + 1, kBuiltinDegree, 1);
        words[0] = (uint32_t)kBuiltinDegree << 16 | 3u << 8;
    }
};
static_assert(BuiltinState().words[1] == 0x5851F42Du);

constinit BuiltinState builtin;
} // namespace
volatile int random_lock;  // fork takes it too
namespace {
uint32_t *x = builtin.words + 1;
int degree = kBuiltinDegree, ii = 3, jj = 0;

void seed_locked(unsigned seed)
{
    if (degree == 0) {
        x[0] = seed;
        return;
    }
    ii = first_index(degree);
    jj = 0;
    seed_words(x, degree, seed);
}

// Records the current position in front of the current array and returns
// that array's descriptor address.
char *save_locked()
{
    x[-1] = (uint32_t)degree << 16 | (uint32_t)ii << 8 | (uint32_t)jj;
    return (char *)(x - 1);
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT void srandom(unsigned seed)
{
    LockGuard g(&random_lock);
    seed_locked(seed);
}

VELA_EXPORT char *initstate(unsigned seed, char *state, size_t size)
{
    int n = -1;
    for (const Degree &d : kDegrees)
        if (size >= d.min_bytes) {
            n = d.n;
            break;
        }
    if (n < 0)
        return nullptr;
    LockGuard g(&random_lock);
    char *old = save_locked();
    x = (uint32_t *)state + 1;
    degree = n;
    seed_locked(seed);
    save_locked();
    return old;
}

VELA_EXPORT char *setstate(char *state)
{
    LockGuard g(&random_lock);
    char *old = save_locked();
    uint32_t *s = (uint32_t *)state;
    x = s + 1;
    degree = (int)(s[0] >> 16);
    ii = (int)(s[0] >> 8 & 0xFF);
    jj = (int)(s[0] & 0xFF);
    return old;
}

VELA_EXPORT long random()
{
    LockGuard g(&random_lock);
    if (degree == 0)
        return (long)(x[0] = (x[0] * kLcgMultiplier + kLcgIncrement) & 0x7FFFFFFFu);
    x[ii] += x[jj];
    long r = (long)(x[ii] >> 1);
    if (++ii == degree)
        ii = 0;
    if (++jj == degree)
        jj = 0;
    return r;
}
