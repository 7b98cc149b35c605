/* sysconf of the names programs ask for most, 2,000 rounds: answers from
 * the table, from a resource limit, and computed from the kernel. */
#include <unistd.h>

int main(void)
{
    static const int names[] = {_SC_PAGESIZE, _SC_CLK_TCK, _SC_OPEN_MAX, _SC_ARG_MAX,
                                _SC_NPROCESSORS_ONLN, _SC_LINE_MAX, _SC_HOST_NAME_MAX};
    long sum = 0;
    for (int i = 0; i < 2000; i++)
        for (unsigned k = 0; k < sizeof names / sizeof *names; k++)
            sum += sysconf(names[k]);
    return sum == 0;
}
