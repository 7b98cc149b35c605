// The quick rejection in front of regexec: a lazily built DFA that only
// answers whether the text holds a match at all.
//
// Most calls of a matcher inside grep or sed find no match, and the answer
// "none" needs no positions.  A DFA state here is a set of program
// instructions (the kernel: where threads stand before following their
// empty moves), built from the forward program the first time it is
// needed and kept with the compiled pattern, with its successors on the
// ASCII characters cached in a table.  The scan then costs a table load
// per byte.  When the scan sees a match, the parallel search runs to find
// where it is.
//
// The DFA knows no position, so it is used only when every assertion of
// the program is '^' or '$' without REG_NEWLINE: those hold only at the
// ends of the text, where the scan works out the step by hand.  A state
// reached on a character beyond ASCII is computed afresh each time.  The
// cache belongs to one caller at a time: a thread that finds it busy, or a
// cache that has grown to its limit, leaves the question to the search.
#include "patterns/regex_impl.h"
#include "alloc/private.h"
#include "text/multibyte.h"
#include "threading/atomic.h"
#include "utilities/string_ops.h"

namespace vela {
namespace rx {

namespace {

constexpr uint32_t kMaxStates = 512;
constexpr uint32_t kFirstStates = 8;  // the state array grows by doubling
constexpr int32_t kUnknown = -1;

} // namespace

struct DfaState {
    int32_t next[128];
    uint32_t kernel;    // offset of the kernel in the pool
    uint32_t size;      // its number of instructions
    uint32_t hash;
    bool match;         // a thread reaches the end here (away from the text's ends)
    bool stop;          // match, or no thread left: the hot loop ends here
};

struct Dfa {
    volatile int busy;
    DfaState *states;
    uint32_t nstates, cap;
    int32_t *pool;
    uint32_t pool_used, pool_cap;
    int32_t *table;     // open addressing over state numbers, 2 * kMaxStates slots
    // Scratch for one closure.
    uint32_t *mark;
    uint32_t gen;
    int32_t *stack, *leaves, *kernel;
};

void free_dfa(Dfa *d)
{
    if (!d)
        return;
    private_free(d->states);
    private_free(d->pool);
    private_free(d->table);
    private_free(d->mark);
    private_free(d->stack);
    private_free(d->leaves);
    private_free(d->kernel);
    private_free(d);
}

bool dfa_usable(const Compiled &c)
{
    return !c.has_backref && !(c.cflags & REG_NEWLINE) && !(c.asserts & ~(kLineStart | kLineEnd));
}

namespace {

struct Scan {
    const Compiled &c;
    Dfa &d;

    // The leaves (instructions that read a character, or the end) reached
    // from the kernel k[0, n) where the assertions h hold; their count.
    uint32_t closure(const int32_t *k, uint32_t n, unsigned h)
    {
        d.gen++;
        uint32_t nl = 0;
        for (uint32_t i = 0; i < n; i++) {
            uint32_t sp = 0;
            auto visit = [&](int32_t pc) {
                if (d.mark[pc] != d.gen) {
                    d.mark[pc] = d.gen;
                    d.stack[sp++] = pc;
                }
            };
            visit(k[i]);
            while (sp) {
                int32_t pc = d.stack[--sp];
                const Inst &in = c.prog[pc];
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
                default:
                    d.leaves[nl++] = pc;
                    break;
                }
            }
        }
        return nl;
    }

    bool has_match(uint32_t nl)
    {
        for (uint32_t i = 0; i < nl; i++)
            if (c.prog[d.leaves[i]].op == kMatch)
                return true;
        return false;
    }

    static bool consumes(const Compiled &c, const Inst &in, int ch)
    {
        switch (in.op) {
        case kChar: return ch == in.x || ch == in.y;
        case kSet: return set_contains(c.sets[in.x], ch);
        case kAny: return true;
        case kAnyButNewline: return ch != '\n';
        }
        return false;
    }

