/* opendir, readdir to the end and closedir over a directory of 1,000
 * entries, 20 times. */
#define _FILE_OFFSET_BITS 64
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int main(void)
{
    char dir[64], name[96];
    /* The process id in the name keeps runs at the same time in separate directories. */
    snprintf(dir, sizeof dir, "/tmp/vela-bench-readdir-%d", (int)getpid());
    mkdir(dir, 0700);
    for (int i = 0; i < 1000; i++) {
        snprintf(name, sizeof name, "%s/entry-%04d", dir, i);
        close(open(name, O_CREAT | O_WRONLY, 0600));
    }
    unsigned long sum = 0;
    for (int pass = 0; pass < 20; pass++) {
        /* A fresh stream per pass starts again at the first entry. */
        DIR *d = opendir(dir);
        struct dirent *e;
        while ((e = readdir(d)))
            sum += (unsigned char)e->d_name[0];
        closedir(d);
    }
    /* rmdir succeeds only on an empty directory, so the files go first, under the same names
       rebuilt from their index. */
    for (int i = 0; i < 1000; i++) {
        snprintf(name, sizeof name, "%s/entry-%04d", dir, i);
        unlink(name);
    }
    rmdir(dir);
    return sum == 0;
}
