/* getopt_long over a 12-argument vector with short, long, abbreviated and
 * permuted arguments, parsed 2,000 times. */
#include <getopt.h>
#include <string.h>

static const struct option longopts[] = {
    {"verbose", no_argument, NULL, 'v'},
    {"output", required_argument, NULL, 'o'},
    {"color", optional_argument, NULL, 'c'},
    {"level", required_argument, NULL, 'l'},
    {NULL, 0, NULL, 0},
};

int main(void)
{
    /* "--col" is a unique prefix of "--color", whose optional argument must be joined with "=", so
       file2 stays an operand. */
    static const char *const vec[] = {"prog", "file1", "-v", "--output=x", "-ab", "--col", "file2",
                                      "--level", "3", "-o", "y", "file3"};
    int count = 0;
    for (int round = 0; round < 2000; round++) {
        char *argv[13];
        /* getopt_long moves operands behind the options in argv, so each round needs a fresh copy
           in the original order. */
        memcpy(argv, vec, sizeof vec);
        argv[12] = NULL;
        /* Zero, rather than 1, also resets the scanner's internal state. */
        optind = 0;
        int c;
        while ((c = getopt_long(12, argv, "vabo:", longopts, NULL)) != -1)
            count += c;
    }
    return count == 0;
}
