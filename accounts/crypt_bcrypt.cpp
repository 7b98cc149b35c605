// bcrypt, the "$2a$", "$2b$", "$2x$" and "$2y$" hashes: the expensive key
// schedule of Blowfish (2^cost rounds that re-key the cipher alternately
// with the key and the salt), then "OrpheanBeholderScryDoubt" enciphered
// 64 times.
//
// The variants differ only in how key bytes become key words.  "b" and "y"
// take each byte as unsigned.  "x" reproduces an old implementation that
// sign-extended bytes with the high bit set, so that the hashes it made
// still verify.  "a" takes bytes as unsigned too, except on the keys where
// a byte with the high bit set (past the first byte of a word) leaves the
// sign-extended words equal to the correct ones: there it flips one bit of
// the initial state, as the implementations that brought in the letters
// "x" and "y" do, so that "$2a$" hashes stay the same everywhere.
#include "accounts/crypt_method.h"
#include "accounts/crypt_tables.h"

namespace vela {

namespace {

constexpr int kRounds = 16;                    // Blowfish rounds
constexpr int kKeyWords = kRounds + 2;         // the P-array
constexpr int kStateWords = kKeyWords + 4 * 256;
constexpr int kSaltBytes = 16;
constexpr int kSaltChars = 22;
constexpr int kHashBytes = 23;                 // of the 24 enciphered, the last is dropped
constexpr int kSettingLength = 7;              // "$2a$05$"
constexpr int kMinCost = 4;
constexpr int kMaxCost = 19;
constexpr int kCipherRepeats = 64;
constexpr uint32_t kSafetyBit = 1u << 16;      // the bit "$2a$" flips, in P[0]
static_assert(sizeof(kBlowfishPi) / sizeof(kBlowfishPi[0]) == kStateWords);

// "OrpheanBeholderScryDoubt" as big-endian words.
constexpr char kMagic[] = "OrpheanBeholderScryDoubt";
constexpr int kMagicWords = 6;

// bcrypt's own base-64 alphabet, not the hash alphabet of the other methods.
constexpr char kAlphabet[] = "./ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

int alphabet_value(unsigned char c)
{
    if (c == '.' || c == '/')
        return c - '.';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 2;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 28;
    if (c >= '0' && c <= '9')
        return c - '0' + 54;
    return -1;
}

struct State {
    uint32_t p[kKeyWords];
    uint32_t s[4][256];
};
static_assert(sizeof(State) == sizeof(kBlowfishPi));

// The S-boxes are reached through four pointers of their own, so that
// each lookup is one indexed load from a register base.
inline void encipher(const State &st, uint32_t &left, uint32_t &right)
{
    const uint32_t *s0 = st.s[0], *s1 = st.s[1], *s2 = st.s[2], *s3 = st.s[3];
    __asm__("" : "+b"(s0), "+b"(s1), "+b"(s2), "+b"(s3));
    auto feistel = [&](uint32_t x) {
        return ((s0[x >> 24] + s1[x >> 16 & 0xff]) ^ s2[x >> 8 & 0xff]) + s3[x & 0xff];
    };
    uint32_t l = left ^ st.p[0], r = right;
#pragma GCC unroll 8
    for (int i = 1; i < kRounds; i += 2) {
        r ^= feistel(l) ^ st.p[i];
        l ^= feistel(r) ^ st.p[i + 1];
    }
    left = r ^ st.p[kRounds + 1];
    right = l;
}

// Re-keys the whole state: the chain of blocks from zero, each block first
// XORed with salt[0..1] or salt[2..3] in turn, replaces P and then the
// S-boxes.  With a zero salt this is Blowfish's own key schedule.
template <bool kSalted> void rekey(State &st, const uint32_t *salt)
{
    uint32_t *w = st.p;   // P and the S-boxes are consecutive words
    uint32_t l = 0, r = 0;
    for (int i = 0; i < kStateWords; i += 2) {
        if (kSalted) {
            l ^= salt[i & 2];
            r ^= salt[(i & 2) + 1];
        }
        encipher(st, l, r);
        w[i] = l;
        w[i + 1] = r;
    }
}

// The key words: the key bytes with their terminator, repeated to 72
// bytes, big-endian.  Sets *weak when "$2a$" must flip its bit.
void key_words(const char *key, char variant, uint32_t *words, bool *weak)
{
    const char *p = key;
    bool differs = false, high_bit_inside = false;
    for (int i = 0; i < kKeyWords; i++) {
        uint32_t right = 0, extended = 0;
        for (int j = 0; j < 4; j++) {
            unsigned char c = (unsigned char)*p;
            right = right << 8 | c;
            extended = extended << 8 | uint32_t(int32_t(int8_t(c)));
            // A high bit past the first byte of a word is where sign
            // extension could overwrite earlier bytes.
            high_bit_inside |= j != 0 && (c & 0x80);
            p = c ? p + 1 : key;
        }
        differs |= right != extended;
        words[i] = variant == 'x' ? extended : right;
    }
    *weak = variant == 'a' && high_bit_inside && !differs;
}

void encode(char *out, const unsigned char *bytes, int n)
{
    for (int i = 0; i < n; i += 3) {
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (i + 1 < n)
            v |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < n)
            v |= bytes[i + 2];
        int chars = n - i >= 3 ? 4 : n - i + 1;
        for (int k = 0; k < chars; k++)
            *out++ = kAlphabet[v >> (18 - 6 * k) & 63];
    }
    *out = 0;
}

bool decode_salt(const char *s, unsigned char *bytes)
{
    uint32_t acc = 0;
    int bits = 0, n = 0;
    for (int i = 0; i < kSaltChars; i++) {
        int v = alphabet_value(s[i]);
        if (v < 0)
            return false;
        acc = acc << 6 | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            if (n < kSaltBytes)
                bytes[n++] = (unsigned char)(acc >> bits);
        }
    }
    return true;
}

