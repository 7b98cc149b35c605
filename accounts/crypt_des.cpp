// The DES-based password hashes: the traditional one (two salt
// characters, the first eight key bytes, 25 encipherments) and the
// extended one of the "_" settings (a 24-bit count and a 24-bit salt, the
// whole key folded in).  Both encipher a zero block with a key made of the
// password's characters shifted left by one (the low bit of each key byte
// is parity, which DES ignores), the salt swapping bits of the expansion.
#include "accounts/crypt_method.h"
#include "accounts/des.h"

namespace vela {

namespace {

constexpr int kTraditionalRounds = 25;
constexpr int kKeyBytes = 8;
constexpr int kHashChars = 11;      // 64 bits, and two zero bits, in 6-bit characters
constexpr int kTraditionalSalt = 2; // characters
constexpr int kExtendedParams = 8;  // "_" then 4 count and 4 salt characters

// Bit i of the salt swaps the i-th bits of the two halves of the
// expansion; in the mask that is bit 23 - i.
uint32_t salt_mask(uint32_t salt)
{
    uint32_t mask = 0;
    for (int i = 0; i < 24; i++)
        if (salt >> i & 1)
            mask |= 1u << (23 - i);
    return mask;
}

// The traditional salt accepts any character but the three that would
// break a passwd line or end the string.  A character outside the hash
// alphabet counts as its distance from the start of the alphabet's range
// it falls in, modulo 64: what historical implementations computed.
uint32_t traditional_salt_value(unsigned char c)
{
    int v = c >= 'a' ? c - ('a' - 38) : c >= 'A' ? c - ('A' - 12) : c - '.';
    return uint32_t(v) & 63;
}

// Up to eight characters of key as key bytes, shifted into bits 7..1.
// Returns how many characters were taken.
int key_block(const char *key, uint64_t &block)
{
    block = 0;
    int i = 0;
    for (; i < kKeyBytes && key[i]; i++)
        block |= uint64_t((unsigned char)key[i] << 1 & 0xff) << (8 * (7 - i));
    return i;
}

char *write_hash(char *out, uint64_t hash)
{
    for (int i = 0; i < kHashChars - 1; i++)
        *out++ = kCryptAlphabet[hash >> (58 - 6 * i) & 63];
    *out++ = kCryptAlphabet[(hash & 15) << 2];
    *out = 0;
    return out;
}

char *hash_traditional(const char *key, const char *setting, char *out)
{
    for (int i = 0; i < kTraditionalSalt; i++) {
        char c = setting[i];
        if (c == 0 || c == '\n' || c == ':')
            return nullptr;
    }
    uint32_t salt = traditional_salt_value(setting[0]) | traditional_salt_value(setting[1]) << 6;
    uint64_t block;
    key_block(key, block);
    DesKeySchedule schedule;
    des_set_key(schedule, block);
    uint64_t hash = des_cipher(schedule, 0, salt_mask(salt), kTraditionalRounds);
    wipe_object(schedule);
    wipe_object(block);
    out[0] = setting[0];
    out[1] = setting[1];
    write_hash(out + kTraditionalSalt, hash);
    return out;
}

// Reads four characters of the hash alphabet as 24 bits, least
// significant first; false if one is outside the alphabet.
bool read_24(const char *s, uint32_t &v)
{
    v = 0;
    for (int i = 0; i < 4; i++) {
        int d = crypt_alphabet_value(s[i]);
        if (d < 0)
            return false;
        v |= uint32_t(d) << (6 * i);
    }
    return true;
}

char *hash_extended(const char *key, const char *setting, char *out)
{
    uint32_t count, salt;
    if (!read_24(setting + 1, count) || !read_24(setting + 5, salt) || count == 0)
        return nullptr;
    // The first eight characters make the key; each further piece of up
    // to eight is folded in by enciphering the key with itself and adding
    // the piece.
    uint64_t block;
    key += key_block(key, block);
    DesKeySchedule schedule;
    des_set_key(schedule, block);
    while (*key) {
        uint64_t piece;
        block = des_cipher(schedule, block, 0, 1);
        key += key_block(key, piece);
        block ^= piece;
        wipe_object(piece);
        des_set_key(schedule, block);
    }
    uint64_t hash = des_cipher(schedule, 0, salt_mask(salt), count);
    wipe_object(schedule);
    wipe_object(block);
    for (int i = 0; i <= kExtendedParams; i++)
        out[i] = setting[i];
    write_hash(out + 1 + kExtendedParams, hash);
    return out;
}

struct SelfTest {
    const char *key, *setting, *expected;
};

// Checked against an independent implementation.  The extended test has
// a key of more than eight characters, so that the folding is checked.
constexpr SelfTest kTraditionalTest = {"test", "ab", "abgOeLfPimXQo"};
constexpr SelfTest kExtendedTest = {"self-test key", "_/...CCCC", "_/...CCCCAepHOKrIhk."};

} // namespace

char *crypt_des(const char *key, const char *setting, char *out)
{
    bool extended = setting[0] == '_';
    auto hash = extended ? hash_extended : hash_traditional;
    const SelfTest &test = extended ? kExtendedTest : kTraditionalTest;
    char *result = hash(key, setting, out);
    char check[kCryptOutput];
    bool good = hash(test.key, test.setting, check) && compare_strings(check, test.expected) == 0;
    wipe_object(check);
    return good ? result : nullptr;
}

} // namespace vela
