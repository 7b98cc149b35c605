/* stat, fstat and lstat of one file, 2,000 times each. */
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int main(void)
{
    const char *path = "/tmp/vela-bench-stat.tmp";
    /* fstat needs this descriptor open for the whole loop. */
    int fd = open(path, O_CREAT | O_WRONLY, 0600);
    struct stat st;
    unsigned long sum = 0;
    for (int i = 0; i < 2000; i++) {
        stat(path, &st);
        /* A newly created file is empty, so this adds 0; st_mode and st_nlink are what make sum
           non-zero. */
        sum += st.st_size;
        fstat(fd, &st);
        sum += st.st_mode;
        lstat(path, &st);
        sum += st.st_nlink;
    }
    close(fd);
    unlink(path);
    return sum == 0;
}
