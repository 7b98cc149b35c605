// What the password-hash methods share: the output area, the hash
// alphabet, and the entry point of each method.
//
// Every method entry below runs the requested hash and then its own
// self-test (a fixed password and setting with a stored expected result)
// and returns the output, or nullptr when the setting or key is not
// acceptable or the self-test found the implementation broken; crypt_r
// then writes the failure string.  No method sets errno.
#pragma once

#include "accounts/crypt_digest.h"

namespace vela __attribute__((visibility("hidden"))) {

// Room for the longest hash: "$6$rounds=9999999$", 16 salt characters,
// "$" and 86 characters, with the terminator, is 122 bytes.
constexpr size_t kCryptOutput = 128;

// The hash alphabet: a character stands for its index.
inline constexpr char kCryptAlphabet[] =
    "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The 6-bit value of a character of the hash alphabet, or -1.
inline int crypt_alphabet_value(unsigned char c)
{
    if (c >= '.' && c <= '9')
        return c - '.';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 12;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 38;
    return -1;
}

// Writes n characters for v, least significant six bits first (the order
// of MD5-crypt, SHA-crypt and the extended DES parameters).
inline char *encode_low_first(char *out, uint32_t v, int n)
{
    while (n--) {
        *out++ = kCryptAlphabet[v & 63];
        v >>= 6;
    }
    return out;
}

char *crypt_des(const char *key, const char *setting, char *out);
char *crypt_md5(const char *key, const char *setting, char *out);
char *crypt_sha256(const char *key, const char *setting, char *out);
char *crypt_sha512(const char *key, const char *setting, char *out);
char *crypt_bcrypt(const char *key, const char *setting, char *out);

} // namespace vela
