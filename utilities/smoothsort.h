// Smoothsort: an in-place heap sort on a forest of Leonardo heaps.
//
// Why this sort: it allocates nothing and needs O(1) extra space (a table
// of Leonardo sizes, a short list of element pointers and a 256-byte move
// buffer, all on the stack), is O(n log n) in the worst case and close to
// O(n) on input that is already sorted, which is the input programs most
// often hand to qsort.  It is not stable.
//
// The forest is described by a 64-bit vector of the heap orders present,
// bit 0 standing for the rightmost heap, whose order is `shift`.  Elements
// move only by rotating a recorded list of them one place, so a sift or a
// trinkle moves each element once.
//
// The comparison is a template parameter so that qsort and qsort_r each get
// a direct call of the caller's function, not a call of a forwarding one.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

constexpr int kLeonardoSizes = 48; // L[47] * 1 byte already exceeds 2^32
constexpr int kRotationList = 57;
constexpr size_t kMoveBuffer = 256;

// Rotates k >= 2 elements of `width` bytes: the first goes to the last
// place, every other one place towards the front.  Elements whose width
// and addresses allow it move a word at a time; others through the buffer.
inline void rotate(unsigned char **ar, int k, size_t width)
{
    if (k < 2)
        return;
    bool words = ((width | (uintptr_t)ar[0]) & 3) == 0;
    if (words) {
        for (size_t off = 0; off < width; off += 4) {
            uint32_t first = *(uint32_t *)(ar[0] + off);
            for (int i = 0; i + 1 < k; i++)
                *(uint32_t *)(ar[i] + off) = *(uint32_t *)(ar[i + 1] + off);
            *(uint32_t *)(ar[k - 1] + off) = first;
        }
        return;
    }
    unsigned char buf[kMoveBuffer];
    for (size_t off = 0; off < width; off += kMoveBuffer) {
        size_t l = width - off < kMoveBuffer ? width - off : kMoveBuffer;
        __builtin_memcpy(buf, ar[0] + off, l);
        for (int i = 0; i + 1 < k; i++)
            __builtin_memcpy(ar[i] + off, ar[i + 1] + off, l);
        __builtin_memcpy(ar[k - 1] + off, buf, l);
    }
}

// Trailing zeros of v - 1 for a vector whose bit 0 is set: the distance to
// the next heap to the left.
// Written on the two words: the 64-bit count would be a libgcc call here.
inline int next_heap(uint64_t v)
{
    uint32_t lo = (uint32_t)v - 1, hi = (uint32_t)(v >> 32);
    if (lo)
        return __builtin_ctz(lo);
    return hi ? 32 + __builtin_ctz(hi) : 0;
}

template <class Cmp> class Smoothsort {
public:
    Smoothsort(size_t width, Cmp cmp) : width_(width), cmp_(cmp) {}

    void sort(unsigned char *base, size_t nel)
    {
        size_t size = nel * width_;
        if (size == 0)
            return;
        lp_[0] = lp_[1] = width_;
        for (int i = 2; i < kLeonardoSizes && (lp_[i] = lp_[i - 2] + lp_[i - 1] + width_) < size; i++) {
        }

        uint64_t p = 1;
        int shift = 1;
        unsigned char *head = base, *high = base + size - width_;
        while (head < high) {
            if ((p & 3) == 3) {
                sift(head, shift);
                p >>= 2;
                shift += 2;
            } else {
                if (lp_[shift - 1] >= (size_t)(high - head))
                    trinkle(head, p, shift, false);
                else
                    sift(head, shift);
                if (shift == 1) {
                    p <<= 1;
                    shift = 0;
                } else {
                    p <<= shift - 1;
                    shift = 1;
                }
            }
            p |= 1;
            head += width_;
        }
        trinkle(head, p, shift, false);

        while (shift != 1 || p != 1) {
            if (shift <= 1) {
                int t = next_heap(p);
                p >>= t;
                shift += t;
            } else {
                p <<= 2;
                shift -= 2;
                p ^= 7;
                p >>= 1;
                trinkle(head - lp_[shift] - width_, p, shift + 1, true);
                p <<= 1;
                p |= 1;
                trinkle(head - width_, p, shift, true);
            }
            head -= width_;
        }
    }

private:
    // Restores the heap property of the heap of order `shift` rooted at
    // `head`, whose subheaps are heaps.
    void sift(unsigned char *head, int shift)
    {
        unsigned char *ar[kRotationList];
        int k = 0;
        ar[k++] = head;
        while (shift > 1) {
            unsigned char *rt = head - width_;
            unsigned char *lf = rt - lp_[shift - 2];
            // The larger child first, then the root against it alone:
            // two comparisons a level.  For any consistent comparison
            // this stops and descends exactly where testing the root
            // against both children would.
            if (cmp_(lf, rt) >= 0) {
                if (cmp_(ar[0], lf) >= 0)
                    break;
                ar[k++] = head = lf;
                shift -= 1;
            } else {
                if (cmp_(ar[0], rt) >= 0)
                    break;
                ar[k++] = head = rt;
                shift -= 2;
            }
        }
        rotate(ar, k, width_);
    }

    // Moves the root at `head` left along the heap roots until the roots are
    // in order, then sifts it into the heap it lands in.  A trusted head's
    // own heap is already in order below it.
    void trinkle(unsigned char *head, uint64_t p, int shift, bool trusted)
    {
        unsigned char *ar[kRotationList];
        int k = 0;
        ar[k++] = head;
        while (p != 1) {
            unsigned char *stepson = head - lp_[shift];
            if (cmp_(stepson, ar[0]) <= 0)
                break;
            if (!trusted && shift > 1) {
                unsigned char *rt = head - width_;
                unsigned char *lf = rt - lp_[shift - 2];
                if (cmp_(rt, stepson) >= 0 || cmp_(lf, stepson) >= 0)
                    break;
            }
            ar[k++] = head = stepson;
            int t = next_heap(p);
            p >>= t;
            shift += t;
            trusted = false;
        }
        if (!trusted) {
            rotate(ar, k, width_);
            sift(head, shift);
        }
    }

    size_t width_;
    Cmp cmp_;
    size_t lp_[kLeonardoSizes];
};

} // namespace vela
