/* Random small EREs over the alphabet {a, b} against a reference matcher
 * written here: the set of places where each sub-pattern can end, from
 * every start, by brute force.  For every pattern and subject the
 * overall match must be the leftmost-longest, and each reported group
 * must lie inside the match and be a match of its own sub-pattern.
 * vela-test: cflags=-fno-builtin */
#include <regex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Checks regcomp and regexec with random patterns whose correct answers are computed
   independently. Each round, the gen_ functions build a node tree and append its text to pat in
   the same pass, so text and tree always describe the same pattern. The library compiles the text,
   while ends() walks the tree. main resets the counters and pat before generating, and sets subj
   and slen before calling ends(), which reads them as globals. */
enum { CHR, ANY, GRP, ALT, CAT, STAR, PLUS, OPT, BOUND };

struct node {
    /* c is read for CHR only, and min and max for BOUND only. group is the 1-based number that
       also indexes groups[] and the regmatch_t array. */
    int kind, c, min, max, group;
    struct node *kid[4];
    int n;
};

/* Holds the tree of one pattern. main sets npool back to 0 each round, so no node pointer may be
   kept into the next one. */
static struct node pool[4096];
static int npool, ngroups;
static char pat[512];
static int plen;
static struct node *groups[64];
/* The fixed start value makes each run produce the same patterns, so a failure can be repeated. */
static unsigned seed = 12345;

static unsigned rnd(unsigned n)
{
    /* The low bits of this generator repeat with short periods, so the result is taken from bit 16
       upwards. */
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
}

static struct node *mk(int kind)
{
    struct node *n = &pool[npool++];
    memset(n, 0, sizeof *n);
    n->kind = kind;
    return n;
}

static void put(const char *s) { plen += sprintf(pat + plen, "%s", s); }

static struct node *gen_alt(int depth);

static struct node *gen_atom(int depth)
{
    /* Past depth 2 only rolls 0 to 5 remain and none opens a group. This ends the recursion, with
       groups nested at most three deep. */
    unsigned r = rnd(depth > 2 ? 6 : 9);
    if (r < 4) {
        struct node *n = mk(CHR);
        n->c = r < 2 ? 'a' : 'b';
        put(n->c == 'a' ? "a" : "b");
        return n;
    }
    if (r < 6) {
        put(r == 4 ? "." : "a");
        struct node *n = mk(r == 4 ? ANY : CHR);
        n->c = 'a';
        return n;
    }
    struct node *g = mk(GRP);
    /* The number is taken before the contents are generated, so an outer group precedes its inner
       ones, in the order of opening parentheses that regexec uses. */
    g->group = ++ngroups;
    groups[g->group] = g;
    put("(");
    g->kid[0] = gen_alt(depth + 1);
    g->n = 1;
    put(")");
    return g;
}

static struct node *gen_piece(int depth)
{
    struct node *a = gen_atom(depth);
    unsigned r = rnd(10);
    if (r >= 5)
        return a;
    static const int kinds[] = {STAR, PLUS, OPT, BOUND, STAR};
    struct node *n = mk(kinds[r]);
    n->kid[0] = a;
    n->n = 1;
    if (n->kind == STAR)
        put("*");
    else if (n->kind == PLUS)
        put("+");
    else if (n->kind == OPT)
        put("?");
    else {
        /* min is 0 to 2 and max is min or min + 1, so {0,0} can occur and {2,3} is the largest. */
        n->min = (int)rnd(3);
        n->max = n->min + (int)rnd(2);
        char b[16];
        sprintf(b, "{%d,%d}", n->min, n->max);
        put(b);
    }
    return n;
}

static struct node *gen_branch(int depth)
{
    struct node *c = mk(CAT);
    c->n = 1 + (int)rnd(depth ? 2 : 3);
    if (depth && !rnd(8))
        c->n = 0;  /* an empty branch */
    for (int i = 0; i < c->n; i++)
        c->kid[i] = gen_piece(depth);
    return c;
}

static struct node *gen_alt(int depth)
{
    struct node *a = mk(ALT);
    a->n = rnd(3) ? 1 : 2;
    for (int i = 0; i < a->n; i++) {
        if (i)
            put("|");
        a->kid[i] = gen_branch(depth);
    }
    return a;
}

static const char *subj;
static int slen;

