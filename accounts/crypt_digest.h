// The message digests behind the password hashes: MD5, SHA-256 and
// SHA-512, each an incremental context (start, add bytes, finish).
//
// The three are Merkle-Damgard hashes that differ only in the block
// compression, the word size and byte order, and the width of the length
// field of the final padding: Digest<Traits> holds the common buffering
// once, and each hash's file gives its Traits::compress and instantiates
// the template.  Contexts hold key-derived bytes: callers wipe them
// (wipe_secret) when done.
#pragma once

#include "utilities/string_ops.h"

namespace vela __attribute__((visibility("hidden"))) {

// Zeroes n bytes in a way the compiler cannot drop as a dead store: key
// material and the intermediate states derived from it must not outlive
// the call on the stack.
void wipe_secret(void *p, size_t n);

template <class T> inline void wipe_object(T &object)
{
    wipe_secret(&object, sizeof object);
}

// Words of a message block, in either byte order, by one load (and a
// byte swap where the order is not the machine's).
inline uint32_t load_word(const unsigned char *p, bool big_endian)
{
    uint32_t v;
    __builtin_memcpy(&v, p, sizeof v);
    bool swap = big_endian != (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__);
    return swap ? __builtin_bswap32(v) : v;
}

inline void store_word(unsigned char *p, uint32_t v, bool big_endian)
{
    bool swap = big_endian != (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__);
    if (swap)
        v = __builtin_bswap32(v);
    __builtin_memcpy(p, &v, sizeof v);
}

struct Md5Traits {
    using Word = uint32_t;
    static constexpr size_t kBlock = 64;
    static constexpr size_t kWords = 4;       // chaining state
    static constexpr size_t kDigest = 16;     // bytes of output
    static constexpr size_t kLengthField = 8; // bytes of bit count in the padding
    static constexpr bool kBigEndian = false;
    static void start(Word *state);
    static void compress(Word *state, const unsigned char *block);
};

struct Sha256Traits {
    using Word = uint32_t;
    static constexpr size_t kBlock = 64;
    static constexpr size_t kWords = 8;
    static constexpr size_t kDigest = 32;
    static constexpr size_t kLengthField = 8;
    static constexpr bool kBigEndian = true;
    static void start(Word *state);
    static void compress(Word *state, const unsigned char *block);
};

struct Sha512Traits {
    using Word = uint64_t;
    static constexpr size_t kBlock = 128;
    static constexpr size_t kWords = 8;
    static constexpr size_t kDigest = 64;
    static constexpr size_t kLengthField = 16;
    static constexpr bool kBigEndian = true;
    static void start(Word *state);
    static void compress(Word *state, const unsigned char *block);
};

template <class Traits> struct Digest {
    static constexpr size_t kSize = Traits::kDigest;
    typename Traits::Word state[Traits::kWords];
    uint64_t length;                          // bytes added so far
    unsigned char buffer[Traits::kBlock];     // the partial block

    void start();
    void add(const void *data, size_t n);
    // Writes kSize bytes to out.  The context must be started again
    // before further use.
    void finish(unsigned char *out);
};

using Md5 = Digest<Md5Traits>;
using Sha256 = Digest<Sha256Traits>;
using Sha512 = Digest<Sha512Traits>;

// The template's members, for the hash files to instantiate.
template <class Traits> void Digest<Traits>::start()
{
    Traits::start(state);
    length = 0;
}

template <class Traits> void Digest<Traits>::add(const void *data, size_t n)
{
    auto *p = static_cast<const unsigned char *>(data);
    size_t used = length % Traits::kBlock;
    length += n;
    if (used) {
        size_t room = Traits::kBlock - used;
        if (n < room) {
            copy_memory(buffer + used, p, n);
            return;
        }
        copy_memory(buffer + used, p, room);
        Traits::compress(state, buffer);
        p += room;
        n -= room;
    }
    for (; n >= Traits::kBlock; p += Traits::kBlock, n -= Traits::kBlock)
        Traits::compress(state, p);
    copy_memory(buffer, p, n);
}

template <class Traits> void Digest<Traits>::finish(unsigned char *out)
{
    using Word = typename Traits::Word;
    constexpr size_t kLengthAt = Traits::kBlock - Traits::kLengthField;
    size_t used = length % Traits::kBlock;
    buffer[used++] = 0x80;
    if (used > kLengthAt) {
        fill_memory(buffer + used, 0, Traits::kBlock - used);
        Traits::compress(state, buffer);
        used = 0;
    }
    fill_memory(buffer + used, 0, Traits::kBlock - used);
    // The bit count; its upper bits (past 64) are always zero here.
    uint64_t bits = length << 3;
    constexpr bool kBig = Traits::kBigEndian;
    unsigned char *field = buffer + Traits::kBlock - 8;
    store_word(field + (kBig ? 0 : 4), uint32_t(bits >> 32), kBig);
    store_word(field + (kBig ? 4 : 0), uint32_t(bits), kBig);
    Traits::compress(state, buffer);
    for (size_t w = 0; w < Traits::kWords; w++) {
        unsigned char *o = out + w * sizeof(Word);
        if constexpr (sizeof(Word) == 8) {
            store_word(o, uint32_t(state[w] >> 32), kBig);
            store_word(o + 4, uint32_t(state[w]), kBig);
        } else {
            store_word(o, state[w], kBig);
        }
    }
}

} // namespace vela