// The hash of key with the variant letter, 2^cost rounds and the 16 salt
// bytes.  cost is from 0: the self-test uses costs a setting cannot ask for.
char *hash_bcrypt(const char *key, char variant, int cost, const unsigned char *salt_bytes, char *out)
{
    uint32_t salt[4];
    for (int i = 0; i < 4; i++)
        salt[i] = uint32_t(salt_bytes[4 * i]) << 24 | salt_bytes[4 * i + 1] << 16 | salt_bytes[4 * i + 2] << 8 |
                  salt_bytes[4 * i + 3];
    uint32_t words[kKeyWords];
    bool weak;
    key_words(key, variant, words, &weak);

    State st;
    copy_memory(&st, kBlowfishPi, sizeof st);
    for (int i = 0; i < kKeyWords; i++)
        st.p[i] ^= words[i];
    if (weak)
        st.p[0] ^= kSafetyBit;
    rekey<true>(st, salt);
    for (uint32_t n = uint32_t(1) << cost; n; n--) {
        for (int i = 0; i < kKeyWords; i++)
            st.p[i] ^= words[i];
        rekey<false>(st, nullptr);
        for (int i = 0; i < kKeyWords; i++)
            st.p[i] ^= salt[i & 3];
        rekey<false>(st, nullptr);
    }

    uint32_t text[kMagicWords];
    for (int i = 0; i < kMagicWords; i++)
        text[i] = uint32_t((unsigned char)kMagic[4 * i]) << 24 | uint32_t((unsigned char)kMagic[4 * i + 1]) << 16 |
                  uint32_t((unsigned char)kMagic[4 * i + 2]) << 8 | (unsigned char)kMagic[4 * i + 3];
    for (int i = 0; i < kMagicWords; i += 2)
        for (int k = 0; k < kCipherRepeats; k++)
            encipher(st, text[i], text[i + 1]);
    unsigned char hash[4 * kMagicWords];
    for (int i = 0; i < kMagicWords; i++)
        for (int k = 0; k < 4; k++)
            hash[4 * i + k] = (unsigned char)(text[i] >> (24 - 8 * k));

    out[0] = '$';
    out[1] = '2';
    out[2] = variant;
    out[3] = '$';
    out[4] = char('0' + cost / 10);
    out[5] = char('0' + cost % 10);
    out[6] = '$';
    encode(out + kSettingLength, salt_bytes, kSaltBytes);
    encode(out + kSettingLength + kSaltChars, hash, kHashBytes);
    wipe_object(words);
    wipe_object(st);
    wipe_object(text);
    wipe_object(hash);
    wipe_object(salt);
    return out;
}

