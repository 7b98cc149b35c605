// regexec: the search and the assignment of sub-matches.
//
// Without back-references the search is one parallel pass of the forward
// program over the text.  Every thread carries the offset where its match
// began; the thread lists are kept in order of that offset, so when two
// threads reach one instruction the first to arrive began further left
// and is the one kept.  The pass stops when a match is known and no
// thread that began at or before it is left: the result is the leftmost
// match and, among those starting there, the longest.  Work per character
// is bounded by the program's size.
//
// Sub-matches are assigned afterwards, only when asked for, by a walk of
// the syntax tree over the match (see regex_impl.h): at a catenation each
// part in turn takes its longest extent that the parts after it can
// finish from, at an iteration each turn takes its longest extent that
// further turns can finish from, at an alternation the first branch that
// fits wins, and a group reports its extent and clears the groups inside
// it before they are walked again.  That is the POSIX rule: the match is
// the leftmost-longest, and then each sub-pattern, left to right, is the
// longest it can be.  Only nodes with groups inside are walked, so the
// walk usually costs a few runs of small pieces of the program.
//
// With back-references no finite automaton will do: a depth-first search
// of the forward program runs from each start offset in turn, keeping the
// longest match it sees.  A set of visited (instruction, offset, values of
// the groups referred to) triples cuts every path that reaches a place
// already explored, which bounds the work by the number of such triples
// and ends the loops of empty iterations.
#include "patterns/regex_impl.h"
#include "alloc/private.h"
#include "text/multibyte.h"
#include "text/wide_case.h"
#include "text/wide_class.h"
#include "utilities/string_ops.h"
#include <stdlib.h>

namespace vela {
namespace rx {

bool is_word(int c)
{
    if (c < 0x80)
        return (unsigned)((c | 32) - 'a') < 26 || (unsigned)(c - '0') < 10 || c == '_';
    return is_alpha((wint_t)c) || is_digit((wint_t)c);
}

bool set_contains(const CharSet &s, int c)
{
    if (c < 256)
        return s.bits[c >> 5] >> (c & 31) & 1;
    auto in = [&](int k) {
        for (uint32_t i = 0; i < s.nranges; i++)
            if (k >= s.ranges[i].lo && k <= s.ranges[i].hi)
                return true;
        for (uint32_t i = 0; i < s.nclasses; i++)
            if (iswctype((wint_t)k, s.classes[i]))
                return true;
        return false;
    };
    bool hit = in(c);
    if (!hit && s.icase)
        hit = in((int)fold_case((wint_t)c, false)) || in((int)fold_case((wint_t)c, true));
    return hit != s.negated;
}

namespace {

constexpr int kInvalid = -1;
constexpr size_t kMaxVisitedBytes = 128u << 20;
constexpr size_t kLocalBlock = 2048;    // working memory kept on the stack
constexpr size_t kLocalWords = 32;      // bit sets of up to 1024 offsets likewise

// The subject text.  Offsets are bytes; the NUL terminator reads as the
// character 0 of length 0.
struct Text {
    const unsigned char *s;
    bool bytes;

    VELA_NOINLINE int decode_slow(size_t p, size_t &len) const
    {
        if (bytes) {
            len = 1;
            return kByteModeBase + s[p];
        }
        wchar_t wc;
        mbstate_t st = {};
        size_t r = decode_multibyte(&wc, (const char *)s + p, 4, &st);
        if (r == (size_t)-1 || r == (size_t)-2 || r == 0)
            return kInvalid;
        len = r;
        return (int)wc;
    }

    int at(size_t p, size_t &len) const
    {
        unsigned char b = s[p];
        if (VELA_LIKELY(b < 0x80)) {
            len = b != 0;
            return b;
        }
        return decode_slow(p, len);
    }

    // The start of the character that ends at p > 0 (already read once,
    // so known to be valid).
    size_t back(size_t p) const
    {
        size_t q = p - 1;
        if (!bytes && s[q] >= 0x80)
            while (q > 0 && is_continuation(s[q]))
                q--;
        return q;
    }

