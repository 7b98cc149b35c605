// The DT_RELR decoder, inline so that stage 1 (which may call nothing)
// and the relocation of every other module share it.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// DT_RELR: an even word is the offset of the next word to relocate; an odd
// word is a bitmap whose bits 1 to 31 say which of the 31 words after the
// last relocated one are relocated too.  Relocating adds the load bias.
__attribute__((always_inline)) inline void apply_relr(unsigned char *base, const size_t *relr,
                                                      size_t size)
{
    size_t *next = nullptr;
    for (; size >= 4; relr++, size -= 4) {
        size_t w = *relr;
        if (!(w & 1)) {
            next = (size_t *)(base + w);
            *next++ += (size_t)base;
        } else {
            size_t *q = next;
            for (w >>= 1; w; w >>= 1, q++)
                if (w & 1)
                    *q += (size_t)base;
            next += 31;
        }
    }
}

} // namespace vela
