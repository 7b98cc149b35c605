/* A file mapping at an offset past 4 GiB: mmap passes it to mmap2 in
 * 4096-byte units, so the page written through the mapping is the one
 * pread finds at that offset. */
#include "check.h"
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

/* qemu-user passes on /proc/cpuinfo of the machine it runs on. */
static int emulated(void)
{
    char buf[512];
    int fd = open("/proc/cpuinfo", O_RDONLY);
    ssize_t n = fd >= 0 ? read(fd, buf, sizeof buf - 1) : -1;
    if (fd >= 0)
        close(fd);
    if (n <= 0)
        return 0;
    buf[n] = 0;
    return strstr(buf, "vendor_id") != NULL;
}

int main(void)
{
    const long long far = 5LL << 30;
    char path[64], b[3];
    snprintf(path, sizeof path, "/tmp/vela-mmap-far-%d", (int)getpid());
    int fd = open(path, O_CREAT | O_RDWR | O_TRUNC, 0600);
    CHECK(fd >= 0);
    unlink(path);
    if (ftruncate(fd, far + 4096))
        SKIP("no file of 5 GiB here");
    char *p = mmap(NULL, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, far);
    CHECK(p != MAP_FAILED);
    if (p == MAP_FAILED)
        return check_done();
    memcpy(p, "far", 3);
    CHECK_INT(msync(p, 4096, MS_SYNC), 0);
    CHECK_INT(pread(fd, b, 3, far), 3);
    if (memcmp(b, "far", 3) && emulated() && pread(fd, b, 3, far - (4LL << 30)) == 3 &&
        !memcmp(b, "far", 3))
        SKIP("qemu-user cuts mmap2's offset to 32 bits after scaling it (the page lands 4 GiB low, "
             "for the peer too)");
    CHECK_MEM(b, "far", 3);
    CHECK_INT(munmap(p, 4096), 0);
    close(fd);
    return check_done();
}
