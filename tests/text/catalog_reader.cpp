/* White-box checks of the three readers of outside input in the message
 * catalogues, built against the library's internal headers
 * (tests/lib/whitebox, run by catalog_reader.sh):
 *   - the plural-rule evaluator: the rules of several languages against
 *     their definitions written out in C, the precedence table, the
 *     failures, and random fully parenthesised expressions against a
 *     direct evaluation, short-circuits and division by zero included;
 *   - the .mo catalogue lookup and the X/Open catalogue reader, fuzzed
 *     with damaged copies of real catalogues placed so that their last
 *     byte is followed by an inaccessible page: a read past the end stops
 *     the program there.
 * FIXTURES names tests/text/catalogs/etc. */
#include "check.h"
#include "text/catalog.h"
#include "text/locale.h"
#include "text/plural.h"
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace vela;

namespace {

// Compares the plural evaluator with reference code and fixed results, then feeds it and both
// catalogue readers random or damaged input. The random choices come from one xorshift generator
// with a fixed start, so a run repeats exactly and a mutant depends on the draws before it. Fuzz
// input goes through guarded(), which reuses one arena, so an image is valid only until the next
// call. The catalogue tests load a fixture with slurp(), damage a scratch copy, place it against
// the guard page and query it; a lookup may fail, but text it returns must lie and end inside the
// image.
uint32_t rng_state = 0x2545f491;
uint32_t rnd()
{
    // The state must not be zero, since shifting and xoring zero gives zero again; from a nonzero
    // start these three steps never reach it.
    rng_state ^= rng_state << 13;
    rng_state ^= rng_state >> 17;
    rng_state ^= rng_state << 5;
    return rng_state;
}
// n must not be zero; the result lies in 0..n-1.
uint32_t below(uint32_t n) { return rnd() % n; }

/* A buffer whose end is followed by a PROT_NONE page. */
constexpr size_t kPage = 4096, kArena = 16 * kPage;
unsigned char *arena;

// Copies n bytes so that the last one sits directly before the inaccessible page. n must not
// exceed kArena; with n 0 the result is the start of that page itself, so even one read faults.
// For smaller n the arena bytes before the result stay readable, so it is reads past the end that
// stop the program.
unsigned char *guarded(const void *data, size_t n)
{
    // The arena is mapped on the first call and kept for the whole run; later calls overwrite its
    // tail.
    if (!arena) {
        void *p = mmap(nullptr, kArena + kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        arena = (unsigned char *)p;
        mprotect(arena + kArena, kPage, PROT_NONE);
    }
    unsigned char *at = arena + kArena - n;
    memcpy(at, data, n);
    return at;
}

// Returns the number of bytes read, at most cap, and 0 when the file can't be opened, is empty or
// fails to read. No NUL is added, so callers must carry the size along.
size_t slurp(const char *rel, unsigned char *buf, size_t cap)
{
    char path[512];
    snprintf(path, sizeof path, "%s/%s", FIXTURES, rel);
    int fd = open(path, O_RDONLY);
    if (fd < 0)
        return 0;
    ssize_t n = read(fd, buf, cap);
    close(fd);
    return n > 0 ? (size_t)n : 0;
}

/* ---- plural rules ---- */

unsigned long polish(unsigned long n)
{
    if (n == 1)
        return 0;
    // The n % 100 test keeps the teens out: 22 gives 1, but 12 ends in 2 and still falls through
    // to 2.
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20))
        return 1;
    return 2;
}
unsigned long arabic(unsigned long n)
{
    if (n <= 2)
        return n;
    if (n % 100 >= 3 && n % 100 <= 10)
        return 3;
    // What is left has n % 100 of 0, 1, 2 or at least 11: 111 gives 4, while 100 and 102 give 5.
    return n % 100 >= 11 ? 4 : 5;
}
unsigned long russian(unsigned long n)
{
    // 21 and 101 give 0; 11 and 111 are excluded by the second test and end up as 2.
    if (n % 10 == 1 && n % 100 != 11)
        return 0;
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
}
unsigned long irish(unsigned long n) { return n == 1 ? 0 : n == 2 ? 1 : n < 7 ? 2 : n < 11 ? 3 : 4; }
unsigned long slovenian(unsigned long n)
{
    return n % 100 == 1 ? 0 : n % 100 == 2 ? 1 : n % 100 == 3 || n % 100 == 4 ? 2 : 3;
}
unsigned long english(unsigned long n) { return n != 1; }
unsigned long french(unsigned long n) { return n > 1; }
unsigned long japanese(unsigned long) { return 0; }
unsigned long latvian(unsigned long n) { return n % 10 == 1 && n % 100 != 11 ? 0 : n != 0 ? 1 : 2; }

