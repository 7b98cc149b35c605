// The string and memory primitives as the library calls them internally.
//
// Each is the same code as the exported function of the same meaning (an
// alias, not a copy), but bound inside the library: a program that defines
// its own strlen or memcpy does not reach into the library's internals, and
// a static program pulls in only the objects whose functions it names.
//
// Also here: the word-at-a-time helpers.  The scans read aligned 32-bit
// words; an aligned word never straddles a page, so a scan may look at up
// to three bytes past the terminator or the end of a block but never at a
// page the string does not touch.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

void *copy_memory(void *__restrict d, const void *__restrict s, size_t n);   // memcpy
// memcpy's code again, without restrict: it runs strictly forwards and
// loads each piece before storing it, so memmove hands it overlapping
// blocks whose destination lies below the source.  Called through
// copy_memory, whose restrict promises disjoint blocks, that would be
// undefined behaviour a compiler may exploit.
void *copy_forward(void *d, const void *s, size_t n);                        // memcpy
void *move_memory(void *d, const void *s, size_t n);                         // memmove
void *fill_memory(void *d, int c, size_t n);                                 // memset
int compare_memory(const void *a, const void *b, size_t n);                  // memcmp
void *find_byte(const void *s, int c, size_t n);                             // memchr
void *find_last_byte(const void *s, int c, size_t n);                        // memrchr
const char *find_zero(const void *s, size_t n);                              // memchr(s, 0, n)
size_t string_length(const char *s);                                         // strlen
size_t string_length_max(const char *s, size_t n);                           // strnlen
char *find_char_or_end(const char *s, int c);                                // strchrnul
char *copy_string_end(char *__restrict d, const char *__restrict s);         // stpcpy
int compare_strings(const char *a, const char *b);                           // strcmp
int compare_strings_nocase_max(const char *a, const char *b, size_t n);      // strncasecmp
size_t span_of(const char *s, const char *set);                              // strspn
size_t span_not_of(const char *s, const char *set);                          // strcspn
size_t copy_string_bounded(char *__restrict d, const char *__restrict s, size_t n);  // strlcpy

wchar_t *find_wide(const wchar_t *s, wchar_t c);                             // wcschr
wchar_t *find_wide_in(const wchar_t *s, wchar_t c, size_t n);                // wmemchr
size_t wide_length(const wchar_t *s);                                        // wcslen
size_t wide_length_max(const wchar_t *s, size_t n);                          // wcsnlen
wchar_t *copy_wide(wchar_t *__restrict d, const wchar_t *__restrict s, size_t n);  // wmemcpy
wchar_t *fill_wide(wchar_t *d, wchar_t c, size_t n);                         // wmemset
size_t wide_span_of(const wchar_t *s, const wchar_t *set);                   // wcsspn
size_t wide_span_not_of(const wchar_t *s, const wchar_t *set);               // wcscspn

// Makes `internal` (a name in this namespace) a second, library-internal
// symbol of the exported C function `exported`, whose definition must come
// earlier in the same file.  Written inside namespace vela.
#define VELA_INTERNAL_ALIAS(exported, internal) \
    decltype(::exported) internal __attribute__((alias(#exported), copy(::exported)))

// Word loads and stores that may alias anything.
using Word = uint32_t __attribute__((may_alias));
using UnalignedWord = uint32_t __attribute__((may_alias, aligned(1)));
using UnalignedHalf = uint16_t __attribute__((may_alias, aligned(1)));

constexpr uint32_t kOnes = 0x01010101;   // 0x01 in every byte
constexpr uint32_t kHighs = 0x80808080;  // 0x80 in every byte
constexpr uintptr_t kWordMask = 3;

// The value of k, which the compiler must keep in a register: loops that
// test every word load their constants once instead of building them
// into each subtraction (two instructions each on this processor).
inline uint32_t in_register(uint32_t k)
{
    __asm__("" : "+r"(k));
    return k;
}

// Non-zero exactly when some byte of x is zero.  Which bits it sets is not
// reliable beyond that (a borrow can mark a 0x01 byte before a zero one):
// zero_byte_index finds the byte.  The loops pass the constants from
// registers (in_register(kOnes), in_register(kHighs)).
inline uint32_t has_zero(uint32_t x, uint32_t ones = kOnes, uint32_t highs = kHighs)
{
    return (x - ones) & ~x & highs;
}

// Every byte of the word set to c.
// Two rotate-and-insert steps: the compiler would make five instructions of
// the multiplication by kOnes.
inline uint32_t splat(int c)
{
    uint32_t w = (unsigned char)c;
    __asm__("rlwimi %0,%0,8,16,23\n\trlwimi %0,%0,16,0,15" : "+r"(w));
    return w;
}

// The index in memory order (big-endian: the most significant byte comes
// first) of the first zero byte of x, or 4 when there is none.  0x80 is set
// in a byte of t exactly when that byte of x is zero.
inline unsigned zero_byte_index(uint32_t x)
{
    uint32_t t = ~((((x & 0x7F7F7F7Fu) + 0x7F7F7F7Fu) | x) | 0x7F7F7F7Fu);
    return t ? (unsigned)__builtin_clz(t) >> 3 : 4;
}

// 0x80 in exactly the bytes of x that are zero, nothing else; lows is
// 0x7f7f7f7f (~kHighs) from a register.  No carry crosses a byte, so the
// count of leading zeros over 8 is the index of the first zero byte.
inline uint32_t zero_bytes(uint32_t x, uint32_t lows)
{
    return ~((((x & lows) + lows) | x) | lows);
}
inline unsigned first_flagged_byte(uint32_t t) { return (unsigned)__builtin_clz(t) >> 3; }

inline bool word_aligned(const void *p) { return ((uintptr_t)p & kWordMask) == 0; }
inline bool same_alignment(const void *a, const void *b)
{
    return (((uintptr_t)a ^ (uintptr_t)b) & kWordMask) == 0;
}

} // namespace vela