    int before(size_t p) const
    {
        if (!p)
            return 0;
        size_t len;
        return at(back(p), len);
    }
};

struct Thread {
    int32_t pc;
    int32_t start;
};

struct Matcher {
    const Compiled &c;
    Text t;
    int eflags;
    uint32_t *mark;
    uint32_t gen = 0;
    int32_t *stack;
    Thread *clist, *nlist;
    uint32_t nc = 0, nn = 0;
    regmatch_t *caps;
    uint32_t *bits_a, *bits_b;
    size_t base;
    bool nomem = false;
    // Instructions whose crossing a backward run records, each in its own
    // bit set (the places where the parts of a catenation can start).
    const int32_t *watch_pc = nullptr;
    uint32_t **watch_bits = nullptr;
    uint32_t nwatch = 0;

    Matcher(const Compiled &cc) : c(cc) {}

    // The assertion bits that hold between prev (0 at the start) and next
    // (0 at the end) at offset p.
    unsigned holds(int prev, int next, size_t p) const
    {
        return c.asserts ? assertions(prev, next, p) : 0;
    }

    VELA_NOINLINE unsigned assertions(int prev, int next, size_t p) const
    {
        bool nl = c.cflags & REG_NEWLINE;
        unsigned h = 0;
        if ((p == 0 && !(eflags & REG_NOTBOL)) || (nl && p > 0 && prev == '\n'))
            h |= kLineStart;
        if ((next == 0 && !(eflags & REG_NOTEOL)) || (nl && next == '\n'))
            h |= kLineEnd;
        if (!(c.asserts & ~(kLineStart | kLineEnd)))
            return h;
        bool wp = p > 0 && is_word(prev), wn = next != 0 && is_word(next);
        if (!wp && wn)
            h |= kWordStart;
        if (wp && !wn)
            h |= kWordEnd;
        h |= wp != wn ? kWordBoundary : kNotWordBoundary;
        return h;
    }

    bool consumes(const Inst &in, int ch) const
    {
        switch (in.op) {
        case kChar: return ch == in.x || ch == in.y;
        case kSet: {
            const CharSet &cs = c.sets[in.x];
            return ch < 256 ? cs.bits[ch >> 5] >> (ch & 31) & 1 : set_contains(cs, ch);
        }
        case kAny: return true;
        case kAnyButNewline: return ch != '\n';
        }
        return false;
    }

    // Follows the empty moves from pc at an offset where the assertions
    // `h` hold, appending the instructions that consume (or end) to
    // clist.  With `to` >= 0, reaching `to` sets the offset's bit in
    // `out` instead (a piece of the program run on its own).
    void closure(const Inst *prog, int32_t pc0, int32_t start, unsigned h, int32_t to, uint32_t *out, size_t at)
    {
        uint32_t sp = 0;
        auto visit = [&](int32_t pc) {
            for (uint32_t w = 0; w < nwatch; w++)
                if (pc == watch_pc[w]) {
                    size_t i = at - base;
                    watch_bits[w][i >> 5] |= 1u << (i & 31);
                }
            if (pc == to) {
                size_t i = at - base;
                out[i >> 5] |= 1u << (i & 31);
            } else if (mark[pc] != gen) {
                mark[pc] = gen;
                stack[sp++] = pc;
            }
        };
        visit(pc0);
        while (sp) {
            int32_t pc = stack[--sp];
            const Inst &in = prog[pc];
            switch (in.op) {
            case kSplit:
            case kLoop:
                visit(in.y);
                visit(in.x);
                break;
            case kJump:
                visit(in.x);
                break;
            case kAssert:
                if (!(in.x & ~h))
                    visit(pc + 1);
                break;
            case kSave:
                visit(pc + 1);
                break;
            default:
                clist[nc++] = {pc, start};
                break;
            }
        }
    }

