// The DT_RELR decoder, inline so that stage 1 (which may call nothing)
// and the relocation of every other module share it.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// DT_RELR: an even word is the offset of the next word to relocate; an odd
// word is a bitmap whose bits 1 to 31 say which of the 31 words after the
// last relocated one are relocated too.  Relocating adds the load bias.
//
// `writable(offset, 4)` says whether the word at that offset of the module
// may be written: the decoder stops at the first that may not and returns
// false.  What the kernel mapped is relocated with AnyWord, which inlines
// to nothing (stage 1 may call nothing).
struct AnyWord {
    __attribute__((always_inline)) bool operator()(size_t, size_t) const { return true; }
};

template <class Writable>
__attribute__((always_inline)) inline bool apply_relr(unsigned char *base, const size_t *relr,
                                                      size_t size, Writable &&writable)
{
    constexpr size_t kWord = sizeof(size_t), kBitmapWords = 31;
    size_t next = 0;  // offset of the word after the last one relocated
    for (; size >= kWord; relr++, size -= kWord) {
        size_t w = *relr;
        if (!(w & 1)) {
            if (!writable(w, kWord))
                return false;
            *(size_t *)(base + w) += (size_t)base;
            next = w + kWord;
        } else {
            size_t q = next;
            for (w >>= 1; w; w >>= 1, q += kWord)
                if (w & 1) {
                    if (!writable(q, kWord))
                        return false;
                    *(size_t *)(base + q) += (size_t)base;
                }
            next += kBitmapWords * kWord;
        }
    }
    return true;
}

} // namespace vela
