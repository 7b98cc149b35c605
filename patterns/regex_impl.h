// The compiled form of a regular expression, shared by regcomp and regexec.
//
// A pattern compiles to a syntax tree and two Thompson programs built from
// it: the forward program, which the search runs, and the reverse program
// (the same tree with every catenation read right to left), which runs
// backwards over the text.  Each tree node knows the contiguous range of
// instructions it occupies in both programs, and every way out of that
// range lands on the range's end, so a node can be run on its own: from
// its first instruction until a thread reaches its end.
//
// regexec first asks a lazily built DFA (regex_dfa.cpp) whether the text
// holds a match at all; most texts a grep or sed tries do not, and then
// nothing else runs.  The search (regexec.cpp) finds the leftmost-longest
// match with one parallel pass of the forward program.  Sub-matches are then assigned by
// walking the tree over the match: each node, left to right, takes the
// longest extent that still lets everything after it finish where the
// match ends, which is the POSIX rule.  The extents come from running a
// node forwards (where can it end?) and the rest of its catenation
// backwards (where can the rest start?) and taking the largest common
// position.  Patterns with back-references use a backtracking search of
// the forward program instead.
#pragma once

#include "runtime/base.h"
#include <regex.h>
#include <wctype.h>

namespace vela __attribute__((visibility("hidden"))) {

namespace rx {

constexpr int kMaxCodePoint = 0x10FFFF;
constexpr int kDupMax = 255;           // RE_DUP_MAX

// Assertion bits, one per zero-width test.
constexpr unsigned kLineStart = 1;
constexpr unsigned kLineEnd = 2;
constexpr unsigned kWordStart = 16;
constexpr unsigned kWordEnd = 32;
constexpr unsigned kWordBoundary = 64;
constexpr unsigned kNotWordBoundary = 128;

enum Op : uint8_t {
    kChar,      // the code point x (or, with REG_ICASE, x or y)
    kSet,       // a bracket expression: sets[x]
    kAny,       // every character
    kAnyButNewline,
    kSplit,     // go on at x and at y (x first)
    kLoop,      // the same, at the head of an iteration
    kJump,      // go on at x
    kAssert,    // the assertion bits x hold here
    kSave,      // record the position in capture slot x (back-reference patterns only)
    kBackref,   // the text of group x again
    kMatch,
};

struct Inst {
    uint8_t op;
    int32_t x, y;
};

struct Range {
    int32_t lo, hi;
};

// A bracket expression (and the escapes that stand for one).  The bitmap
// answers for code points below 256 with everything below already taken
// into account; larger code points go through the ranges and classes.
struct CharSet {
    uint32_t bits[8];
    Range *ranges;
    wctype_t *classes;
    uint32_t nranges, nclasses;
    bool negated, icase, no_newline;
};

enum Kind : uint8_t {
    kLeaf,      // one instruction that consumes a character (inst)
    kEmpty,
    kAssertion, // assertion bits in a
    kBackrefNode,
    kGroup,     // group a, with b groups nested inside; child kids[0]
    kCat,       // kids[0..n)
    kAlt,       // kids[0..n)
    kStar,      // kids[0] any number of times
    kOptional,  // kids[0] at most once
};

struct Node {
    Kind kind;
    // An iteration made by expanding a count (the x* of x{2,} or the
    // optional copies of x{1,3}) follows other copies of its body, and so
    // never takes an empty turn of its own: the copies before it have
    // already matched whatever empty text the body could.
    bool follows_copy;
    bool has_group;        // some group lies inside (only such nodes are walked)
    uint16_t height;       // of the subtree: a leaf is 0
    int32_t a, b;
    Inst inst;             // kLeaf
    uint32_t n;            // number of kids
    Node **kids;
    // Instruction ranges [fs, fe) in the forward and [rs, re) in the
    // reverse program.
    int32_t fs, fe, rs, re;
};

struct Chunk;
struct Dfa;

struct Compiled {
    Inst *prog, *rprog;
    int32_t nprog, nrprog;
    Node *root;
    CharSet *sets;
    uint32_t nsub;
    int cflags;
    bool has_backref;
    // Unanchored search may skip ASCII bytes outside this set while no
    // thread is alive (null when the start of a match can be empty).
    bool skip;
    uint32_t first[4];
    // Every match starts with '^' (and REG_NEWLINE is off): only offset 0
    // can start one.
    bool anchored;
    // No instruction leads back to the first one, so a thread there is
    // always one that has just started.
    bool entry_only;
    // Which assertion bits the program tests, so the search works out
    // only those.
    unsigned asserts;
    // Capture slots whose value a back-reference reads (2g and 2g+1).
    int32_t *ref_slots;
    uint32_t nref_slots;
    // For back-reference patterns: the group that directly encloses each
    // group (0 for none), to clear what an earlier iteration left.
    int32_t *parent;
    Chunk *chunks;         // every block above lives in these
    // The match/no-match DFA (regex_dfa.cpp), built on first use, and the
    // flag of the one caller using it.
    Dfa *dfa;
    volatile int dfa_busy;
};

// What the DFA scan says about a text.
constexpr int kDfaNone = 0;      // no match
constexpr int kDfaMatch = 1;     // a match exists
constexpr int kDfaUnknown = 2;   // not answered (cache busy or full, no memory)
constexpr int kDfaInvalid = 3;   // an invalid character was read

bool dfa_usable(const Compiled &c);
// Scans the text.  With kDfaMatch, `from` is an offset no match starts
// before, and for an anchored pattern `end` is the end of the match
// (-1 when not known).
int dfa_scan(const Compiled &c, const unsigned char *s, bool bytes, int eflags, size_t &from, long &end);
void free_dfa(Dfa *d);

// Whether a character set contains c (regexec.cpp).
bool set_contains(const CharSet &s, int c);

// The word characters of \< \> \b \B.
bool is_word(int c);

void free_chunks(Chunk *c);

} // namespace rx

} // namespace vela
