/* getopt, getopt_long and getopt_long_only against the peer over a table
 * of argument vectors: grouped short options, required and optional
 * arguments, "--", missing arguments with and without a leading ':',
 * unknown options, long names exact and abbreviated, ambiguous prefixes,
 * '=' values, flag pointers, "W;", the '+' and '-' modes and the
 * permutation of operands to the end.  Every case restarts the parser with
 * optind = 0.  The diagnostics go to standard error, whose wording is each
 * library's own; what is compared is every result, optarg, optind, optopt
 * after an error, the long index and the final order of argv.
 * vela-test: diff */
#define _GNU_SOURCE
#include <getopt.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

enum { SHORT, LONG, LONG_ONLY };

static int flag;
static const struct option longopts[] = {
    {"verbose", no_argument, NULL, 'v'},
    {"version", no_argument, NULL, 'V'},
    {"output", required_argument, NULL, 'o'},
    {"color", optional_argument, NULL, 'c'},
    {"flag", no_argument, &flag, 42},
    {"debug", no_argument, NULL, 'd'},
    {NULL, 0, NULL, 0},
};

static const struct {
    int kind;
    const char *optstring;
    const char *args[10];
} cases[] = {
    {SHORT, "ab:", {"-ab", "x", "rest"}},
    {SHORT, "ab:c", {"-abx", "-c", "--", "-a"}},
    {SHORT, "ab:", {"-b"}},
    {SHORT, ":ab:", {"-b"}},
    {SHORT, ":a", {"-x", "-a"}},
    {SHORT, "a", {"-x", "-a:"}},
    {SHORT, "+a::b", {"-ay", "-b", "-a", "x", "-b"}},
    {SHORT, "+ab", {"-", "-a"}},
    {SHORT, "+ab", {"-a", "file", "-b"}},
    {SHORT, "abc:", {"-acfoo", "-cbar", "-c", "-a"}},
    {LONG, "ab:", {"file", "--verbose", "-a", "other", "-b", "x", "last"}},
    {LONG, "ab:", {"--verb", "--vers", "--ver", "--v"}},
    {LONG, "", {"--output=f", "--output", "g", "--output"}},
    {LONG, ":", {"--output"}},
    {LONG, "", {"--verbose=1", "--nosuch", "--nosuch=3", "--deb"}},
    {LONG, "", {"--color", "x", "--color=red", "--col=blue"}},
    {LONG, "", {"--flag", "--fl", "a", "b"}},
    {LONG, "a", {"a1", "-a", "--", "-a", "a2"}},
    {LONG, "+a", {"-a", "a1", "-a"}},
    {LONG, "-a", {"a1", "-a", "a2", "--verbose", "--", "a3"}},
    {LONG, "ab:W;", {"-W", "verbose", "-Woutput=f", "-aWdebug", "-W", "out", "g"}},
    {LONG, "ab:", {"x", "-ab", "y", "-ab", "z", "w"}},
    {LONG_ONLY, "ab:", {"-verbose", "-a", "-output", "f", "-b", "g", "--debug"}},
    {LONG_ONLY, "vd", {"-v", "-d", "-de", "-vd"}},
    {LONG_ONLY, "", {"-col=1", "-flag", "x"}},
};

static void run(unsigned c)
{
    char *argv[12];
    int argc = 0;
    argv[argc++] = "prog";
    for (int i = 0; cases[c].args[i]; i++)
        argv[argc++] = (char *)cases[c].args[i];
    argv[argc] = NULL;
    printf("case %u:", c);
    optind = 0;
    flag = 0;
    int permuting = cases[c].kind != SHORT && cases[c].optstring[0] != '+' && cases[c].optstring[0] != '-';
    for (int guard = 0; guard < 20; guard++) {
        int index = -1;
        optarg = NULL; /* what a call leaves there for an option without argument is not compared */
        int r = cases[c].kind == SHORT ? getopt(argc, argv, cases[c].optstring)
                : cases[c].kind == LONG ? getopt_long(argc, argv, cases[c].optstring, longopts, &index)
                                        : getopt_long_only(argc, argv, cases[c].optstring, longopts, &index);
        if (r == -1)
            break;
        printf(" [%d", r);
        if (r == '?' || r == ':')
            printf(" optopt=%d", optopt);
        else if (optarg)
            printf(" arg=%s", optarg);
        if (index >= 0 && r != '?' && r != ':')
            printf(" long=%d", index);
        if (r == 0)
            printf(" flag=%d", flag);
        /* While operands are being moved, where optind points in between
         * is each library's own; at the end it is not. */
        if (!permuting)
            printf(" ind=%d", optind);
        printf("]");
    }
    printf(" end ind=%d argv:", optind);
    for (int i = 1; i < argc; i++)
        printf(" %s", argv[i]);
    printf("\n");
}

int main(void)
{
    for (unsigned c = 0; c < sizeof cases / sizeof *cases; c++)
        run(c);
    fflush(stdout);
    return 0;
}
