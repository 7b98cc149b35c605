/* getopt_long on random argument vectors, against the peer: every result,
 * optarg, optopt after an error and the final optind and order of argv
 * must agree (where optind points while operands are still being moved is
 * each library's own and not compared).  Independently of the peer, the
 * parse must end, optind must stay within 1..argc, and argv must remain a
 * permutation of what it was.
 * vela-test: diff */
#define _GNU_SOURCE
#include <getopt.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static const struct option longopts[] = {
    {"verbose", no_argument, NULL, 'v'},   {"version", no_argument, NULL, 'V'},
    {"output", required_argument, NULL, 'o'}, {"color", optional_argument, NULL, 'c'},
    {"debug", no_argument, NULL, 'd'},     {NULL, 0, NULL, 0},
};
static const char *pieces[] = {"-", "--", "-a", "-b", "-ab", "-ba", "-bx", "-x", "-a-", "--verbose", "--ver",
                               "--verb", "--vers", "--output", "--output=f", "--out", "--color", "--color=",
                               "--col=z", "--debug=1", "--nosuch", "--d", "file", "x", "", "-:", "-o"};
static const char *optstrings[] = {"ab:o:", ":ab:o:", "+ab:o:", "ab::", "a:b"};

static unsigned long long rng = 0x123456789ull;
static unsigned rnd(unsigned n)
{
    rng ^= rng << 13, rng ^= rng >> 7, rng ^= rng << 17;
    return (unsigned)(rng >> 33) % n;
}

int main(void)
{
    int failed = 0;
    opterr = 0;
    for (int round = 0; round < 3000; round++) {
        char *argv[10], *orig[10];
        int argc = 1 + (int)rnd(8);
        argv[0] = "prog";
        for (int i = 1; i < argc; i++)
            argv[i] = (char *)pieces[rnd(sizeof pieces / sizeof *pieces)];
        argv[argc] = NULL;
        memcpy(orig, argv, sizeof argv);
        const char *os = optstrings[rnd(sizeof optstrings / sizeof *optstrings)];
        int permuting = os[0] != '+';
        unsigned long long h = 1469598103934665603ull;
#define MIX(v) (h = (h ^ (unsigned long long)(v)) * 1099511628211ull)
        optind = 0;
        int calls = 0, r;
        while ((r = getopt_long(argc, argv, os, longopts, NULL)) != -1) {
            MIX(r);
            if (r == '?' || r == ':')
                MIX(optopt);
            if (optarg && r != '?' && r != ':')
                for (const char *p = optarg; *p; p++)
                    MIX(*p);
            if (!permuting)
                MIX(optind);
            optarg = NULL;
            if (++calls > 40 || optind < 1 || optind > argc) {
                failed = 1;
                break;
            }
        }
        MIX(optind);
        for (int i = 1; i < argc; i++) {
            MIX(argv[i][0]);
            /* as often in argv now as in the original vector */
            int now = 0, before = 0;
            for (int j = 1; j < argc; j++)
                now += argv[j] == argv[i], before += orig[j] == argv[i];
            if (now != before)
                failed = 1;
            for (const char *p = argv[i]; *p; p++)
                MIX(*p);
        }
        printf("%016llx%s", h, round % 6 == 5 ? "\n" : " ");
    }
    printf("\n%s\n", failed ? "invariant broken" : "invariants held");
    return failed;
}