// Each rule string must state the same function as the C code beside it. The spellings differ on
// purpose for the parser: with and without outer parentheses, with a leading tab, without spaces,
// and with a space before the semicolon.
const struct {
    const char *rule;
    unsigned long (*reference)(unsigned long);
} languages[] = {
    {"(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", polish},
    {"(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);", arabic},
    {"n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;", russian},
    {"n==1 ? 0 : n==2 ? 1 : n<7 ? 2 : n<11 ? 3 : 4;", irish},
    {"(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);", slovenian},
    {"n != 1;", english},
    {"(n > 1);", french},
    {"0;", japanese},
    {"\tn%10==1&&n%100!=11?0:n!=0?1:2 ;", latvian},
};

void test_languages()
{
    for (size_t i = 0; i < sizeof languages / sizeof *languages; i++) {
        CASE_AT(i);
        int bad = 0;
        // Stops after three mismatches per language, so that one broken rule does not flood the
        // output.
        for (unsigned long n = 0; n < 2000 && bad < 3; n++)
            if (plural_index(languages[i].rule, n) != languages[i].reference(n)) {
                CHECK_UINT(plural_index(languages[i].rule, n), languages[i].reference(n));
                bad++;
            }
        // Values at the top of the 32-bit range and some just above round numbers, where an n cut
        // short or treated as signed would pick another form.
        static const unsigned long large[] = {4294967295UL, 4294967294UL, 100000001UL, 1234567891UL};
        for (unsigned long n : large)
            CHECK_UINT(plural_index(languages[i].rule, n), languages[i].reference(n));
    }
    CASE_AT(-1);
}

/* Precedence, associativity and the failures, at one n. */
void test_expressions()
{
    constexpr unsigned long F = kPluralFailed;
    // Some rows fix less obvious rules: n-1 at n 0 wraps to 4294967295, the largest literal
    // accepted is 4294967294, and the semicolon is required and ends the rule, so "n;x" is valid.
    // A division by zero fails only if it is evaluated: "n ? 1/0 : 1;" gives 1 at n 0 and fails at
    // n 1.
    static const struct {
        const char *expr;
        unsigned long n, want;
    } cases[] = {
        {"1+2*3;", 0, 7},           {"(1+2)*3;", 0, 9},        {"10-3-2;", 0, 5},
        {"100/10/5;", 0, 2},        {"17%5*3;", 0, 6},         {"n-1;", 0, 4294967295UL},
        {"1+1==2;", 0, 1},          {"2<3==1;", 0, 1},         {"3>2>1;", 0, 0},
        {"1||0&&0;", 0, 1},         {"0&&1||1;", 0, 1},        {"1==1!=0;", 0, 1},
        {"!n;", 0, 1},              {"!n;", 3, 0},             {"!!n;", 3, 1},
        {"! (n-3);", 3, 1},         {"n?1:2;", 0, 2},          {"n?n?1:2:3;", 5, 1},
        {"n?1:n?2:3;", 0, 3},       {"1 ? 2 : 3 ? 4 : 5;", 0, 2}, {"  n  ;", 7, 7},
        {"4294967294;", 0, 4294967294UL},
        {"4294967295;", 0, F},      {"4294967296;", 0, F},     {"n/0;", 1, F},
        {"n%0;", 1, F},             {"n/(n-n);", 4, F},        {"0 && n/0;", 1, 0},
        {"1 || n/0;", 1, 1},        {"n ? 1 : 1/0;", 1, 1},    {"n ? 1/0 : 1;", 0, 1},
        {"n ? 1/0 : 1;", 1, F},     {"n", 0, F},               {";", 0, F},
        {"n;x", 0, 0},              {"n 1;", 0, F},            {"n | 1;", 0, F},
        {"n & 1;", 0, F},           {"n = 1;", 0, F},          {"n ! 1;", 0, F},
        {"n ? 1;", 0, F},           {"n ? 1 : ;", 0, F},       {"(n;", 0, F},
        {"n);", 0, F},              {"-1;", 0, F},             {"x;", 0, F},
        {"nn;", 0, F},              {"(n ? 1 : 0) + 1;", 3, 2}, {"n?:1;", 0, F},
        {"", 0, F},                 {"!= 1;", 0, F},           {"n>=2<=1;", 3, 1},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        CHECK_UINT(plural_index(cases[i].expr, cases[i].n), cases[i].want);
    }
    CASE_AT(-1);

    /* Nesting: exactly the limit is allowed, one more is not, whether
     * the levels are parentheses, "!" or conditional branches. */
    static char buf[4096];
    // buf must hold the longest form, four bytes per conditional level plus "n;" and the NUL, so
    // the limit plus one may be at most 1023.
    for (int extra = 0; extra <= 1; extra++) {
        int depth = kPluralDepthLimit + extra;
        unsigned long want = extra ? F : 5;
        char *p = buf;
        for (int i = 0; i < depth; i++)
            *p++ = '(';
        *p++ = 'n';
        for (int i = 0; i < depth; i++)
            *p++ = ')';
        strcpy(p, ";");
        CHECK_UINT(plural_index(buf, 5), want);
        p = buf;
        for (int i = 0; i < depth; i++)
            *p++ = '!';
        strcpy(p, "n;");
        // An even number of negations turns 5 into 1 and an odd number into 0, so the expected
        // value follows the parity of the depth.
        CHECK_UINT(plural_index(buf, 5), extra ? F : depth % 2 ? 0 : 1);
        p = buf;
        for (int i = 0; i < depth; i++)
            p += sprintf(p, "0?0:");
        strcpy(p, "n;");
        CHECK_UINT(plural_index(buf, 5), want);
    }
    /* Far past the limit: refused, not a stack overflow. */
    memset(buf, '(', sizeof buf - 1);
    buf[sizeof buf - 1] = 0;
    CHECK_UINT(plural_index(buf, 5), F);
}

