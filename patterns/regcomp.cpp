// regcomp and regfree: the parser and the program builder.
//
// The parser is recursive descent over the multibyte pattern, one level
// per group, with the nesting depth bounded so a hostile pattern cannot
// exhaust the stack; catenations and alternations are n-ary nodes, so a
// long flat pattern costs no depth.  Counted repetitions are expanded in
// the tree: x{2,4} becomes x x x? x?, the optional copies marked as
// following a copy (see Node::follows_copy).
//
// Everything the compiled pattern owns lives in one chain of chunks that
// regfree releases whole.
#include "patterns/regex_impl.h"
#include "alloc/private.h"
#include "text/multibyte.h"
#include "text/wide_case.h"
#include "utilities/string_ops.h"
#include <stdlib.h>

namespace vela {
namespace rx {

// Compiles a pattern in two stages: Parser turns the text into a tree of nodes, and emit lays that
// tree out as a flat instruction program. Each layout runs twice over the same tree, first to
// count instructions and then to write them into an array of that size. The finished program is
// then scanned for facts about how a match can begin. Parser methods share one cursor and one
// error field; a null node means the error is already set, and it travels up to compile. Nothing
// reaches the caller's regex_t until every step has succeeded, and regfree later undoes that
// hand-over.
struct Chunk {
    Chunk *next;
    // Both count bytes of data, not the header, and used never exceeds size.
    size_t size, used;
    // Together with the rounding in Arena::get, this keeps every block handed out 8-byte aligned.
    alignas(8) char data[];
};

void free_chunks(Chunk *c)
{
    while (c) {
        Chunk *n = c->next;
        free(c);
        c = n;
    }
}

namespace {

constexpr size_t kFirstChunk = 4096;
constexpr size_t kLargestChunk = 1 << 20;
constexpr int kMaxDepth = 500;          // nesting of groups while parsing
constexpr uint32_t kMaxHeight = 1000;   // of the tree, which every later walk recurses over
// Copies made for counted repetitions count too, so this also stops nested bounds from multiplying
// without end: twenty nested {2} would want 2^20 copies of the innermost atom, over the 2^19
// allowed, and fail with REG_ESPACE.
constexpr uint32_t kMaxNodes = 1u << 19;
constexpr uint32_t kMaxBracketItems = 32768;
// Limits the named classes in one bracket expression, whether or not it is negated.
constexpr uint32_t kMaxExcludedClasses = 64;
constexpr size_t kMaxClassName = 13;

// Bump allocation from malloc'd chunks, all freed together.
struct Arena {
    Chunk *head = nullptr;
    size_t next_size = kFirstChunk;

    // Returns uncleared memory, or null when malloc fails. When the request does not fit in the
    // newest chunk, a new one becomes the head and the rest of the old one is left unused. There
    // is no way to give back a single block.
    void *get(size_t n)
    {
        // Rounds up to a multiple of 8: 13 becomes (13 + 7) & ~7 = 16.
        n = (n + 7) & ~size_t(7);
        if (!head || head->size - head->used < n) {
            size_t size = next_size;
            if (size < n)
                size = n;
            // Chunk sizes run 4096, 8192 and so on up to 1 MiB. A request larger than the current
            // step gets a chunk of its own size instead.
            if (next_size < kLargestChunk)
                next_size *= 2;
            auto *c = (Chunk *)malloc(sizeof(Chunk) + size);
            if (!c)
                return nullptr;
            c->next = head;
            c->size = size;
            c->used = 0;
            head = c;
        }
        void *p = head->data + head->used;
        head->used += n;
        return p;
    }
};

// A growable array in library-private memory, for the parser's scratch.
template <class T> struct Scratch {
    T *v = nullptr;
    uint32_t n = 0, cap = 0;
    // The array dies with this object, so anything the tree or program keeps must first be copied
    // to the arena, as with_kids, make_set and compile do.
    ~Scratch() { private_free(v); }
    // Capacity goes 8, 16, 32 and so on. On failure v, n and cap are unchanged, and the destructor
    // still frees the old array.
    bool push(const T &x)
    {
        if (n == cap) {
            uint32_t c = cap ? cap * 2 : 8;
            auto *nv = (T *)private_realloc(v, c * sizeof(T));
            if (!nv)
                return false;
            v = nv;
            cap = c;
        }
        v[n++] = x;
        return true;
    }
};

int upper(int c) { return (int)fold_case((wint_t)c, true); }
int lower(int c) { return (int)fold_case((wint_t)c, false); }

// The slow membership test, also used to fill the bitmap below 256.
bool slow_contains(const CharSet &s, int c)
{
    auto in = [&](int k) {
        for (uint32_t i = 0; i < s.nranges; i++)
            if (k >= s.ranges[i].lo && k <= s.ranges[i].hi)
                return true;
        for (uint32_t i = 0; i < s.nclasses; i++)
            if (iswctype((wint_t)k, s.classes[i]))
                return true;
        return false;
    };
    // The ranges are stored as written, so case is folded on the tested character instead: with
    // icase, 'b' is in [A-C] because its upper case 'B' is.
    bool hit = in(c) || (s.icase && (in(lower(c)) || in(upper(c))));
    // Under REG_NEWLINE a negated set such as [^a] must not match a newline, while a plain set
    // that lists the newline still does.
    if (s.negated)
        return !hit && !(s.no_newline && c == '\n');
    return hit;
}

// Recursive-descent state. Every parsing method starts with p at the text it handles and leaves p
// just past what it consumed; after a failure p has no useful position, because the whole parse is
// abandoned.
struct Parser {
    const char *p;
    int cflags;
    bool ere, icase, newline;
    int err = 0;
    // Above zero only inside a group, which is how branch knows that a closing parenthesis ends
    // something.
    int depth = 0;
    uint32_t ngroups = 0, nnodes = 0;
    uint32_t closed = 0;  // bit g: group g (1 to 9) has closed
    bool has_backref = false;
    Arena &arena;
    // A set's index here becomes the operand of its kSet instruction, so compile must copy the
    // sets out in this same order.
    Scratch<CharSet *> sets;

