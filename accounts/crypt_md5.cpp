// MD5-crypt, the "$1$" hash: an MD5 of the key, the prefix and the salt
// mixed with an alternate MD5, then 1000 rounds that mix the previous
// digest with the key and the salt.
#include "accounts/crypt_method.h"

namespace vela {

namespace {

constexpr char kPrefix[] = "$1$";
constexpr size_t kPrefixLength = 3;
constexpr size_t kMaxSalt = 8;
// Keys longer than this fail: each round hashes the key up to three
// times, and an unbounded key would make one call take unbounded time.
constexpr size_t kMaxKey = 30000;
constexpr int kRounds = 1000;

// The order in which the digest bytes enter the output, three at a time
// (the first the most significant), and the last one alone.
constexpr unsigned char kOutputOrder[5][3] = {{0, 6, 12}, {1, 7, 13}, {2, 8, 14}, {3, 9, 15}, {4, 10, 5}};
constexpr int kLastByte = 11;

char *hash_md5(const char *key, const char *setting, char *out)
{
    size_t key_length = string_length_max(key, kMaxKey + 1);
    if (key_length > kMaxKey)
        return nullptr;
    const char *salt = setting + kPrefixLength;
    size_t salt_length = 0;
    while (salt_length < kMaxSalt && salt[salt_length] && salt[salt_length] != '$')
        salt_length++;

    unsigned char digest[Md5::kSize];
    Md5 md;
    md.start();
    md.add(key, key_length);
    md.add(salt, salt_length);
    md.add(key, key_length);
    md.finish(digest);

    Md5 ctx;
    ctx.start();
    ctx.add(key, key_length);
    ctx.add(kPrefix, kPrefixLength);
    ctx.add(salt, salt_length);
    for (size_t n = key_length; n > 0; n -= n > Md5::kSize ? Md5::kSize : n)
        ctx.add(digest, n > Md5::kSize ? Md5::kSize : n);
    // One byte per bit of the key length: a zero byte for a one bit, the
    // key's first character for a zero bit.
    static constexpr unsigned char kZero = 0;
    for (size_t n = key_length; n; n >>= 1)
        ctx.add(n & 1 ? (const void *)&kZero : (const void *)key, 1);
    ctx.finish(digest);

    for (int i = 0; i < kRounds; i++) {
        md.start();
        if (i & 1)
            md.add(key, key_length);
        else
            md.add(digest, Md5::kSize);
        if (i % 3)
            md.add(salt, salt_length);
        if (i % 7)
            md.add(key, key_length);
        if (i & 1)
            md.add(digest, Md5::kSize);
        else
            md.add(key, key_length);
        md.finish(digest);
    }

    char *p = copy_string_end(out, kPrefix);
    copy_memory(p, salt, salt_length);
    p += salt_length;
    *p++ = '$';
    for (auto &group : kOutputOrder)
        p = encode_low_first(p, uint32_t(digest[group[0]]) << 16 | digest[group[1]] << 8 | digest[group[2]], 4);
    p = encode_low_first(p, digest[kLastByte], 2);
    *p = 0;
    wipe_object(digest);
    wipe_object(md);
    wipe_object(ctx);
    return out;
}

// Checked against an independent implementation.
constexpr char kTestKey[] = "self-test key";
constexpr char kTestSetting[] = "$1$saltsalt";
constexpr char kTestHash[] = "$1$saltsalt$zyI6hzPaiRqm9nvKbpvpK.";

} // namespace

char *crypt_md5(const char *key, const char *setting, char *out)
{
    char *result = hash_md5(key, setting, out);
    char check[kCryptOutput];
    bool good = hash_md5(kTestKey, kTestSetting, check) && compare_strings(check, kTestHash) == 0;
    wipe_object(check);
    return good ? result : nullptr;
}

} // namespace vela