/* Random fully parenthesised expressions against a direct evaluation. */
struct Gen {
    // The write position in the caller's buffer; each sprintf moves it on, so the text comes out
    // in the order it is parsed.
    char *out;
    unsigned long n;
    bool divzero;   // the evaluated path divides by zero
};

// Appends a random expression to g.out and returns the value it should have, so text and expected
// result grow together. live is false inside an operand or branch that short-circuiting skips;
// such parts are still written out, but a division by zero there must not count.
unsigned long gen(Gen &g, int depth, bool live)
{
    // Past depth 6 only a leaf can be picked, which ends the recursion. With three operands per
    // level that gives at most 3^7 = 2187 leaves, so the text fits the caller's 64 KiB buffer.
    uint32_t pick = depth > 6 ? below(3) : below(12);
    if (pick == 0) {
        g.out += sprintf(g.out, "n");
        return g.n;
    }
    if (pick <= 2) {
        // Three in four literals are below 20, so that comparisons and zero divisors come up
        // often. The modulus keeps the others at 4294967294 or less, the largest literal the
        // evaluator accepts.
        unsigned long v = below(4) ? below(20) : rnd() % 4294967295UL;
        g.out += sprintf(g.out, "%lu", v);
        return v;
    }
    if (pick == 3) {
        g.out += sprintf(g.out, "!(");
        unsigned long v = gen(g, depth + 1, live);
        g.out += sprintf(g.out, ")");
        return !v;
    }
    if (pick == 4) {
        g.out += sprintf(g.out, "(");
        unsigned long c = gen(g, depth + 1, live);
        g.out += sprintf(g.out, " ? ");
        // Both branches are generated, but only the one chosen by c can stay live.
        unsigned long a = gen(g, depth + 1, live && c);
        g.out += sprintf(g.out, " : ");
        unsigned long b = gen(g, depth + 1, live && !c);
        g.out += sprintf(g.out, ")");
        return c ? a : b;
    }
    static const char *const ops[] = {"||", "&&", "==", "!=", ">=", "<=", ">", "<", "+", "-", "*", "%", "/"};
    int op = (int)below(13);
    g.out += sprintf(g.out, "(");
    unsigned long a = gen(g, depth + 1, live);
    g.out += sprintf(g.out, " %s ", ops[op]);
    // The right side is skipped when || has a true left side or && a false one: in "(0 && (1 /
    // 0))" the division gets live false and the result is plain 0.
    bool rhs_live = live && !(op == 0 && a) && !(op == 1 && !a);
    unsigned long b = gen(g, depth + 1, rhs_live);
    g.out += sprintf(g.out, ")");
    switch (op) {
    case 0: return a || b;
    case 1: return a && b;
    case 2: return a == b;
    case 3: return a != b;
    case 4: return a >= b;
    case 5: return a <= b;
    case 6: return a > b;
    case 7: return a < b;
    case 8: return a + b;
    case 9: return a - b;
    case 10: return a * b;
    default:
        if (!b) {
            // The flag is sticky, and the 0 returned is a placeholder: on a live path the whole
            // expression is expected to fail, and on a dead one the value is ignored.
            g.divzero |= live;
            return 0;
        }
        return op == 11 ? a % b : a / b;
    }
}