    Parser(const char *pat, int f, Arena &a)
        : p(pat), cflags(f), ere(f & REG_EXTENDED), icase(f & REG_ICASE), newline(f & REG_NEWLINE), arena(a)
    {
    }

    Node *fail(int e)
    {
        // The first error is the one reported; a later one raised while unwinding does not replace
        // it.
        if (!err)
            err = e;
        return nullptr;
    }

    Node *node(Kind k)
    {
        if (++nnodes > kMaxNodes)
            return fail(REG_ESPACE);
        auto *n = (Node *)arena.get(sizeof(Node));
        if (!n)
            return fail(REG_ESPACE);
        // Callers rely on the zeroes: a fresh node has no kids, height 0 and has_group false.
        fill_memory(n, 0, sizeof *n);
        n->kind = k;
        return n;
    }

    // Copies the kids array into the arena, so callers may pass scratch storage or the address of
    // a local. has_group becomes true if any kid has it.
    Node *with_kids(Kind k, Node **kids, uint32_t count)
    {
        Node *n = node(k);
        if (!n)
            return nullptr;
        n->kids = (Node **)arena.get(count * sizeof(Node *));
        if (!n->kids)
            return fail(REG_ESPACE);
        copy_memory(n->kids, kids, count * sizeof(Node *));
        n->n = count;
        for (uint32_t i = 0; i < count; i++) {
            n->has_group |= kids[i]->has_group;
            // One more than the tallest kid: kids of height 0, 2 and 1 raise it to 1, then 3, then
            // leave it at 3.
            if (kids[i]->height >= n->height)
                n->height = kids[i]->height + 1;
        }
        // The group depth limit alone does not bound this. A starred group inside an alternation
        // adds three levels (group, star, alternation), so 400 of them nested pass kMaxDepth but
        // would reach height 1200.
        if (n->height > kMaxHeight)
            return fail(REG_ESPACE);
        return n;
    }

    Node *leaf(Op op, int x, int y)
    {
        Node *n = node(kLeaf);
        if (n)
            n->inst = {op, x, y};
        return n;
    }

    // The character at p; its length in len.  -1 for an invalid sequence.
    int decode(const char *s, size_t &len)
    {
        unsigned char b = (unsigned char)*s;
        // ASCII skips the decoder. The terminating NUL also comes through here, as character 0
        // with length 1.
        if (b < 0x80) {
            len = 1;
            return b;
        }
        wchar_t wc;
        mbstate_t st = {};
        size_t r = decode_multibyte(&wc, s, 4, &st);
        // These are mbrtowc's results for an invalid and for an incomplete sequence. len is not
        // set, so callers test the result before advancing p.
        if (r == (size_t)-1 || r == (size_t)-2 || r == 0)
            return -1;
        len = r;
        return (int)wc;
    }