    int search(size_t from, size_t &ms, size_t &me);
    size_t run_forward(int32_t from, int32_t to, size_t i, size_t hi, uint32_t *out);
    void run_backward(int32_t from, int32_t to, size_t k, size_t lo, uint32_t *out);
    void clear(uint32_t *bits, size_t lo, size_t hi);
    long last_common(const uint32_t *a, const uint32_t *b, size_t lo, size_t hi);
    bool fits(const Node *n, size_t i, size_t k);
    void walk(const Node *n, size_t i, size_t k);

    // A catenation over [i, k]: each part in turn takes its longest
    // extent from which the parts after it still reach k.
    template <class Starts> void walk_cat(const Node *n, size_t i, size_t k, Starts &starts)
    {
        size_t cur = i;
        for (uint32_t j = 0;;) {
            // Parts without groups before the next part with one are
            // crossed as one run.
            uint32_t g = j;
            while (g < n->n && !n->kids[g]->has_group)
                g++;
            if (g == n->n)
                return;
            if (g > j) {
                size_t last = run_forward(n->kids[j]->fs, n->kids[g - 1]->fe, cur, k, bits_a);
                long m = last_common(bits_a, starts(g, cur), cur, last);
                if (m < 0)
                    return;
                cur = (size_t)m;
            }
            if (g + 1 == n->n) {
                walk(n->kids[g], cur, k);
                return;
            }
            size_t last = run_forward(n->kids[g]->fs, n->kids[g]->fe, cur, k, bits_a);
            long m = last_common(bits_a, starts(g + 1, cur), cur, last);
            if (m < 0)
                return;
            walk(n->kids[g], cur, (size_t)m);
            cur = (size_t)m;
            j = g + 1;
        }
    }
};

// The leftmost-longest match; 0, REG_NOMATCH (also for an invalid
// character reached on the way).
int Matcher::search(size_t from, size_t &ms, size_t &me)
{
    const Inst *prog = c.prog;
    long best_s = -1;
    size_t best_e = 0;
    size_t p = from;
    int prev = t.before(from);
    nn = 0;
    for (;;) {
        if (!nn) {
            if (best_s >= 0 || (p > 0 && c.anchored))
                break;
            if (c.skip) {
                size_t q = p;
                for (unsigned char b; (b = t.s[q]) && b < 0x80 && !(c.first[b >> 5] >> (b & 31) & 1);)
                    q++;
                if (q != p) {
                    prev = t.s[q - 1];
                    p = q;
                }
            }
        }
        size_t len;
        int ch = t.at(p, len);
        if (ch == kInvalid)
            return REG_NOMATCH;
        unsigned h = holds(prev, ch, p);
        gen++;
        nc = 0;
        for (uint32_t i = 0; i < nn; i++)
            closure(prog, nlist[i].pc, nlist[i].start, h, -1, nullptr, 0);
        if (best_s < 0)
            closure(prog, 0, (int32_t)p, h, -1, nullptr, 0);
        nn = 0;
        for (uint32_t i = 0; i < nc; i++) {
            const Thread &th = clist[i];
            if (best_s >= 0 && th.start > best_s)
                break;  // began further right than a known match
            const Inst &in = prog[th.pc];
            if (in.op == kMatch) {
                if (best_s < 0 || th.start < best_s || p > best_e) {
                    best_s = th.start;
                    best_e = p;
                }
                continue;
            }
            if (ch && consumes(in, ch))
                nlist[nn++] = {th.pc + 1, th.start};
        }
        if (!ch)
            break;
        prev = ch;
        p += len;
    }
    if (best_s < 0)
        return REG_NOMATCH;
    ms = (size_t)best_s;
    me = best_e;
    return 0;
}

void Matcher::clear(uint32_t *bits, size_t lo, size_t hi)
{
    for (size_t w = (lo - base) >> 5; w <= (hi - base) >> 5; w++)
        bits[w] = 0;
}

// The largest offset in [lo, hi] set in both a and b, or -1.
long Matcher::last_common(const uint32_t *a, const uint32_t *b, size_t lo, size_t hi)
{
    size_t l = lo - base, h = hi - base;
    for (size_t w = h >> 5;; w--) {
        uint32_t x = a[w] & b[w];
        if (w == h >> 5 && (h & 31) != 31)
            x &= (2u << (h & 31)) - 1;
        if (w == l >> 5)
            x &= ~0u << (l & 31);
        if (x)
            return (long)(base + w * 32 + 31 - (size_t)__builtin_clz(x));
        if (w == l >> 5)
            return -1;
    }
}

// Runs forward-program instructions [from, to) from offset i, no further
// than hi, setting in `out` each offset where a thread reaches `to`.
// Returns the last offset reached: `out` is valid (cleared, then set) from
// i to there only, so a short run costs little inside a long match.
size_t Matcher::run_forward(int32_t from, int32_t to, size_t i, size_t hi, uint32_t *out)
{
    size_t p = i;
    size_t word = (i - base) >> 5;
    out[word] = 0;
    int prev = t.before(i);
    nn = 1;
    nlist[0] = {from, 0};
    for (;;) {
        size_t len;
        int ch = t.at(p, len);
        while (word < (p - base) >> 5)
            out[++word] = 0;
        gen++;
        nc = 0;
        unsigned h = holds(prev, ch, p);
        for (uint32_t j = 0; j < nn; j++)
            closure(c.prog, nlist[j].pc, 0, h, to, out, p);
        if (p >= hi || !nc)
            return p;
        nn = 0;
        for (uint32_t j = 0; j < nc; j++)
            if (consumes(c.prog[clist[j].pc], ch))
                nlist[nn++] = {clist[j].pc + 1, 0};
        if (!nn)
            return p;
        prev = ch;
        p += len;
    }
}

// Runs reverse-program instructions [from, to) backwards from offset k,
// no further than lo, setting in `out` each offset where a thread
// reaches `to`.
void Matcher::run_backward(int32_t from, int32_t to, size_t k, size_t lo, uint32_t *out)
{
    clear(out, lo, k);
    size_t p = k;
    size_t len;
    int next = t.at(p, len);
    nn = 1;
    nlist[0] = {from, 0};
    for (;;) {
        size_t q = p > 0 ? t.back(p) : 0;
        int prev = p > 0 ? t.at(q, len) : 0;
        gen++;
        nc = 0;
        unsigned h = holds(prev, next, p);
        for (uint32_t j = 0; j < nn; j++)
            closure(c.rprog, nlist[j].pc, 0, h, to, out, p);
        if (p <= lo || !nc)
            return;
        nn = 0;
        for (uint32_t j = 0; j < nc; j++)
            if (consumes(c.rprog[clist[j].pc], prev))
                nlist[nn++] = {clist[j].pc + 1, 0};
        if (!nn)
            return;
        next = prev;
        p = q;
    }
}

// Whether n matches exactly the text [i, k].
bool Matcher::fits(const Node *n, size_t i, size_t k)
{
    if (run_forward(n->fs, n->fe, i, k, bits_a) < k)
        return false;
    size_t x = k - base;
    return bits_a[x >> 5] >> (x & 31) & 1;
}

// Assigns the groups inside n, which matches the text [i, k].
void Matcher::walk(const Node *n, size_t i, size_t k)
{
    if (!n->has_group || nomem)
        return;
    switch (n->kind) {
    case kGroup:
        for (int g = n->a; g <= n->a + n->b; g++)
            caps[g] = {-1, -1};
        caps[n->a] = {(regoff_t)i, (regoff_t)k};
        walk(n->kids[0], i, k);
        return;
    case kCat: {
        // The places where the parts after each group can start: one
        // backward run of the whole catenation records them all when
        // there are few, instead of a run per group.
        constexpr uint32_t kMaxWatch = 8;
        int32_t pcs[kMaxWatch];
        uint32_t which[kMaxWatch];
        uint32_t nw = 0;
        bool many = false;
        for (uint32_t j = 0; j < n->n;) {
            uint32_t g = j;
            while (g < n->n && !n->kids[g]->has_group)
                g++;
            if (g == n->n)
                break;
            uint32_t xs[2] = {g > j ? g : 0u, g + 1 < n->n ? g + 1 : 0u};
            for (uint32_t x : xs) {
                if (!x)
                    continue;
                if (nw == kMaxWatch) {
                    many = true;
                    break;
                }
                which[nw] = x;
                pcs[nw++] = n->kids[x]->re;
            }
            j = g + 1;
        }
        size_t words = ((k - base) >> 5) + 1;
        constexpr size_t kLocalSets = 32;  // words kept on the stack (this recurses)
        uint32_t local[kLocalSets];
        uint32_t *sets[kMaxWatch];
        uint32_t *heap = nullptr;
        if (!many && nw) {
            uint32_t *store = local;
            if (nw * words > kLocalSets && !(store = heap = (uint32_t *)private_malloc(nw * words * 4))) {
                nomem = true;
                return;
            }
            for (uint32_t w = 0; w < nw; w++) {
                sets[w] = store + w * words;
                clear(sets[w], i, k);
            }
            watch_pc = pcs;
            watch_bits = sets;
            nwatch = nw;
            run_backward(n->rs, n->re, k, i, bits_b);
            nwatch = 0;
        }
        // The starts of the parts from x on, in bits_b or recorded above.
        auto starts = [&](uint32_t x, size_t lo) -> const uint32_t * {
            if (!many)
                for (uint32_t w = 0; w < nw; w++)
                    if (which[w] == x)
                        return sets[w];
            run_backward(n->rs, n->kids[x]->re, k, lo, bits_b);
            return bits_b;
        };
        walk_cat(n, i, k, starts);
        private_free(heap);
        return;
    }
    case kAlt:
        for (uint32_t j = 0; j < n->n; j++)
            if (j + 1 == n->n || fits(n->kids[j], i, k)) {
                walk(n->kids[j], i, k);
                return;
            }
        return;
    case kOptional:
        if (i < k || (!n->follows_copy && fits(n->kids[0], i, k)))
            walk(n->kids[0], i, k);
        return;
    case kStar: {
        if (i == k) {
            if (!n->follows_copy && fits(n->kids[0], i, k))
                walk(n->kids[0], i, k);
            return;
        }
        // Where further turns can start and still end at k.
        size_t words = ((k - base) >> 5) + 1;
        uint32_t local[kLocalWords];
        auto *rest = words <= kLocalWords ? local : (uint32_t *)private_malloc(words * sizeof(uint32_t));
        if (!rest) {
            nomem = true;
            return;
        }
        run_backward(n->rs, n->re, k, i, rest);
        size_t cur = i;
        while (cur < k) {
            size_t last = run_forward(n->kids[0]->fs, n->kids[0]->fe, cur, k, bits_a);
            if (last == cur)
                break;  // no turn that reads something
            long m = last_common(bits_a, rest, cur + 1, last);
            if (m < 0)
                break;
            walk(n->kids[0], cur, (size_t)m);
            cur = (size_t)m;
        }
        if (rest != local)
            private_free(rest);
        return;
    }
    default:
        return;
    }
}

// The set of explored (instruction, offset, referred groups) keys of the
// backtracking search, open addressing with a stamp per slot so that a
// new start offset empties it at once.
struct Visited {
    uint32_t *keys = nullptr, *stamps = nullptr;
    uint32_t cap = 0, count = 0, width, stamp = 1;
    bool nomem = false;

