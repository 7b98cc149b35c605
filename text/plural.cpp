// The plural-form evaluator: recursive descent over the expression text,
// evaluating as it parses, with no tree and no allocation.
//
// Grammar (all binary operators left-associative, lowest first):
//     expression  := binary [ "?" expression ":" expression ]
//     binary      := primary { op primary }   by precedence climbing
//                    || 1   && 2   == != 3   >= <= > < 4   + - 5   * % / 6
//     primary     := number | "n" | "(" expression ")" | "!" primary
// White space may surround every primary.  Values are unsigned long, as
// in C.  The text comes from a file, so it is hostile until proven
// otherwise: nesting is bounded, numbers must not overflow, and dividing
// by zero fails instead of trapping.
//
// Operands that C would not evaluate (the other arm of "?:", the right
// side of a decided "&&" or "||") are parsed but not evaluated, so
// "n == 0 ? 0 : 10 / n" is sound for n = 0, as a C programmer expects.

#include "text/plural.h"

namespace vela {
namespace {

enum Op : uint8_t { kNone, kOr, kAnd, kEq, kNe, kGe, kLe, kGt, kLt, kAdd, kSub, kMul, kRem, kDiv };

// Precedence by operator, kNone lowest (it ends every binary expression).
constexpr uint8_t kPrecedence[] = {0, 1, 2, 3, 3, 4, 4, 4, 4, 5, 5, 6, 6, 6};
static_assert(sizeof kPrecedence == kDiv + 1);

struct Parser {
    const char *p;
    unsigned long n;
    int depth = 0;
    bool failed = false;

    unsigned long fail()
    {
        failed = true;
        return 0;
    }

    void skip_space()
    {
        while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
            p++;
    }

    // Enters one level of nesting; false (and failure) past the limit.
    bool enter()
    {
        if (++depth <= kPluralDepthLimit)
            return true;
        fail();
        return false;
    }

    // The operator at p, consumed; a lone '|', '&', '=' or '!' is no
    // operator and is left in place to end the expression.
    Op read_op()
    {
        char c = *p;
        if (!c)   // the end: nothing after it may be read
            return kNone;
        char d = p[1];
        Op two = c == '|' && d == '|'   ? kOr
                 : c == '&' && d == '&' ? kAnd
                 : c == '=' && d == '=' ? kEq
                 : c == '!' && d == '=' ? kNe
                 : c == '>' && d == '=' ? kGe
                 : c == '<' && d == '=' ? kLe
                                        : kNone;
        if (two != kNone) {
            p += 2;
            return two;
        }
        Op one = c == '>'   ? kGt
                 : c == '<' ? kLt
                 : c == '+' ? kAdd
                 : c == '-' ? kSub
                 : c == '*' ? kMul
                 : c == '%' ? kRem
                 : c == '/' ? kDiv
                            : kNone;
        if (one != kNone)
            p++;
        return one;
    }

    Op peek_op()
    {
        const char *at = p;
        Op op = read_op();
        p = at;
        return op;
    }

    unsigned long apply(Op op, unsigned long a, unsigned long b)
    {
        switch (op) {
        case kOr: return a || b;
        case kAnd: return a && b;
        case kEq: return a == b;
        case kNe: return a != b;
        case kGe: return a >= b;
        case kLe: return a <= b;
        case kGt: return a > b;
        case kLt: return a < b;
        case kAdd: return a + b;
        case kSub: return a - b;
        case kMul: return a * b;
        case kRem: return b ? a % b : fail();
        case kDiv: return b ? a / b : fail();
        case kNone: break;
        }
        return fail();
    }

    unsigned long number()
    {
        constexpr unsigned long kMax = ~0UL;
        unsigned long v = 0;
        while (*p >= '0' && *p <= '9') {
            unsigned d = (unsigned)(*p++ - '0');
            if (v > (kMax - d) / 10)
                return fail();
            v = v * 10 + d;
        }
        // The largest value is refused too: it is the failure marker.
        return v == kMax ? fail() : v;
    }

    // `live` is false for an operand C would not evaluate: it is parsed
    // for its syntax, and nothing it computes can fail.
    unsigned long primary(bool live)
    {
        skip_space();
        unsigned long v;
        if (*p >= '0' && *p <= '9') {
            v = number();
        } else if (*p == 'n') {
            p++;
            v = n;
        } else if (*p == '(') {
            p++;
            if (!enter())
                return 0;
            v = expression(live);
            depth--;
            skip_space();
            if (*p != ')')
                return fail();
            p++;
        } else if (*p == '!' && p[1] != '=') {
            p++;
            if (!enter())
                return 0;
            v = !primary(live);
            depth--;
        } else {
            return fail();
        }
        skip_space();
        return v;
    }

    // Operators of precedence min_prec and above, left to right.
    unsigned long binary(int min_prec, bool live)
    {
        unsigned long a = primary(live);
        for (;;) {
            if (failed)
                return 0;
            Op op = peek_op();
            int prec = kPrecedence[op];
            if (op == kNone || prec < min_prec)
                return a;
            read_op();
            bool rhs_live = live && !(op == kOr && a) && !(op == kAnd && !a);
            unsigned long b = binary(prec + 1, rhs_live);
            if (failed)
                return 0;
            if (op == kOr && a)
                a = 1;
            else if (op == kAnd && !a)
                a = 0;
            else
                a = live ? apply(op, a, b) : 0;
        }
    }

    unsigned long expression(bool live)
    {
        unsigned long c = binary(1, live);
        if (failed || *p != '?')
            return c;
        p++;
        if (!enter())
            return 0;
        unsigned long yes = expression(live && c);
        skip_space();
        if (failed || *p != ':')
            return fail();
        p++;
        unsigned long no = expression(live && !c);
        depth--;
        return c ? yes : no;
    }
};

} // namespace

unsigned long plural_index(const char *expr, unsigned long n)
{
    Parser ps{expr, n};
    unsigned long v = ps.expression(true);
    if (ps.failed || *ps.p != ';')
        return kPluralFailed;
    return v;
}

} // namespace vela
