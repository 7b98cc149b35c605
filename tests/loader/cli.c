/* The loader run as a command, list mode, library search and the errors
 * of start-up.  The cases live in cli.py, which runs on the host and
 * builds the programs and libraries it needs; this program is the one the
 * option cases start: it prints its arguments, one per line.
 *
 * vela-test: dynamic-only
 * vela-test: driver=cli.py
 */
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    char n[2] = {(char)('0' + argc), '\n'};
    (void)!write(1, n, 2);
    for (int i = 0; i < argc; i++) {
        (void)!write(1, argv[i], strlen(argv[i]));
        (void)!write(1, "\n", 1);
    }
    return 0;
}