/* The set of ends of n from start i, one bit per offset. */
static unsigned ends(const struct node *n, int i)
{
    unsigned r = 0, cur, next;
    switch (n->kind) {
    case CHR:
        return i < slen && subj[i] == n->c ? 1u << (i + 1) : 0;
    case ANY:
        return i < slen ? 1u << (i + 1) : 0;
    case GRP:
        return ends(n->kid[0], i);
    case ALT:
        for (int k = 0; k < n->n; k++)
            r |= ends(n->kid[k], i);
        return r;
    case CAT:
        /* cur holds the offsets reached so far, and each kid is tried from all of them. For a*b on
           "aab" from 0, cur goes from {0} to {0,1,2} to {3}. An empty branch returns the start
           itself. */
        cur = 1u << i;
        for (int k = 0; k < n->n; k++) {
            next = 0;
            for (int j = 0; j <= slen; j++)
                if (cur >> j & 1)
                    next |= ends(n->kid[k], j);
            cur = next;
        }
        return cur;
    case STAR:
    case PLUS:
    case OPT:
    case BOUND: {
        int min = n->kind == PLUS ? 1 : n->kind == BOUND ? n->min : 0;
        /* 64 stands for no upper limit, which is ample for subjects this short. */
        int max = n->kind == OPT ? 1 : n->kind == BOUND ? n->max : 64;
        cur = 1u << i;
        r = min == 0 ? cur : 0;
        for (int t = 1; t <= max && cur; t++) {
            next = 0;
            for (int j = 0; j <= slen; j++)
                if (cur >> j & 1)
                    next |= ends(n->kid[0], j);
            /* Past the minimum, an unchanged set is already in r and further rounds would only
               repeat it. */
            if (next == cur && t > min)
                break;
            cur = next;
            /* Ends count only once min repeats are done. For a{2,3} on "aaa", round 1 adds
               nothing, and rounds 2 and 3 add ends 2 and 3. */
            if (t >= min)
                r |= cur;
        }
        return r;
    }
    }
    return 0;
}

int main(void)
{
    static const char *const subjects[] = {
        "", "a", "b", "aa", "ab", "ba", "bb", "aab", "aba", "abb", "baa", "bab",
        "bba", "aaaa", "abab", "baba", "abba", "aabb", "bbaa", "ababa", "aabab",
        "bbbab", "aaaaaa", "abaabb", "bababab",
    };
    int failures = 0, checks = 0;
    for (int round = 0; round < 2500 && failures < 20; round++) {
        npool = ngroups = plen = 0;
        pat[0] = 0;
        struct node *root = gen_alt(0);
        regex_t re;
        int r = regcomp(&re, pat, REG_EXTENDED);
        if (r) {
            printf("FAIL /%s/ does not compile: %d\n", pat, r);
            failures++;
            continue;
        }
        for (size_t s = 0; s < sizeof subjects / sizeof *subjects; s++) {
            subj = subjects[s];
            slen = (int)strlen(subj);
            int so = -1, eo = -1;
            /* The first start with any end is the leftmost match. i reaches slen so that an empty
               match at the end is found. */
            for (int i = 0; i <= slen && so < 0; i++) {
                unsigned e = ends(root, i);
                if (e) {
                    so = i;
                    /* The highest set bit is the longest end: for e = 6, clz gives 29 and eo is 2.
                       The test of e matters because clz of 0 is undefined. */
                    eo = 31 - __builtin_clz(e);
                }
            }
            regmatch_t m[64];
            r = regexec(&re, subj, 64, m, 0);
            checks++;
            if ((r != 0) != (so < 0) || (!r && (m[0].rm_so != so || m[0].rm_eo != eo))) {
                printf("FAIL /%s/ on \"%s\": got %d %d-%d, want %d-%d\n", pat, subj, r, r ? -1 : m[0].rm_so,
                       r ? -1 : m[0].rm_eo, so, eo);
                failures++;
                continue;
            }
            if (r)
                continue;
            for (int g = 1; g <= ngroups; g++) {
                if (m[g].rm_so == -1 && m[g].rm_eo == -1)
                    continue;
                /* The range tests come first because they keep both offsets within 0 to slen
                   before ends() and the shift use them. */
                if (m[g].rm_so < so || m[g].rm_eo > eo || m[g].rm_so > m[g].rm_eo ||
                    !(ends(groups[g], m[g].rm_so) >> m[g].rm_eo & 1)) {
                    printf("FAIL /%s/ on \"%s\": group %d at %d-%d is no match of it\n", pat, subj, g,
                           m[g].rm_so, m[g].rm_eo);
                    failures++;
                }
            }
            /* Without sub-matches the same overall answer. */
            regmatch_t z;
            if (regexec(&re, subj, 0, NULL, 0) != r || regexec(&re, subj, 1, &z, 0) != r ||
                z.rm_so != so || z.rm_eo != eo) {
                printf("FAIL /%s/ on \"%s\": answer changes with nmatch\n", pat, subj);
                failures++;
            }
        }
        regfree(&re);
    }
    printf("%d checks\n", checks);
    return failures != 0;
}