    ~Visited()
    {
        private_free(keys);
        private_free(stamps);
    }

    static uint32_t hash(const uint32_t *k, uint32_t w)
    {
        uint32_t h = 2166136261u;
        for (uint32_t i = 0; i < w; i++)
            h = (h ^ k[i]) * 16777619u;
        return h ^ h >> 15;
    }

    bool grow()
    {
        uint32_t ncap = cap ? cap * 2 : 1024;
        if ((size_t)ncap * (width + 1) * 4 > kMaxVisitedBytes)
            return false;
        auto *nk = (uint32_t *)private_malloc((size_t)ncap * width * 4);
        auto *ns = (uint32_t *)private_calloc(ncap, 4);
        if (!nk || !ns) {
            private_free(nk);
            private_free(ns);
            return false;
        }
        for (uint32_t i = 0; i < cap; i++) {
            if (stamps[i] != stamp)
                continue;
            uint32_t j = hash(keys + i * width, width) & (ncap - 1);
            while (ns[j])
                j = (j + 1) & (ncap - 1);
            ns[j] = stamp;
            copy_memory(nk + j * width, keys + i * width, width * 4);
        }
        private_free(keys);
        private_free(stamps);
        keys = nk;
        stamps = ns;
        cap = ncap;
        return true;
    }