    // The state for the kernel d.kernel[0, n), made if new; kUnknown when
    // the cache is full or memory is short.
    int32_t intern(uint32_t n)
    {
        int32_t *k = d.kernel;
        // Kernels are small: insertion sort, then drop duplicates.
        for (uint32_t i = 1; i < n; i++)
            for (uint32_t j = i; j > 0 && k[j - 1] > k[j]; j--) {
                int32_t t = k[j];
                k[j] = k[j - 1];
                k[j - 1] = t;
            }
        uint32_t m = 0;
        for (uint32_t i = 0; i < n; i++)
            if (!m || k[m - 1] != k[i])
                k[m++] = k[i];
        uint32_t h = 2166136261u;
        for (uint32_t i = 0; i < m; i++)
            h = (h ^ (uint32_t)k[i]) * 16777619u;
        uint32_t mask = 2 * kMaxStates - 1;
        uint32_t slot = h & mask;
        for (; d.table[slot] >= 0; slot = (slot + 1) & mask) {
            const DfaState &s = d.states[d.table[slot]];
            if (s.hash == h && s.size == m && !compare_memory(d.pool + s.kernel, k, m * sizeof(int32_t)))
                return d.table[slot];
        }
        if (d.nstates == kMaxStates)
            return kUnknown;
        if (d.nstates == d.cap) {
            uint32_t cap = d.cap * 2;
            auto *st = (DfaState *)private_realloc(d.states, cap * sizeof(DfaState));
            if (!st)
                return kUnknown;
            d.states = st;
            d.cap = cap;
        }
        if (d.pool_used + m > d.pool_cap) {
            uint32_t cap = (d.pool_cap + m) * 2;
            auto *p = (int32_t *)private_realloc(d.pool, cap * sizeof(int32_t));
            if (!p)
                return kUnknown;
            d.pool = p;
            d.pool_cap = cap;
        }
        int32_t id = (int32_t)d.nstates++;
        DfaState &s = d.states[id];
        for (int i = 0; i < 128; i++)
            s.next[i] = kUnknown;
        s.kernel = d.pool_used;
        s.size = m;
        s.hash = h;
        copy_memory(d.pool + d.pool_used, k, m * sizeof(int32_t));
        d.pool_used += m;
        s.match = has_match(closure(d.pool + s.kernel, m, 0));
        s.stop = s.match || !m;
        d.table[slot] = id;
        return id;
    }

    // The state after reading ch from state `from`, the closure taken
    // where the assertions h hold.
    int32_t step(int32_t from, int ch, unsigned h)
    {
        const DfaState &s = d.states[from];
        uint32_t nl = closure(d.pool + s.kernel, s.size, h);
        uint32_t n = 0;
        for (uint32_t i = 0; i < nl; i++)
            if (consumes(c, c.prog[d.leaves[i]], ch))
                d.kernel[n++] = d.leaves[i] + 1;
        if (!c.anchored)
            d.kernel[n++] = 0;  // a new thread at every offset
        return intern(n);
    }

