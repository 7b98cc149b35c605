// The multibyte encodings: strict UTF-8, or one byte per character.
//
// Which one is in force is a property of the calling thread's current
// locale: a null LC_CTYPE map (the "C" and "POSIX" locales) means byte
// mode, where bytes 0x80-0xFF stand for the wide characters 0xDF80-0xDFFF
// so that any byte string survives a trip through wide characters.
//
// The UTF-8 decoder keeps its progress in one 32-bit state word.  While a
// character is incomplete the word is negative; its top six bits, read as a
// signed number k, say which bytes may come next: b is accepted when both
// (b >> 3) - 16 and (b >> 3) + k lie in 0..7.  Each accepted byte shifts in
// as word = word << 6 | (b - 0x80), and the word turns non-negative exactly
// when the character is complete, holding its code point.
#pragma once

#include "threading/descriptor.h"
#include "utilities/string_ops.h"
#include <wchar.h>

namespace vela __attribute__((visibility("hidden"))) {

constexpr wchar_t kByteModeBase = 0xDF00;  // byte b >= 0x80 is 0xDF00 + b
constexpr unsigned kLeadFirst = 0xC2, kLeadLast = 0xF4;
constexpr uint32_t kThreeBytes = 0x02000000;  // set in a lead word of 3 or 4 bytes
constexpr uint32_t kFourBytes = 0x00080000;   // set in a lead word of 4 bytes

// True when the calling thread's locale encodes one byte per character.
inline bool byte_mode()
{
    return !self()->locale->cat[0];
}

// The state word after each lead byte 0xC2-0xF4.  The narrowed ranges
// after E0, ED, F0 and F4 reject overlong forms, surrogates and values
// above 0x10FFFF at the second byte.
struct LeadTable {
    uint32_t word[kLeadLast - kLeadFirst + 1];
};
constexpr LeadTable make_lead_table()
{
    LeadTable t{};
    for (unsigned b = kLeadFirst; b <= kLeadLast; b++) {
        uint32_t w;
        if (b <= 0xDF)
            w = 0xC0000000u + (b - 0xC0);
        else if (b == 0xE0)
            w = 0xB3000000u;
        else if (b == 0xED)
            w = 0xD300000Du;
        else if (b <= 0xEF)
            w = 0xC3000000u + (b - 0xE0);
        else if (b == 0xF0)
            w = 0xBB0C0000u;
        else if (b <= 0xF3)
            w = 0xC30C0000u + (b - 0xF0);
        else
            w = 0xDB0C0004u;
        t.word[b - kLeadFirst] = w;
    }
    return t;
}
inline constexpr LeadTable kLead = make_lead_table();

// The length marks of the lead words: kThreeBytes for sequences of three
// or four bytes, kFourBytes for four.
constexpr bool lead_marks_hold()
{
    for (unsigned b = kLeadFirst; b <= kLeadLast; b++) {
        uint32_t w = kLead.word[b - kLeadFirst];
        if (!(w & kThreeBytes) != (b < 0xE0) || !(w & kFourBytes) != (b < 0xF0))
            return false;
    }
    return true;
}
static_assert(lead_marks_hold());
static_assert(sizeof(mbstate_t) == 8);

inline bool is_lead(unsigned b) { return b - kLeadFirst <= kLeadLast - kLeadFirst; }
inline bool is_continuation(unsigned b) { return b - 0x80 < 0x40; }

// The range test of the next byte against state word w.
inline bool accepts(uint32_t w, unsigned b)
{
    return ((((b >> 3) - 0x10) | ((b >> 3) + (uint32_t)((int32_t)w >> 26))) & ~7u) == 0;
}

inline uint32_t shift_in(uint32_t w, unsigned b) { return w << 6 | (b - 0x80); }

// A character of one byte: ASCII, or any byte in byte mode.  Stores it
// (when wc is non-null) and returns true; false for a byte that starts a
// longer UTF-8 sequence or is invalid.
inline bool single_byte(unsigned b, wchar_t *wc)
{
    if (b < 0x80) {
        if (wc)
            *wc = (wchar_t)b;
        return true;
    }
    if (!byte_mode())
        return false;
    if (wc)
        *wc = kByteModeBase + (wchar_t)b;
    return true;
}

// Completes a character from state word w, the first byte at s passing
// the range test of w and the others being continuation bytes.  Returns
// the address after the character with w holding it, or null for an
// invalid byte.  The caller guarantees the bytes are there (a string's
// terminator fails the test, so a string never overruns).
inline const unsigned char *finish_character(uint32_t &w, const unsigned char *s)
{
    if (!accepts(w, *s))
        return nullptr;
    for (;;) {
        w = shift_in(w, *s++);
        if ((int32_t)w >= 0)
            return s;
        if (!is_continuation(*s))
            return nullptr;
    }
}

// mbrtowc and wcrtomb as the library calls them.
size_t decode_multibyte(wchar_t *__restrict wc, const char *__restrict s, size_t n, mbstate_t *__restrict st);
size_t encode_multibyte(char *__restrict s, wchar_t wc, mbstate_t *__restrict st);
size_t decode_string(wchar_t *__restrict ws, const char **__restrict src, size_t wn, mbstate_t *__restrict st);

// The state word of a conversion state object.
inline uint32_t &state_word(mbstate_t *st) { return st->__state; }

} // namespace vela