    // Adds key k; false when it was there already (or memory ran out,
    // which sets nomem).
    bool add(const uint32_t *k)
    {
        if ((count + 1) * 2 > cap && !grow()) {
            nomem = true;
            return false;
        }
        uint32_t j = hash(k, width) & (cap - 1);
        while (stamps[j] == stamp) {
            if (!compare_memory(keys + j * width, k, width * 4))
                return false;
            j = (j + 1) & (cap - 1);
        }
        stamps[j] = stamp;
        copy_memory(keys + j * width, k, width * 4);
        count++;
        return true;
    }

    void reset()
    {
        count = 0;
        if (++stamp == 0) {  // wrapped: no slot may look current
            for (uint32_t i = 0; i < cap; i++)
                stamps[i] = 0;
            stamp = 1;
        }
    }
};

struct Choice {
    int32_t pc;   // < 0: restore capture slot -pc - 1 to pos
    int32_t pos;
};

struct Backtracker {
    Matcher &m;
    const Compiled &c;
    Visited visited;
    Choice *stack = nullptr;
    uint32_t sp = 0, cap = 0;
    int32_t *slots, *best;
    uint32_t key[2 + 20];
    bool nomem = false;

    Backtracker(Matcher &mm) : m(mm), c(mm.c) { visited.width = 2 + c.nref_slots; }
    ~Backtracker() { private_free(stack); }

