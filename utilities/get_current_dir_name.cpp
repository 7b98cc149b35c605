// get_current_dir_name: $PWD when it names the working directory (so that
// a name through symbolic links survives), else what getcwd says.
#include "runtime/kernel/files.h"
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

using namespace vela;

VELA_EXPORT char *get_current_dir_name()
{
    const char *pwd = getenv("PWD");
    KernelStat64 a, b;
    if (pwd && *pwd && stat_path(pwd, &a) == 0 && stat_path(".", &b) == 0 && a.dev == b.dev && a.ino == b.ino)
        return strdup(pwd);
    return getcwd(nullptr, 0);
}