    // A set in the arena from the collected items, its bitmap filled.
    Node *make_set(const Range *r, uint32_t nr, const wctype_t *cl, uint32_t nc, bool negated)
    {
        auto *s = (CharSet *)arena.get(sizeof(CharSet));
        auto *rr = (Range *)arena.get(nr * sizeof(Range) + 1);
        auto *cc = (wctype_t *)arena.get(nc * sizeof(wctype_t) + 1);
        // The set is registered here, before its fields are filled; a failure is harmless to the
        // list since the whole parse then ends.
        if (!s || !rr || !cc || !sets.push(s))
            return fail(REG_ESPACE);
        copy_memory(rr, r, nr * sizeof(Range));
        copy_memory(cc, cl, nc * sizeof(wctype_t));
        *s = {};
        s->ranges = rr;
        s->nranges = nr;
        s->classes = cc;
        s->nclasses = nc;
        s->negated = negated;
        s->icase = icase;
        s->no_newline = newline;
        // Must follow the assignments above, because slow_contains reads them. Each character has
        // one bit: 'a' is 97, so word 97 >> 5 = 3, bit 97 & 31 = 1.
        for (int c = 0; c < 256; c++)
            if (slow_contains(*s, c))
                s->bits[c >> 5] |= 1u << (c & 31);
        return leaf(kSet, (int)(sets.n - 1), 0);
    }

    Node *literal(int c)
    {
        if (icase) {
            int u = upper(c), l = lower(c);
            if (u != l) {
                // A kChar instruction carries two characters, here the lower and upper case; a
                // character without case carries itself twice.
                if (c == u || c == l)
                    return leaf(kChar, l, u);
                // A title-case letter such as U+01C5 can differ from both its upper and its lower
                // case. Three characters do not fit in a kChar, so it becomes a set.
                Range r[3] = {{c, c}, {u, u}, {l, l}};
                return make_set(r, 3, nullptr, 0, false);
            }
        }
        return leaf(kChar, c, c);
    }

    Node *assertion(unsigned bits)
    {
        Node *n = node(kAssertion);
        if (n)
            n->a = (int)bits;
        return n;
    }

    // A class escape: \d \s \w and their negations.
    Node *class_escape(char e)
    {
        // Upper-case letters sort below 'a' in ASCII, so \D, \S and \W give the negated sets.
        bool neg = e < 'a';
        Range underscore = {'_', '_'};
        char name[8];
        switch (e | 0x20) {
        case 'd': copy_string_end(name, "digit"); break;
        case 's': copy_string_end(name, "space"); break;
        default: copy_string_end(name, "alnum"); break;
        }
        wctype_t cl = wctype(name);
        // The comparison serves as the range count: 1 for \w, which is alnum plus the underscore,
        // and 0 for the others, which ignore the range.
        return make_set(&underscore, (e | 0x20) == 'w', &cl, 1, neg);
    }

    // \xHH or \x{H...}, p after the x.
    Node *hex_escape()
    {
        auto digit = [](char c) {
            return c >= '0' && c <= '9' ? c - '0' : (c | 32) >= 'a' && (c | 32) <= 'f' ? (c | 32) - 'a' + 10 : -1;
        };
        unsigned v = 0;
        if (*p == '{') {
            p++;
            // Stopping once v reaches 0x110000 keeps the arithmetic in range: the largest value
            // multiplied is 0x10FFFF, giving at most 0x10FFFFFF.
            for (int i = 0; i < 8 && digit(*p) >= 0 && v < 0x110000; i++)
                v = v * 16 + (unsigned)digit(*p++);
            if (*p != '}')
                return fail(REG_EBRACE);
            p++;
        } else {
            // At most two digits are taken, so \x414 is 'A' followed by a literal '4'.
            for (int i = 0; i < 2 && digit(*p) >= 0; i++)
                v = v * 16 + (unsigned)digit(*p++);
        }
        if (v > (unsigned)kMaxCodePoint)
            return fail(REG_BADPAT);
        return literal((int)v);
    }