    bool push(int32_t pc, int32_t pos)
    {
        if (sp == cap) {
            uint32_t ncap = cap ? cap * 2 : 256;
            auto *ns = (Choice *)private_realloc(stack, ncap * sizeof(Choice));
            if (!ns) {
                nomem = true;
                return false;
            }
            stack = ns;
            cap = ncap;
        }
        stack[sp++] = {pc, pos};
        return true;
    }

    bool first_visit(int32_t pc, int32_t pos)
    {
        key[0] = (uint32_t)pc;
        key[1] = (uint32_t)pos;
        for (uint32_t i = 0; i < c.nref_slots; i++)
            key[2 + i] = (uint32_t)slots[c.ref_slots[i]];
        bool fresh = visited.add(key);
        if (visited.nomem)
            nomem = true;
        return fresh;
    }

    // Explores every path from offset s; returns the end of the longest
    // match (best holds its slots), -1 for none, -2 for an invalid
    // character, -3 for no memory.
    long run(size_t s);
};

long Backtracker::run(size_t s)
{
    uint32_t nslots = 2 * (c.nsub + 1);
    for (uint32_t i = 0; i < nslots; i++)
        slots[i] = -1;
    slots[0] = (int32_t)s;
    visited.reset();
    sp = 0;
    long best_e = -1;
    push(0, (int32_t)s);
    while (sp && !nomem) {
        Choice ch = stack[--sp];
        if (ch.pc < 0) {
            slots[-ch.pc - 1] = ch.pos;
            continue;
        }
        int32_t pc = ch.pc;
        size_t pos = (size_t)ch.pos;
        for (bool alive = true; alive && !nomem;) {
            const Inst &in = c.prog[pc];
            switch (in.op) {
            case kChar:
            case kSet:
            case kAny:
            case kAnyButNewline: {
                size_t len;
                int k = m.t.at(pos, len);
                if (k == kInvalid)
                    return -2;
                if (k && m.consumes(in, k)) {
                    pos += len;
                    pc++;
                } else {
                    alive = false;
                }
                break;
            }
            case kLoop:
                // Every cycle of the program passes a loop head: checking
                // here alone ends the loops and bounds the work.
                if (!first_visit(pc, (int32_t)pos)) {
                    alive = false;
                    break;
                }
                [[fallthrough]];
            case kSplit:
                alive = push(in.y, (int32_t)pos);
                pc = in.x;
                break;
            case kJump:
                pc = in.x;
                break;
            case kAssert: {
                size_t len;
                int next = m.t.at(pos, len);
                if (next == kInvalid)
                    return -2;
                alive = !(in.x & ~m.holds(m.t.before(pos), next, pos));
                pc++;
                break;
            }
            case kSave:
                alive = push(-in.x - 1, slots[in.x]);
                slots[in.x] = (int32_t)pos;
                pc++;
                break;
            case kBackref: {
                int32_t so = slots[2 * in.x], eo = slots[2 * in.x + 1];
                if (so < 0 || eo < so) {
                    alive = false;
                    break;
                }
                // Byte for byte, so case matters even under REG_ICASE; the
                // subject's NUL stops a comparison that would run off it.
                for (int32_t j = 0; j < eo - so && alive; j++)
                    alive = m.t.s[pos + (size_t)j] == m.t.s[(size_t)so + (size_t)j];
                pos += (size_t)(eo - so);
                pc++;
                break;
            }
            case kMatch:
                if ((long)pos > best_e) {
                    best_e = (long)pos;
                    copy_memory(best, slots, nslots * sizeof(int32_t));
                }
                alive = false;
                break;
            }
        }
    }
    return nomem ? -3 : best_e;
}

int search_backtracking(Matcher &m, size_t &ms, size_t &me, int32_t *out)
{
    Backtracker bt(m);
    bt.slots = out + 2 * (m.c.nsub + 1);
    bt.best = out;
    for (size_t s = 0;;) {
        unsigned char b = m.t.s[s];
        bool may = !m.c.skip || b >= 0x80 || !b || (m.c.first[b >> 5] >> (b & 31) & 1);
        if (may) {
            long e = bt.run(s);
            if (e == -2)
                return REG_NOMATCH;
            if (e == -3)
                return REG_ESPACE;
            if (e >= 0) {
                ms = s;
                me = (size_t)e;
                return 0;
            }
        }
        if (m.c.anchored)
            return REG_NOMATCH;
        size_t len;
        int ch = m.t.at(s, len);
        if (ch == kInvalid)
            return REG_NOMATCH;
        if (!ch)
            return REG_NOMATCH;
        s += len;
    }
}

void release(char *block, const char *local)
{
    if (block != local)
        free(block);
}

int execute(const regex_t *preg, const char *string, size_t nmatch, regmatch_t *pmatch, int eflags)
{
    const Compiled &c = *(const Compiled *)preg->__automaton;
    if (c.cflags & REG_NOSUB)
        nmatch = 0;
    bool byte_chars = byte_mode();
    size_t from = 0;
    long end = -1;
    if (dfa_usable(c)) {
        int d = dfa_scan(c, (const unsigned char *)string, byte_chars, eflags, from, end);
        if (d == kDfaNone || d == kDfaInvalid)
            return REG_NOMATCH;
        if (d == kDfaMatch && !nmatch)
            return 0;  // no positions asked for
        if (d != kDfaMatch)
            end = -1, from = 0;
    }
    Matcher m(c);
    m.t = {(const unsigned char *)string, byte_chars};
    m.eflags = eflags;

    size_t states = (size_t)(c.nprog > c.nrprog ? c.nprog : c.nrprog) + 1;
    size_t nslots = 2 * ((size_t)c.nsub + 1);
    if (states > (SIZE_MAX / 64) || nslots > SIZE_MAX / 64)
        return REG_ESPACE;
    size_t bytes = states * (4 + 4 + 2 * sizeof(Thread)) + (c.has_backref ? 2 * nslots * 4 : 0);
    // A small pattern's working block lives on the stack: a heap block
    // would cost more than the whole search on a short line.
    alignas(8) char local[kLocalBlock];
    char *block = local;
    if (bytes <= sizeof local) {
        fill_memory(local, 0, states * 4);  // the marks; the rest is written before it is read
    } else if (!(block = (char *)calloc(1, bytes))) {
        return REG_ESPACE;
    }
    m.mark = (uint32_t *)block;
    m.stack = (int32_t *)(m.mark + states);
    m.clist = (Thread *)(m.stack + states);
    m.nlist = m.clist + states;
    auto *slots = (int32_t *)(m.nlist + states);

    size_t ms, me;
    int r = 0;
    if (c.has_backref) {
        r = search_backtracking(m, ms, me, slots);
    } else if (end >= 0 && c.anchored) {
        ms = 0;  // the scan found the one place an anchored match can be
        me = (size_t)end;
    } else {
        r = m.search(from, ms, me);
    }
    if (r) {
        release(block, local);
        return r;
    }
    if (nmatch) {
        size_t want = nmatch - 1 < c.nsub ? nmatch - 1 : c.nsub;
        if (c.has_backref) {
            for (size_t g = 1; g <= want; g++) {
                int32_t so = slots[2 * g], eo = slots[2 * g + 1];
                pmatch[g] = so < 0 || eo < 0 ? regmatch_t{-1, -1} : regmatch_t{so, eo};
            }
            // A group left over from an earlier turn of an iteration lies
            // outside the group around it, which reports its last turn.
            for (size_t g = 1; g <= want; g++)
                for (int32_t e = c.parent[g]; e > 0 && pmatch[g].rm_so >= 0; e = c.parent[e]) {
                    int32_t so = slots[2 * e], eo = slots[2 * e + 1];
                    if (so < 0 || eo < 0 || pmatch[g].rm_so < so || pmatch[g].rm_eo > eo)
                        pmatch[g] = {-1, -1};
                }
        } else if (want) {
            size_t words = ((me - ms) >> 5) + 1;
            regmatch_t local_caps[16];
            uint32_t local_bits[2 * kLocalWords];
            bool small_caps = c.nsub < 16, small_bits = words <= kLocalWords;
            auto *caps = small_caps ? local_caps
                                    : (regmatch_t *)private_malloc(((size_t)c.nsub + 1) * sizeof(regmatch_t));
            auto *bits = small_bits ? local_bits : (uint32_t *)private_malloc(2 * words * sizeof(uint32_t));
            if (!caps || !bits) {
                if (!small_caps)
                    private_free(caps);
                if (!small_bits)
                    private_free(bits);
                release(block, local);
                return REG_ESPACE;
            }
            for (size_t g = 0; g <= c.nsub; g++)
                caps[g] = {-1, -1};
            m.caps = caps;
            m.bits_a = bits;
            m.bits_b = bits + words;
            m.base = ms;
            m.walk(c.root, ms, me);
            bool nomem = m.nomem;
            for (size_t g = 1; g <= want; g++)
                pmatch[g] = caps[g];
            if (!small_caps)
                private_free(caps);
            if (!small_bits)
                private_free(bits);
            if (nomem) {
                release(block, local);
                return REG_ESPACE;
            }
        }
        pmatch[0] = {(regoff_t)ms, (regoff_t)me};
        for (size_t g = want + 1; g < nmatch; g++)
            pmatch[g] = {-1, -1};
    }
    release(block, local);
    return 0;
}

} // namespace
} // namespace rx
} // namespace vela

VELA_EXPORT int regexec(const regex_t *__restrict preg, const char *__restrict string, size_t nmatch,
                        regmatch_t *__restrict pmatch, int eflags)
{
    return vela::rx::execute(preg, string, nmatch, pmatch, eflags);
}
