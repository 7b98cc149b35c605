// The list of login shells, /etc/shells, one path a line; without the
// file, the two shells every system has.
#include "runtime/base.h"
#include <stdio.h>
#include <unistd.h>

namespace vela {
namespace {

constexpr char kShellsPath[] = "/etc/shells";
constexpr char kDefaultShells[] = "/bin/sh\n/bin/csh\n";

FILE *shells;
char *line;
size_t line_cap;

void open_shells()
{
    shells = fopen(kShellsPath, "rbe");
    if (!shells)
        shells = fmemopen((void *)kDefaultShells, sizeof kDefaultShells - 1, "rb");
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT void endusershell(void)
{
    if (shells)
        fclose(shells);
    shells = nullptr;
}

VELA_EXPORT void setusershell(void)
{
    if (!shells)
        open_shells();
    else
        rewind(shells);
}

VELA_EXPORT char *getusershell(void)
{
    if (!shells)
        open_shells();
    if (!shells)
        return nullptr;
    for (;;) {
        ssize_t n = getline(&line, &line_cap, shells);
        if (n <= 0)
            return nullptr;
        if (line[0] == '#' || line[0] == '\n')
            continue;
        if (line[n - 1] == '\n')
            line[n - 1] = 0;
        return line;
    }
}