void test_random_expressions()
{
    static char buf[1 << 16];
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; i++) {
        // Two runs in three use an n below 30, where small literals make equality and zero
        // divisors likely; the rest use a full 32-bit value.
        Gen g{buf, below(3) ? below(30) : rnd(), false};
        unsigned long want = gen(g, 0, true);
        strcpy(g.out, ";");
        // The n passed here must be the one gen() computed with, or the two results are unrelated.
        unsigned long got = plural_index(buf, g.n);
        unsigned long expect = g.divzero ? kPluralFailed : want;
        // The failure marker itself is refused as a value.
        if (!g.divzero && want == kPluralFailed)
            continue;
        if (got != expect) {
            // The expression is printed before the check, since the numbers alone would not show
            // which input failed.
            check_put(buf);
            check_put("\n");
            CHECK_UINT(got, expect);
            failures++;
        }
    }
}

/* Random text from the expression alphabet, ending at the guard page. */
void test_plural_fuzz()
{
    static const char alphabet[] = "n0123456789()!?:|&=<>+-*/% ;\t";
    static char text[512];
    for (int i = 0; i < 50000; i++) {
        // Lengths run from 0 to 510, which leaves room for the NUL.
        size_t len = below(sizeof text - 1);
        for (size_t k = 0; k < len; k++)
            text[k] = alphabet[below(sizeof alphabet - 1)];
        text[len] = 0;
        // The NUL is copied too and becomes the last readable byte, so a parser that steps over it
        // faults. The result does not matter here.
        unsigned long r = plural_index((const char *)guarded(text, len + 1), below(100));
        (void)r;
    }
}

/* ---- catalogue lookups ---- */

bool inside(const void *p, const unsigned char *img, size_t size)
{
    return (const unsigned char *)p >= img && (const unsigned char *)p < img + size;
}

// The empty key asks for the header entry, and \004 joins a context to its message as in gettext.
// "zzz" sorts after the other keys.
const char *const keys[] = {"", "hello", "%d file", "menu\004Open", "door\004Open", "only in pl", "zzz",
                            "Message number 0500 of the benchmark catalogue"};

void lookup_all(const unsigned char *img, size_t size)
{
    for (const char *k : keys) {
        // Starts at an impossible length, so a lookup that returns text without setting it fails
        // the checks below.
        size_t length = ~(size_t)0;
        const char *t = catalogue_lookup(img, size, k, &length);
        if (!t)
            continue;
        CHECK(inside(t, img, size));
        // The first comparison keeps the sum from wrapping: an offset of 5 plus the initial length
        // would come out as 4 and pass alone. A sum below size puts the terminating NUL inside the
        // image.
        CHECK(length < size && (size_t)((const unsigned char *)t - img) + length < size);
        CHECK(t[length] == 0);
    }
}

// Writes byte by byte, so p needs no alignment: 0x950412de is stored as 95 04 12 de if big, and as
// de 12 04 95 if not.
void put32(unsigned char *p, uint32_t v, bool big)
{
    for (int i = 0; i < 4; i++)
        p[i] = (unsigned char)(big ? v >> (24 - 8 * i) : v >> (8 * i));
}

