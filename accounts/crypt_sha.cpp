// SHA-256-crypt ("$5$") and SHA-512-crypt ("$6$"): one algorithm over two
// digests.  Digests of the key and the salt (A, and the byte strings P
// and S derived from the key and the salt alone) are mixed in a chosen
// number of rounds, each hashing the previous digest with P and S in an
// order that depends on the round number.
#include "accounts/crypt_method.h"

namespace vela {

namespace {

constexpr size_t kPrefixLength = 3;
constexpr char kRoundsTag[] = "rounds=";
constexpr size_t kRoundsTagLength = 7;
constexpr uint32_t kMinRounds = 1000;
constexpr uint32_t kMaxRounds = 9999999;
constexpr uint32_t kDefaultRounds = 5000;
constexpr size_t kMaxSalt = 16;
// Longer keys fail: each round hashes P, a copy of the key's length,
// twice, so the key length bounds the time of a call.
constexpr size_t kMaxKey = 256;
// The salt digest hashes the salt this many times, plus the first byte
// of A.
constexpr int kSaltRepeatBase = 16;

// The output takes the digest three bytes at a time (the first the most
// significant) in this order; the bytes left over go last.
struct Sha256Crypt {
    using Hash = Sha256;
    static constexpr char kId = '5';
    static constexpr unsigned char kOrder[10][3] = {
        {0, 10, 20}, {21, 1, 11}, {12, 22, 2}, {3, 13, 23}, {24, 4, 14},
        {15, 25, 5}, {6, 16, 26}, {27, 7, 17}, {18, 28, 8}, {9, 19, 29}};
    static char *tail(char *p, const unsigned char *d)
    {
        return encode_low_first(p, uint32_t(d[31]) << 8 | d[30], 3);
    }
};

struct Sha512Crypt {
    using Hash = Sha512;
    static constexpr char kId = '6';
    static constexpr unsigned char kOrder[21][3] = {
        {0, 21, 42},  {22, 43, 1},  {44, 2, 23},  {3, 24, 45},  {25, 46, 4},  {47, 5, 26},
        {6, 27, 48},  {28, 49, 7},  {50, 8, 29},  {9, 30, 51},  {31, 52, 10}, {53, 11, 32},
        {12, 33, 54}, {34, 55, 13}, {56, 14, 35}, {15, 36, 57}, {37, 58, 16}, {59, 17, 38},
        {18, 39, 60}, {40, 61, 19}, {62, 20, 41}};
    static char *tail(char *p, const unsigned char *d)
    {
        return encode_low_first(p, d[63], 2);
    }
};

// The order tables name every digest byte once, with the tail's.
template <class Method> consteval bool order_is_complete()
{
    constexpr size_t n = Method::Hash::kSize;
    bool seen[n] = {};
    for (auto &group : Method::kOrder)
        for (unsigned char b : group) {
            if (b >= n || seen[b])
                return false;
            seen[b] = true;
        }
    size_t left = 0;
    for (bool s : seen)
        left += !s;
    return left == n % 3;
}
static_assert(order_is_complete<Sha256Crypt>() && order_is_complete<Sha512Crypt>());

char *write_decimal(char *p, uint32_t v)
{
    char digits[10];
    int n = 0;
    do
        digits[n++] = char('0' + v % 10);
    while (v /= 10);
    while (n)
        *p++ = digits[--n];
    return p;
}

// Adds the bytes of `block` to ctx as a string of `length` bytes made of
// repeated copies of it (P and S are such strings).
template <class Hash> void add_repeated(Hash &ctx, const unsigned char *block, size_t length)
{
    for (; length > Hash::kSize; length -= Hash::kSize)
        ctx.add(block, Hash::kSize);
    ctx.add(block, length);
}

// rounds == 0 means none was given: the default, not written out.
template <class Method>
char *hash_sha(const char *key, size_t key_length, const char *salt, size_t salt_length, uint32_t rounds,
               char *out)
{
    using Hash = typename Method::Hash;
    constexpr size_t N = Hash::kSize;
    bool custom = rounds != 0;
    if (!custom)
        rounds = kDefaultRounds;

    unsigned char a[N], b[N], p[N], s[N];
    Hash ctx;
    ctx.start();
    ctx.add(key, key_length);
    ctx.add(salt, salt_length);
    ctx.add(key, key_length);
    ctx.finish(b);

    ctx.start();
    ctx.add(key, key_length);
    ctx.add(salt, salt_length);
    add_repeated(ctx, b, key_length);
    for (size_t n = key_length; n; n >>= 1)
        if (n & 1)
            ctx.add(b, N);
        else
            ctx.add(key, key_length);
    ctx.finish(a);

    ctx.start();
    for (size_t i = 0; i < key_length; i++)
        ctx.add(key, key_length);
    ctx.finish(p);

    ctx.start();
    for (int i = 0; i < kSaltRepeatBase + a[0]; i++)
        ctx.add(salt, salt_length);
    ctx.finish(s);

    for (uint32_t i = 0; i < rounds; i++) {
        ctx.start();
        if (i & 1)
            add_repeated(ctx, p, key_length);
        else
            ctx.add(a, N);
        if (i % 3)
            add_repeated(ctx, s, salt_length);
        if (i % 7)
            add_repeated(ctx, p, key_length);
        if (i & 1)
            ctx.add(a, N);
        else
            add_repeated(ctx, p, key_length);
        ctx.finish(a);
    }

    char *o = out;
    *o++ = '$';
    *o++ = Method::kId;
    *o++ = '$';
    if (custom) {
        o = copy_string_end(o, kRoundsTag);
        o = write_decimal(o, rounds);
        *o++ = '$';
    }
    copy_memory(o, salt, salt_length);
    o += salt_length;
    *o++ = '$';
    for (auto &group : Method::kOrder)
        o = encode_low_first(o, uint32_t(a[group[0]]) << 16 | a[group[1]] << 8 | a[group[2]], 4);
    o = Method::tail(o, a);
    *o = 0;
    wipe_object(a);
    wipe_object(b);
    wipe_object(p);
    wipe_object(s);
    wipe_object(ctx);
    return out;
}

// Reads the setting after the prefix and hashes.
template <class Method> char *hash_setting(const char *key, const char *setting, char *out)
{
    size_t key_length = string_length_max(key, kMaxKey + 1);
    if (key_length > kMaxKey)
        return nullptr;
    const char *salt = setting + kPrefixLength;
    uint32_t rounds = 0;
    size_t matched = 0;
    while (matched < kRoundsTagLength && salt[matched] == kRoundsTag[matched])
        matched++;
    if (matched == kRoundsTagLength) {
        const char *d = salt + kRoundsTagLength;
        if (*d < '0' || *d > '9')
            return nullptr;
        uint32_t v = 0;
        for (; *d >= '0' && *d <= '9'; d++)
            v = v > kMaxRounds ? v : v * 10 + uint32_t(*d - '0');
        if (*d != '$' || v > kMaxRounds)
            return nullptr;
        rounds = v < kMinRounds ? kMinRounds : v;
        salt = d + 1;
    }
    size_t salt_length = 0;
    for (; salt_length < kMaxSalt && salt[salt_length] && salt[salt_length] != '$'; salt_length++)
        if (salt[salt_length] == '\n' || salt[salt_length] == ':')
            return nullptr;
    return hash_sha<Method>(key, key_length, salt, salt_length, rounds, out);
}

struct SelfTest {
    const char *setting, *expected;
};

// Checked against an independent implementation, with the fewest rounds
// a setting can ask for.
constexpr char kTestKey[] = "self-test key";
constexpr SelfTest kSha256Test = {"$5$rounds=1000$saltsaltsaltsalt",
                                  "$5$rounds=1000$saltsaltsaltsalt$Y1LF9/5nKjQSiyYurWsZ634SsAe8GjIFHX8khqbclt/"};
constexpr SelfTest kSha512Test = {
    "$6$rounds=1000$saltsaltsaltsalt",
    "$6$rounds=1000$saltsaltsaltsalt$PNz1Gok0iXIxGu.8ZQuOya.Bzql4ORO71ks6FZs51OCWML4RkXgdPu34JSU.awgvSR9v/"
    "lLMVxG2tzX9JLlSq/"};

template <class Method> char *checked(const char *key, const char *setting, char *out, const SelfTest &test)
{
    char *result = hash_setting<Method>(key, setting, out);
    char check[kCryptOutput];
    bool good = hash_setting<Method>(kTestKey, test.setting, check) && compare_strings(check, test.expected) == 0;
    wipe_object(check);
    return good ? result : nullptr;
}

} // namespace

char *crypt_sha256(const char *key, const char *setting, char *out)
{
    return checked<Sha256Crypt>(key, setting, out, kSha256Test);
}

char *crypt_sha512(const char *key, const char *setting, char *out)
{
    return checked<Sha512Crypt>(key, setting, out, kSha512Test);
}

} // namespace vela
