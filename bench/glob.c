/* glob over a directory of 1,000 files: "*" (every name, sorted),
 * "entry-0[0-4]*.c" (half of them, by a bracket and a suffix) and
 * "*.h" (none), 10 times each.  The set-up and clean-up (creating and
 * removing the files) are the same for both libraries. */
#define _FILE_OFFSET_BITS 64
#include <fcntl.h>
#include <glob.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int main(void)
{
    char dir[64], name[96];
    snprintf(dir, sizeof dir, "/tmp/vela-bench-glob-%d", (int)getpid());
    mkdir(dir, 0700);
    for (int i = 0; i < 1000; i++) {
        snprintf(name, sizeof name, "%s/entry-%04d.c", dir, i);
        close(open(name, O_CREAT | O_WRONLY, 0600));
    }
    if (chdir(dir))
        return 1;
    static const char *const pats[] = {"*", "entry-0[0-4]*.c", "*.h"};
    size_t total = 0;
    for (int pass = 0; pass < 10; pass++)
        for (unsigned p = 0; p < 3; p++) {
            glob_t g;
            if (!glob(pats[p], 0, NULL, &g)) {
                total += g.gl_pathc;
                globfree(&g);
            }
        }
    for (int i = 0; i < 1000; i++) {
        snprintf(name, sizeof name, "entry-%04d.c", i);
        unlink(name);
    }
    (void)chdir("/");
    rmdir(dir);
    return total == 10 * 1500 ? 0 : 1;
}