    // Whether state st, at the end of the text, holds a match.
    bool match_at_end(int32_t st, unsigned h)
    {
        const DfaState &s = d.states[st];
        return has_match(closure(d.pool + s.kernel, s.size, h));
    }
};

Dfa *make_dfa(const Compiled &c)
{
    auto *d = (Dfa *)private_calloc(1, sizeof(Dfa));
    if (!d)
        return nullptr;
    size_t n = (size_t)c.nprog + 1;
    d->states = (DfaState *)private_malloc(kFirstStates * sizeof(DfaState));
    d->cap = kFirstStates;
    d->table = (int32_t *)private_malloc(2 * kMaxStates * sizeof(int32_t));
    d->mark = (uint32_t *)private_calloc(n, sizeof(uint32_t));
    d->stack = (int32_t *)private_malloc(n * sizeof(int32_t));
    d->leaves = (int32_t *)private_malloc(n * sizeof(int32_t));
    d->kernel = (int32_t *)private_malloc((n + 1) * sizeof(int32_t));
    if (!d->states || !d->table || !d->mark || !d->stack || !d->leaves || !d->kernel) {
        free_dfa(d);
        return nullptr;
    }
    for (uint32_t i = 0; i < 2 * kMaxStates; i++)
        d->table[i] = -1;
    return d;
}

} // namespace

int dfa_scan(const Compiled &cc, const unsigned char *s, bool bytes, int eflags, size_t &from, long &end)
{
    auto &c = const_cast<Compiled &>(cc);
    // The cache is a private detail of the compiled pattern; one caller
    // at a time, the others go straight to the search.
    if (a_cas(&c.dfa_busy, 0, 1) != 0)
        return kDfaUnknown;
    if (!c.dfa && !(c.dfa = make_dfa(c))) {
        a_store(&c.dfa_busy, 0);
        return kDfaUnknown;
    }
    Scan sc{c, *c.dfa};
    int r = kDfaUnknown;
    const unsigned h0 = eflags & REG_NOTBOL ? 0 : kLineStart;
    const unsigned hend = eflags & REG_NOTEOL ? 0 : kLineEnd;
    size_t p = 0;
    from = 0;
    end = -1;
    sc.d.kernel[0] = 0;
    int32_t st0 = sc.intern(1), st = st0;
    if (st < 0)
        goto done;
    for (;;) {
        if (!sc.d.states[st].size) {  // no thread left: an anchored pattern ends
            r = end >= 0 ? kDfaMatch : kDfaNone;
            goto done;
        }
        if (st == st0 && c.entry_only)
            from = p;  // every thread started before p has died
        unsigned char b = s[p];
        if (!b) {
            // The end: '$' holds here, and '^' too if this is offset 0.
            if (sc.match_at_end(st, hend | (p == 0 ? h0 : 0)))
                end = (long)p;
            r = end >= 0 ? kDfaMatch : kDfaNone;
            goto done;
        }
        int ch = b;
        size_t len = 1;
        if (b >= 0x80) {
            if (bytes) {
                ch = kByteModeBase + b;
            } else {
                wchar_t wc;
                mbstate_t ms = {};
                size_t k = decode_multibyte(&wc, (const char *)s + p, 4, &ms);
                if (k == (size_t)-1 || k == (size_t)-2 || k == 0) {
                    r = kDfaInvalid;
                    goto done;
                }
                ch = (int)wc;
                len = k;
            }
        }
        int32_t nx;
        if (p == 0 && h0) {
            if (sc.match_at_end(st, h0)) {  // a match of the empty text at 0
                end = 0;
                if (!c.anchored) {
                    r = kDfaMatch;
                    goto done;
                }
            }
            nx = sc.step(st, ch, h0);
        } else if (sc.d.states[st].match && (end = (long)p, !c.anchored)) {
            // Unanchored, the first match seen is enough; anchored, the
            // scan goes on to the longest, which is the match.
            r = kDfaMatch;
            goto done;
        } else if (ch < 128) {
            nx = sc.d.states[st].next[ch];
            if (nx < 0 && (nx = sc.step(st, ch, 0)) >= 0)
                sc.d.states[st].next[ch] = nx;
        } else {
            nx = sc.step(st, ch, 0);
        }
        if (nx < 0)
            goto done;
        st = nx;
        p += len;
        // The hot loop: ASCII characters through cached transitions.
        while (!sc.d.states[st].stop && st != st0) {
            b = s[p];
            if (b - 1u >= 0x7F)
                break;
            nx = sc.d.states[st].next[b];
            if (nx < 0)
                break;
            st = nx;
            p++;
        }
        // While only the fresh thread is alive the start moves along.
        while (st == st0) {
            if (c.entry_only)
                from = p;
            b = s[p];
            if (b - 1u >= 0x7F || (nx = sc.d.states[st].next[b]) < 0)
                break;
            st = nx;
            p++;
        }
    }
done:
    a_store(&c.dfa_busy, 0);
    return r;
}

} // namespace rx
} // namespace vela