void test_mo_fuzz()
{
    static const char *const seeds[] = {"locale/pl/LC_MESSAGES/t.mo", "locale/ar/LC_MESSAGES/t.mo",
                                        "locale/ja/LC_MESSAGES/t.mo"};
    static unsigned char seed[kArena], mutant[kArena];
    for (const char *name : seeds) {
        size_t size = slurp(name, seed, sizeof seed);
        CHECK(size > 28);
        if (size <= 28)
            continue;
        // The first byte of the magic number tells the byte order, so that words written into a
        // mutant are read back as the values meant.
        bool big = seed[0] == 0x95;
        /* The seed itself translates. */
        CHECK(catalogue_lookup(guarded(seed, size), size, "hello") != nullptr);
        for (int i = 0; i < 4000; i++) {
            // Each round starts from the intact seed, so damage does not add up.
            memcpy(mutant, seed, size);
            size_t n = size;
            switch (below(4)) {
            case 0:   // a few random bytes
                for (int k = 1 + (int)below(8); k--;)
                    mutant[below((uint32_t)n)] = (unsigned char)rnd();
                break;
            case 1: { // one header or table word set to a telling value
                static const uint32_t values[] = {0, 1, 4, 0x7fffffff, 0x80000000, 0xffffffff, 0xfffffff8};
                // Limited to the first 64 words, or fewer in a small file, to hit the header and
                // the start of the tables rather than text.
                uint32_t word = below((uint32_t)(n / 4 < 64 ? n / 4 : 64));
                uint32_t v = below(2) ? values[below(7)] : (uint32_t)n - below(40);
                put32(mutant + 4 * word, v, big);
                break;
            }
            case 2:   // truncated
                // The new length can be 0, in which case lookup_all gets a pointer to the guard
                // page itself.
                n = below((uint32_t)n);
                break;
            default:  // every NUL after the tables turned into text
                // Starts behind the 28-byte header, whose words stay intact; each zero byte from
                // there on is changed with an even chance.
                for (size_t k = 28; k < n; k++)
                    if (!mutant[k] && below(2))
                        mutant[k] = 'x';
                break;
            }
            lookup_all(guarded(mutant, n), n);
        }
    }

    /* A table that fits in 4 bytes per entry but not in 8: its entries
     * reach past the end of the image. */
    static unsigned char img[kPage];
    memset(img, 0, sizeof img);
    const uint32_t count = 1000;   // 8 * 1000 > 4096 > 4 * 1000
    put32(img, 0x950412de, true);
    put32(img + 8, count, true);
    // Both tables share offset 28. At 4 bytes per entry they would end at 4028, inside the
    // 4096-byte image; at the real 8 bytes they end at 8028.
    put32(img + 12, 28, true);
    put32(img + 16, 28, true);
    // Fills the 508 entries that fit. Their length words stay 0, so each is an empty string, and
    // "zzz" sorts after them, which leads an ordered search towards the entries outside the image.
    for (uint32_t e = 0; 28 + 8 * e + 8 <= sizeof img; e++)
        put32(img + 28 + 8 * e + 4, sizeof img - 1, true);   // "" at the last byte
    CHECK(catalogue_lookup(guarded(img, sizeof img), sizeof img, "zzz") == nullptr);
}

void test_cat_fuzz()
{
    static unsigned char seed[kPage], mutant[kPage];
    size_t size = slurp("nls/N/app", seed, sizeof seed);
    CHECK(size > 20);
    if (size <= 20)
        return;
    CHECK_STR(catalog_message(guarded(seed, size), 2, 5), "two-five");
    for (int i = 0; i < 20000; i++) {
        memcpy(mutant, seed, size);
        // catopen has checked the magic and the size word: leave them.
        if (below(2)) {
            static const uint32_t values[] = {0, 1, 3, 12, 0x7fffffff, 0x80000000, 0xffffffff, 0x15555556};
            // Word 0 is never drawn, and word 2, the size, is moved on to word 3. The reader takes
            // no size argument, so it has only the image to go by.
            uint32_t word = 1 + below((uint32_t)(size / 4 - 1));
            if (word == 2)
                word = 3;
            uint32_t v = below(2) ? values[below(8)] : (uint32_t)size - below(40);
            put32(mutant + 4 * word, v, true);
        } else {
            for (int k = 1 + (int)below(6); k--;) {
                // Starts at byte 12, past the first three words, for the same reason.
                size_t at = 12 + below((uint32_t)size - 12);
                mutant[at] = (unsigned char)rnd();
            }
        }
        if (below(4) == 0)   // strings without their NUL
            for (size_t k = 20; k < size; k++)
                if (!mutant[k])
                    mutant[k] = 'x';
        const unsigned char *img = guarded(mutant, size);
        // The ids cover the fixture's sets and messages and also absent ones: 0, gaps, and numbers
        // just past the last.
        for (int set = 0; set < 9; set++)
            for (int msg = 0; msg < 11; msg++) {
                const char *s = catalog_message(img, (uint32_t)set, (uint32_t)msg);
                if (s) {
                    CHECK(inside(s, img, size));
                    // The search is bounded by what remains of the image, so finding a NUL proves
                    // that the string ends inside it.
                    CHECK(memchr(s, 0, size - (size_t)((const unsigned char *)s - img)) != nullptr);
                }
            }
    }
}

} // namespace

int main()
{
    // The first two tests draw no random numbers. The others share the generator in this order, so
    // an extra draw in one changes the inputs of those after it.
    test_languages();
    test_expressions();
    test_random_expressions();
    test_plural_fuzz();
    test_mo_fuzz();
    test_cat_fuzz();
    return check_done();
}