    Node *bracket();
    Node *atom(bool branch_start);
    Node *repeat(Node *n, int min, int max);
    Node *copy(const Node *n);
    Node *branch();
    Node *alternation();
    bool bound(int &min, int &max);
};

// A bracket expression, p after the '['.
Node *Parser::bracket()
{
    Scratch<Range> items;
    Scratch<wctype_t> classes;
    bool neg = false;
    if (*p == '^') {
        neg = true;
        p++;
    }
    // While this is true, a ']' is an ordinary member, as in []a]. A leading '^' does not clear
    // it, so [^]a] works the same way.
    bool first = true;
    for (;;) {
        if (!*p)
            return fail(REG_EBRACK);
        if (*p == ']' && !first) {
            p++;
            break;
        }
        int lo;
        size_t len;
        if (p[0] == '[' && (p[1] == '.' || p[1] == '=')) {
            return fail(REG_ECOLLATE);
        } else if (p[0] == '[' && p[1] == ':') {
            const char *name = p + 2;
            const char *end = name;
            while (*end && !(end[0] == ':' && end[1] == ']'))
                end++;
            if (!*end)
                return fail(REG_EBRACK);
            size_t n = (size_t)(end - name);
            char buf[kMaxClassName + 1];
            // Checked before the copy, since buf holds kMaxClassName bytes and a terminator.
            if (n < 1 || n > kMaxClassName)
                return fail(REG_ECTYPE);
            copy_memory(buf, name, n);
            buf[n] = 0;
            wctype_t cl = wctype(buf);
            if (!cl)
                return fail(REG_ECTYPE);
            if (classes.n >= kMaxExcludedClasses || !classes.push(cl))
                return fail(REG_ESPACE);
            p = end + 2;
            first = false;
            // A class cannot start a range, so [[:digit:]-z] is an error, but in [[:digit:]-] the
            // '-' is a literal member.
            if (*p == '-' && p[1] != ']')
                return fail(REG_ERANGE);
            continue;
        } else if (*p == '-' && !first && p[1] != ']' && p[1] != '-') {
            return fail(REG_ERANGE);
        }
        lo = decode(p, len);
        if (lo < 0)
            return fail(REG_BADPAT);
        p += len;
        int hi = lo;
        // A '-' just before the ']' is not a range operator: [a-] holds 'a' and '-', the latter
        // read as an item on the next pass.
        if (p[0] == '-' && p[1] != ']' && p[1]) {
            p++;
            if (p[0] == '[' && (p[1] == '.' || p[1] == '='))
                return fail(REG_ECOLLATE);
            if (p[0] == '[' && p[1] == ':')
                return fail(REG_ERANGE);
            hi = decode(p, len);
            if (hi < 0)
                return fail(REG_BADPAT);
            p += len;
            if (hi < lo)
                return fail(REG_ERANGE);
            // A range is followed by ']' or another item, never by a '-'
            // that would chain it (a-b-c), except the "--" that starts a
            // range from '-'.
            if (*p == '-' && p[1] != ']' && p[1] != '-')
                return fail(REG_ERANGE);
        }
        first = false;
        if (items.n >= kMaxBracketItems || !items.push({lo, hi}))
            return fail(REG_ESPACE);
    }
    return make_set(items.v, items.n, classes.v, classes.n, neg);
}

// A repetition count {m}, {m,}, {m,n}, p after the brace.
bool Parser::bound(int &min, int &max)
{
    auto number = [&](int &v) {
        if (*p < '0' || *p > '9')
            return false;
        v = 0;
        while (*p >= '0' && *p <= '9') {
            // v is at most kDupMax before each step, because the check below runs after every
            // digit, so a long digit string is refused before it can overflow.
            v = v * 10 + (*p++ - '0');
            if (v > kDupMax)
                return false;
        }
        return true;
    };
    if (!number(min))
        return false;
    // {2} gives 2 and 2, {2,} gives 2 and -1, {2,5} gives 2 and 5. A missing minimum, as in {,3},
    // has already failed above.
    max = min;
    if (*p == ',') {
        p++;
        max = -1;
        if (*p >= '0' && *p <= '9' && !number(max))
            return false;
    }
    if (ere ? *p != '}' : (p[0] != '\\' || p[1] != '}'))
        return false;
    p += ere ? 1 : 2;
    return max < 0 || max >= min;
}

// Makes a deep copy, because emit records instruction positions in each node and shared nodes
// would have theirs overwritten. Group numbers are copied as they are, so all copies of a group
// stand for the same one. Each copied node counts towards kMaxNodes.
Node *Parser::copy(const Node *n)
{
    Node *c = node(n->kind);
    if (!c)
        return nullptr;
    // The assignment below would make the copy share n's array of kids, so the new node's own null
    // pointer is kept and put back.
    Node **kids = c->kids;
    *c = *n;
    c->kids = kids;
    if (n->n) {
        c->kids = (Node **)arena.get(n->n * sizeof(Node *));
        if (!c->kids)
            return fail(REG_ESPACE);
        for (uint32_t i = 0; i < n->n; i++)
            if (!(c->kids[i] = copy(n->kids[i])))
                return nullptr;
    }
    return c;
}

// n repeated min to max times (max -1: unbounded).
Node *Parser::repeat(Node *n, int min, int max)
{
    if (min == 1 && max == 1)
        return n;
    // x{0} matches only the empty string. The operand leaves the tree, but groups in it keep their
    // numbers and still count in ngroups.
    if (max == 0)
        return node(kEmpty);
    if (min == 0 && (max == 1 || max == -1)) {
        Kind k = max == 1 ? kOptional : kStar;
        // x** and x*? are x*, x?? is x?: no depth for nothing.
        if (n->kind == kStar || (n->kind == kOptional && k == kOptional))
            return n;
        // x?* is the same as x*, so the star takes the optional's operand directly. Operands in
        // parentheses are kGroup nodes and are not simplified this way.
        if (n->kind == kOptional)
            n = n->kids[0];
        return with_kids(k, &n, 1);
    }
    // An unbounded repeat is the minimum number of copies and then a star: x{2,} makes three, x x
    // x*, and x+ makes x x*.
    int copies = max < 0 ? min + 1 : max;
    Scratch<Node *> seq;
    for (int i = 0; i < copies; i++) {
        // The original serves as the first copy. Wrapping it below creates a new parent and leaves
        // n itself alone, so later passes still copy the bare operand.
        Node *c = i == 0 ? n : copy(n);
        if (!c)
            return nullptr;
        if (i >= min) {
            c = with_kids(max < 0 ? kStar : kOptional, &c, 1);
            if (!c)
                return nullptr;
            c->follows_copy = i > 0;
        }
        if (!seq.push(c))
            return fail(REG_ESPACE);
    }
    return with_kids(kCat, seq.v, seq.n);
}

// One atom, p at its first byte.  branch_start: nothing precedes it in
// its branch (for the BRE rules of '^' and '*').
Node *Parser::atom(bool branch_start)
{
    char c = *p;
    size_t len;
    switch (c) {
    case '(':
        if (!ere)
            break;
    // Reached from an ERE "(" and, by the goto below, from a BRE "\(", hence the one or two bytes
    // skipped.
    group: {
        p += ere ? 1 : 2;
        if (++depth > kMaxDepth)
            return fail(REG_ESPACE);
        // Taken before the contents are parsed, so groups are numbered by their opening
        // parentheses: in ((a)b) the outer group is 1 and the inner one 2.
        uint32_t g = ++ngroups;
        Node *inner = alternation();
        if (!inner)
            return nullptr;
        if (ere ? *p != ')' : (p[0] != '\\' || p[1] != ')'))
            return fail(REG_EPAREN);
        p += ere ? 1 : 2;
        depth--;
        // Set only after the contents are parsed, so a group cannot refer to itself: \(a\1\) fails
        // with REG_ESUBREG. The test keeps the shift within 32 bits; only groups 1 to 9 are ever
        // looked up.
        if (g < 32)
            closed |= 1u << g;
        Node *n = with_kids(kGroup, &inner, 1);
        if (n) {
            n->a = (int)g;
            // The number of groups nested inside this one. For the outer group of ((a)(b)),
            // ngroups is now 3 and g is 1, giving 2, so the inner groups are g + 1 to g + b.
            n->b = (int)(ngroups - g);
            n->has_group = true;
        }
        return n;
    }
    case '[':
        p++;
        return bracket();
    case '.':
        p++;
        return newline ? leaf(kAnyButNewline, 0, 0) : leaf(kAny, 0, 0);
    case '^':
        if (ere || branch_start) {
            p++;
            return assertion(kLineStart);
        }
        break;
    case '$':
        // In a BRE, '$' is an anchor only at the end of the pattern or before "\)" or "\|"; in a$b
        // it is a literal.
        if (ere || !p[1] || (p[1] == '\\' && (p[2] == ')' || p[2] == '|'))) {
            p++;
            return assertion(kLineEnd);
        }
        break;
    case '*':
    case '+':
    case '?':
    case '{':
        // branch consumes the operators that follow an atom, so one arriving here has nothing to
        // repeat. That is an error in an ERE. In a BRE, '*' is literal in this position, and the
        // other three are ordinary characters anywhere.
        if (ere)
            return fail(REG_BADRPT);
        break;
    case '\\': {
        char e = p[1];
        if (!e)
            return fail(REG_EESCAPE);
        // These escapes are operators only in a BRE. In an ERE, \( is a literal parenthesis and \1
        // a literal '1', so back-references come only from BREs.
        if (!ere) {
            if (e == '(')
                goto group;
            // Inside a group, branch stops at "\)" before calling atom, so one seen here has no
            // open group.
            if (e == ')')
                return fail(REG_EPAREN);
            if (e == '{' || e == '+' || e == '?')
                return fail(REG_BADRPT);
            if (e >= '1' && e <= '9') {
                // Only a group that has closed can be referred to.
                if (!(closed >> (e - '0') & 1))
                    return fail(REG_ESUBREG);
                p += 2;
                Node *n = node(kBackrefNode);
                if (n)
                    n->a = e - '0';
                has_backref = true;
                return n;
            }
        }
        p += 2;
        switch (e) {
        case 't': return literal('\t');
        case 'n': return literal('\n');
        case 'r': return literal('\r');
        case 'f': return literal('\f');
        case 'a': return literal('\a');
        case 'e': return literal(27);
        case 'w': case 'W': case 's': case 'S': case 'd': case 'D':
            return class_escape(e);
        case 'x': return hex_escape();
        case '<': return assertion(kWordStart);
        case '>': return assertion(kWordEnd);
        case 'b': return assertion(kWordBoundary);
        case 'B': return assertion(kNotWordBoundary);
        }
        // Steps back to the byte after the backslash, since the escaped character may be several
        // bytes long and must be decoded from its first.
        p--;
        int v = decode(p, len);
        if (v < 0)
            return fail(REG_BADPAT);
        p += len;
        return literal(v);
    }
    }
    int v = decode(p, len);
    if (v < 0)
        return fail(REG_BADPAT);
    p += len;
    return literal(v);
}

// A branch: atoms with their repetitions, up to '|', a group's end or
// the end of the pattern.
Node *Parser::branch()
{
    Scratch<Node *> seq;
    bool start = true;
    for (;;) {
        char c = *p;
        if (!c)
            break;
        // With no group open, an ERE ')' does not end the branch, and atom takes it as a literal.
        if (ere && (c == '|' || (c == ')' && depth > 0)))
            break;
        if (!ere && c == '\\' && (p[1] == '|' || (p[1] == ')' && depth > 0)))
            break;
        bool leading_anchor = !ere && start && c == '^';
        Node *n = atom(start);
        if (!n)
            return nullptr;
        // In a BRE, '*' right after a leading '^' is still a literal.
        start = leading_anchor;
        // Operators may be stacked, each applying to the result so far: in an ERE, x+? is an
        // optional x+, not a non-greedy repeat.
        while (!leading_anchor) {
            int min, max;
            if (*p == '*') {
                p++;
                min = 0, max = -1;
            } else if (ere && (*p == '+' || *p == '?')) {
                min = *p == '+', max = *p == '+' ? -1 : 1;
                p++;
            } else if (!ere && p[0] == '\\' && (p[1] == '+' || p[1] == '?')) {
                min = p[1] == '+', max = p[1] == '+' ? -1 : 1;
                p += 2;
            } else if (ere ? *p == '{' : (p[0] == '\\' && p[1] == '{')) {
                p += ere ? 1 : 2;
                if (!bound(min, max))
                    return fail(REG_BADBR);
            } else {
                break;
            }
            if (!(n = repeat(n, min, max)))
                return nullptr;
            start = false;
        }
        if (!seq.push(n))
            return fail(REG_ESPACE);
    }
    // An empty branch is valid and matches the empty string, as in (a|) or ().
    if (seq.n == 0)
        return node(kEmpty);
    if (seq.n == 1)
        return seq.v[0];
    return with_kids(kCat, seq.v, seq.n);
}

Node *Parser::alternation()
{
    Scratch<Node *> alts;
    for (;;) {
        Node *b = branch();
        // A null branch has set the error already; a non-null one here means that push ran out of
        // memory.
        if (!b || !alts.push(b))
            return b ? fail(REG_ESPACE) : nullptr;
        if (ere && *p == '|') {
            p++;
        } else if (!ere && p[0] == '\\' && p[1] == '|') {
            p += 2;
        } else {
            break;
        }
    }
    return alts.n == 1 ? alts.v[0] : with_kids(kAlt, alts.v, alts.n);
}

// Lays out n's instructions from pc (prog null: only counts them).
void emit(Node *n, Inst *prog, int32_t &pc, bool reverse, bool saves)
{
    // The counting pass must advance pc exactly as the writing pass does, because the array is
    // sized from the count.
    auto put = [&](Inst i) {
        if (prog)
            prog[pc] = i;
        pc++;
    };
    int32_t start = pc;
    switch (n->kind) {
    case kLeaf:
        put(n->inst);
        break;
    case kEmpty:
        break;
    case kAssertion:
        put({kAssert, n->a, 0});
        break;
    case kBackrefNode:
        put({kBackref, n->a, 0});
        break;
    case kGroup:
        // Group n uses slots 2n and 2n + 1, so group 3 writes 6 and 7. compile asks for saves only
        // when the pattern has back-references.
        if (saves)
            put({kSave, 2 * n->a, 0});
        emit(n->kids[0], prog, pc, reverse, saves);
        if (saves)
            put({kSave, 2 * n->a + 1, 0});
        break;
    case kCat:
        // The reverse program reads the text backwards, so the kids are laid out last to first: ab
        // becomes b, a.
        for (uint32_t i = 0; i < n->n; i++)
            emit(n->kids[reverse ? n->n - 1 - i : i], prog, pc, reverse, saves);
        break;
    case kAlt: {
        // SPLIT to each branch in turn; every branch but the last jumps
        // to the end, whose address is patched in afterwards.
        int32_t first_jump = -1;
        // From pc 0, a|b|c becomes: 0 split to 1 or 3, 1 a, 2 jump 7, 3 split to 4 or 6, 4 b, 5
        // jump 7, 6 c.
        for (uint32_t i = 0; i < n->n; i++) {
            int32_t split = pc;
            if (i + 1 < n->n)
                put({kSplit, split + 1, 0});
            emit(n->kids[i], prog, pc, reverse, saves);
            if (i + 1 < n->n) {
                put({kJump, first_jump, 0});
                first_jump = pc - 1;
                if (prog)
                    prog[split].y = pc;
            }
        }
        // Until now each jump's x held the index of the jump before it, with -1 ending the chain.
        // This walks the chain and replaces every link with the real target.
        while (prog && first_jump >= 0) {
            int32_t next = prog[first_jump].x;
            prog[first_jump].x = pc;
            first_jump = next;
        }
        break;
    }
    case kStar:
    case kOptional: {
        int32_t split = pc;
        // From pc 0, a* becomes: 0 loop to 1 or 3, 1 a, 2 jump 0. An optional has the same shape
        // without the jump back. The exit address y is known only after the body is laid out.
        put({n->kind == kStar ? kLoop : kSplit, split + 1, 0});
        emit(n->kids[0], prog, pc, reverse, saves);
        if (n->kind == kStar)
            put({kJump, split, 0});
        if (prog)
            prog[split].y = pc;
        break;
    }
    }
    // Each node keeps its half-open instruction range in both programs. The counting pass stores
    // the same values that the writing pass stores again.
    if (reverse) {
        n->rs = start;
        n->re = pc;
    } else {
        n->fs = start;
        n->fe = pc;
    }
}

// The ASCII bytes that can begin a match; false when an empty match or
// every byte can.
bool first_bytes(const Compiled &c, uint32_t *first)
{
    // Follows every path from the start that reads no character, and collects what the first
    // reading instruction on each accepts. The seen array visits an instruction once, so loops
    // end. Running out of memory also returns false, which compile does not treat as an error.
    Scratch<int32_t> stack;
    auto *seen = (uint8_t *)private_calloc((size_t)c.nprog, 1);
    if (!seen || !stack.push(0)) {
        private_free(seen);
        return false;
    }
    bool ok = true;
    while (ok && stack.n) {
        int32_t pc = stack.v[--stack.n];
        if (seen[pc])
            continue;
        seen[pc] = 1;
        const Inst &in = c.prog[pc];
        switch (in.op) {
        case kChar:
            // Only characters below 128 have a bit; others leave no mark, so the result says
            // nothing about non-ASCII starts.
            if (in.x < 128)
                first[in.x >> 5] |= 1u << (in.x & 31);
            if (in.y < 128)
                first[in.y >> 5] |= 1u << (in.y & 31);
            break;
        case kSet:
            for (int k = 0; k < 4; k++)
                first[k] |= c.sets[in.x].bits[k];
            break;
        case kSplit:
        case kLoop:
            ok = stack.push(in.y) && stack.push(in.x);
            break;
        case kJump:
            ok = stack.push(in.x);
            break;
        // Assertions are taken to hold, so the result may include bytes that cannot really begin a
        // match but leaves out no ASCII byte that can.
        case kAssert:
        case kSave:
            ok = stack.push(pc + 1);
            break;
        default:  // any character, a back-reference, the end
            ok = false;
            break;
        }
    }
    private_free(seen);
    return ok;
}

// Whether every path from the start crosses a start-of-line assertion
// before it reads a character or ends.
bool starts_anchored(const Compiled &c)
{
    Scratch<int32_t> stack;
    auto *seen = (uint8_t *)private_calloc((size_t)c.nprog, 1);
    // Without memory the answer is false, meaning not known to be anchored.
    bool ok = seen && stack.push(0);
    while (ok && stack.n) {
        int32_t pc = stack.v[--stack.n];
        if (seen[pc])
            continue;
        seen[pc] = 1;
        const Inst &in = c.prog[pc];
        switch (in.op) {
        case kSplit:
        case kLoop:
            ok = stack.push(in.y) && stack.push(in.x);
            break;
        case kJump:
            ok = stack.push(in.x);
            break;
        case kAssert:
            // A path that meets a start-of-line assertion is settled and not followed further. Any
            // path that reaches a character or the end makes the answer false, so ^a|b is not
            // anchored.
            if (!(in.x & kLineStart))
                ok = stack.push(pc + 1);
            break;
        case kSave:
            ok = stack.push(pc + 1);
            break;
        default:
            ok = false;
            break;
        }
    }
    private_free(seen);
    return ok;
}

// The groups back-references read, and the group enclosing each group.
void collect_refs(Node *n, uint8_t *referenced, int32_t *parent, int32_t enclosing)
{
    if (n->kind == kBackrefNode)
        referenced[n->a] = 1;
    if (n->kind == kGroup) {
        // 0 stands for no enclosing group: in \(\(a\)\), parent[1] is 0 and parent[2] is 1.
        parent[n->a] = enclosing;
        enclosing = n->a;
    }
    for (uint32_t i = 0; i < n->n; i++)
        collect_refs(n->kids[i], referenced, parent, enclosing);
}

// Returns 0 or a REG_ error code. On failure the arena is released and preg is not written.
int compile(regex_t *preg, const char *pattern, int cflags)
{
    Arena arena;
    Parser ps(pattern, cflags, arena);
    Node *root = ps.alternation();
    if (root && *ps.p)  // only a BRE "\)" with no open group stops early
        ps.fail(REG_EPAREN);
    // The result itself lives in the arena, so freeing the chunks frees it too.
    auto *c = ps.err ? nullptr : (Compiled *)arena.get(sizeof(Compiled));
    if (!ps.err && !c)
        ps.fail(REG_ESPACE);
    if (ps.err) {
        free_chunks(arena.head);
        return ps.err;
    }
    fill_memory(c, 0, sizeof *c);
    c->root = root;
    c->nsub = ps.ngroups;
    c->cflags = cflags;
    c->has_backref = ps.has_backref;

    int32_t n = 0;
    emit(root, nullptr, n, false, ps.has_backref);
    // One extra instruction for the final kMatch, which emit does not produce.
    c->nprog = n + 1;
    c->prog = (Inst *)arena.get((size_t)c->nprog * sizeof(Inst));
    c->sets = (CharSet *)arena.get(ps.sets.n * sizeof(CharSet) + 1);
    bool ok = c->prog && c->sets;
    if (ok) {
        // The array of pointers goes away with the parser, so the sets are copied into one block.
        // Their ranges and classes stay where they are in the arena.
        for (uint32_t i = 0; i < ps.sets.n; i++)
            c->sets[i] = *ps.sets.v[i];
        n = 0;
        emit(root, c->prog, n, false, ps.has_backref);
        c->prog[n] = {kMatch, 0, 0};
    }
    if (ok && !ps.has_backref) {
        // Only the sub-match walk runs backwards, and only without
        // back-references.
        n = 0;
        emit(root, nullptr, n, true, false);
        c->nrprog = n + 1;
        c->rprog = (Inst *)arena.get((size_t)c->nrprog * sizeof(Inst));
        ok = c->rprog;
        if (ok) {
            n = 0;
            emit(root, c->rprog, n, true, false);
            c->rprog[n] = {kMatch, 0, 0};
        }
    }
    if (ok && ps.has_backref) {
        uint8_t referenced[10] = {};
        // Two slots for each of at most nine referenced groups need 18 entries.
        c->ref_slots = (int32_t *)arena.get(20 * sizeof(int32_t));
        c->parent = (int32_t *)arena.get((c->nsub + 1) * sizeof(int32_t));
        ok = c->ref_slots && c->parent;
        if (ok)
            collect_refs(root, referenced, c->parent, 0);
        for (int g = 1; ok && g <= 9; g++)
            if (referenced[g]) {
                // For \(a\)\(b\)\2 only group 2 is referenced, so the list is 4, 5.
                c->ref_slots[c->nref_slots++] = 2 * g;
                c->ref_slots[c->nref_slots++] = 2 * g + 1;
            }
    }
    if (!ok) {
        free_chunks(arena.head);
        return REG_ESPACE;
    }
    c->skip = first_bytes(*c, c->first);
    // With REG_NEWLINE a start of line can also follow any newline in the text, so such a pattern
    // is not tied to the beginning.
    c->anchored = !(cflags & REG_NEWLINE) && starts_anchored(*c);
    c->entry_only = true;
    for (int32_t i = 0; i < c->nprog; i++) {
        const Inst &in = c->prog[i];
        if (in.op == kAssert)
            c->asserts |= (unsigned)in.x;
        if ((in.op == kSplit || in.op == kLoop || in.op == kJump) && (in.x == 0 || in.y == 0))
            c->entry_only = false;
    }
    // Must come after the last arena allocation, since each new chunk replaces the head and an
    // earlier copy would miss it. Arena has no destructor, so the chain outlives this call.
    c->chunks = arena.head;
    preg->re_nsub = c->nsub;
    preg->__automaton = c;
    return 0;
}

} // namespace
} // namespace rx
} // namespace vela

VELA_EXPORT int regcomp(regex_t *__restrict preg, const char *__restrict pattern, int cflags)
{
    return vela::rx::compile(preg, pattern, cflags);
}

VELA_EXPORT void regfree(regex_t *preg)
{
    auto *c = (vela::rx::Compiled *)preg->__automaton;
    if (c) {
        // Has to come first, because c is itself stored in one of the chunks freed next.
        vela::rx::free_dfa(c->dfa);
        vela::rx::free_chunks(c->chunks);
    }
    // A second regfree on the same regex_t then finds null and frees nothing.
    preg->__automaton = nullptr;
}