// The expected results are the 31 characters after the salt.  They were
// computed with this code at cost 0, which only the self-test can use (a
// setting's cost is at least 4), after the code agreed with an independent
// implementation on these keys at the costs a setting can ask for.
struct SelfTest {
    char variant;
    const char *key;       // the variant's own case: 8-bit key bytes
    const char *plain;     // the expected hash of kTestKey
    const char *special;   // the expected hash of key
};

constexpr char kTestKey[] = "U*U";
constexpr unsigned char kTestSalt[kSaltBytes] = {0x10, 0x41, 0x04, 0x10, 0x41, 0x04, 0x10, 0x41,
                                                 0x04, 0x10, 0x41, 0x04, 0x10, 0x41, 0x04, 0x10};
constexpr int kTestCost = 0;
// "\xff\xff\xa3" is a key on which sign extension changes no word: "a"
// flips its bit and differs from "b" and "y".  On "\xa3" sign extension
// changes the words: "x" differs from the others.
constexpr SelfTest kSelfTests[] = {
    {'a', "\xff\xff\xa3", "P3bsLG9E91oWLYBgmNU9L25BA9GuDYe", "O2UOdaiqR/7Es6meQMBHq7asoKSblNS"},
    {'b', "\xff\xff\xa3", "P3bsLG9E91oWLYBgmNU9L25BA9GuDYe", "FZRny3b27cCOQwacSznCIhZJHjdYDNm"},
    {'x', "\xa3", "P3bsLG9E91oWLYBgmNU9L25BA9GuDYe", "FZRny3b27cCOQwacSznCIhZJHjdYDNm"},
    {'y', "\xff\xff\xa3", "P3bsLG9E91oWLYBgmNU9L25BA9GuDYe", "FZRny3b27cCOQwacSznCIhZJHjdYDNm"},
};

bool self_test(char variant)
{
    for (const SelfTest &t : kSelfTests) {
        if (t.variant != variant)
            continue;
        char check[kCryptOutput];
        constexpr int kTail = kSettingLength + kSaltChars;
        hash_bcrypt(kTestKey, variant, kTestCost, kTestSalt, check);
        bool good = compare_strings(check + kTail, t.plain) == 0;
        hash_bcrypt(t.key, variant, kTestCost, kTestSalt, check);
        good = good && compare_strings(check + kTail, t.special) == 0;
        wipe_object(check);
        return good;
    }
    return false;
}

} // namespace

char *crypt_bcrypt(const char *key, const char *setting, char *out)
{
    char variant = setting[2];
    if (variant != 'a' && variant != 'b' && variant != 'x' && variant != 'y')
        return nullptr;
    if (setting[4] < '0' || setting[4] > '1' || setting[5] < '0' || setting[5] > '9' || setting[6] != '$')
        return nullptr;
    int cost = (setting[4] - '0') * 10 + (setting[5] - '0');
    if (cost < kMinCost || cost > kMaxCost)
        return nullptr;
    unsigned char salt[kSaltBytes];
    if (!decode_salt(setting + kSettingLength, salt))
        return nullptr;
    char *result = hash_bcrypt(key, variant, cost, salt, out);
    return self_test(variant) ? result : nullptr;
}

} // namespace vela
