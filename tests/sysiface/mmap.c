/* The mapping group: requests refused before the kernel (offsets mmap2
 * cannot express, lengths past the address space), page widening in
 * mprotect, file mappings with msync, locking and residency, and POSIX
 * shared memory names. */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

int main(void)
{
    long page = sysconf(_SC_PAGESIZE);
    char path[64];
    snprintf(path, sizeof path, "/tmp/vela-mmap-%d", (int)getpid());
    int fd = open(path, O_CREAT | O_RDWR, 0600);
    CHECK(fd >= 0);
    CHECK_INT(ftruncate(fd, 2 * page), 0);

    /* Refused requests. */
    static const struct { size_t len; long long off; int err; } bad[] = {
        {4096, 100, EINVAL},               /* not a multiple of 4096 */
        {4096, 1LL << 44, EINVAL},         /* more than mmap2's units reach */
        {4096, -4096, EINVAL},
        {0x7fffffff, 0, ENOMEM},
        {SIZE_MAX, 0, ENOMEM},
        {SIZE_MAX - 4095, 0, ENOMEM},      /* would wrap when rounded up */
    };
    for (unsigned i = 0; i < sizeof bad / sizeof *bad; i++) {
        CASE_AT(i);
        errno = 0;
        CHECK_PTR(mmap(NULL, bad[i].len, PROT_READ, MAP_SHARED, fd, (off_t)bad[i].off), MAP_FAILED);
        CHECK_INT(errno, bad[i].err);
    }
    CASE_AT(-1);
    /* A shared file mapping writes through. */
    char *p = mmap(NULL, 2 * page, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    CHECK(p != MAP_FAILED);
    memcpy(p + page, "hello", 5);
    CHECK_INT(msync(p, 2 * page, MS_SYNC), 0);
    char b[5];
    CHECK_INT(pread(fd, b, 5, page), 5);
    CHECK_MEM(b, "hello", 5);
    errno = 0;
    CHECK_INT(msync(p + 1, page, MS_SYNC), -1);   /* msync wants a page start */
    CHECK_INT(errno, EINVAL);

    /* mprotect of one byte inside the first page covers that page only:
     * the kernel cannot write into it any more, but into the next. */
    CHECK_INT(mprotect(p + 1, 1, PROT_READ), 0);
    int pipefd[2];
    CHECK_INT(pipe(pipefd), 0);
    CHECK_INT(write(pipefd[1], "ab", 2), 2);
    errno = 0;
    CHECK_INT(read(pipefd[0], p, 1), -1);
    CHECK_INT(errno, EFAULT);
    CHECK_INT(read(pipefd[0], p + page, 1), 1);
    CHECK_INT(p[page], 'a');
    /* A range ending inside the second page covers both. */
    CHECK_INT(mprotect(p + page - 1, 2, PROT_READ | PROT_WRITE), 0);
    CHECK_INT(read(pipefd[0], p, 1), 1);
    CHECK_INT(p[0], 'b');
    close(pipefd[0]);
    close(pipefd[1]);

    /* Residency, locking and advice on the mapping. */
    unsigned char vec[2];
    CHECK_INT(mincore(p, 2 * page, vec), 0);
    CHECK((vec[0] & 1) && (vec[1] & 1));
    if (mlock(p, page) == 0)
        CHECK_INT(munlock(p, page), 0);
    else
        CHECK(errno == ENOMEM || errno == EPERM);
    CHECK_INT(madvise(p, 2 * page, MADV_WILLNEED), 0);
    CHECK_INT(posix_madvise(p, 2 * page, POSIX_MADV_SEQUENTIAL), 0);
    /* POSIX_MADV_DONTNEED keeps the data; errors come back as numbers. */
    CHECK_INT(posix_madvise(p, 2 * page, POSIX_MADV_DONTNEED), 0);
    CHECK_MEM(p + page, "a", 1);
    errno = 0;
    CHECK_INT(posix_madvise(p + 1, page, POSIX_MADV_NORMAL), EINVAL);
    CHECK_INT(errno, 0);

    /* mremap: growing in place or moving, and refused lengths. */
    char *q = mremap(p, 2 * page, 4 * page, MREMAP_MAYMOVE);
    CHECK(q != MAP_FAILED);
    if (q != MAP_FAILED) {
        CHECK_MEM(q + page, "a", 1);
        p = q;
    }
    errno = 0;
    CHECK_PTR(mremap(p, 4 * page, 0x7fffffff, MREMAP_MAYMOVE), MAP_FAILED);
    CHECK_INT(errno, ENOMEM);
    CHECK_INT(munmap(p, 4 * page), 0);
    errno = 0;
    CHECK_INT(munmap(p + 1, page), -1);
    CHECK_INT(errno, EINVAL);

    /* Anonymous memory, and memfd. */
    char *a = mmap(NULL, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    CHECK(a != MAP_FAILED && a[0] == 0);
    CHECK_INT(munmap(a, page), 0);
    int m = memfd_create("vela-test", MFD_CLOEXEC);
    CHECK(m >= 0);
    CHECK((fcntl(m, F_GETFD) & FD_CLOEXEC) != 0);
    CHECK_INT(write(m, "xyz", 3), 3);
    a = mmap(NULL, page, PROT_READ, MAP_PRIVATE, m, 0);
    CHECK(a != MAP_FAILED);
    CHECK_MEM(a, "xyz", 3);
    munmap(a, page);
    close(m);

    /* Shared memory: one leading slash or none names the same object. */
    char name[64];
    snprintf(name, sizeof name, "/vela-shm-%d", (int)getpid());
    int s = shm_open(name, O_CREAT | O_EXCL | O_RDWR, 0600);
    if (s < 0 && errno == ENOENT) {
        SKIP("no /dev/shm on this machine");
    }
    CHECK(s >= 0);
    CHECK((fcntl(s, F_GETFD) & FD_CLOEXEC) != 0);
    CHECK_INT(ftruncate(s, page), 0);
    int s2 = shm_open(name + 1, O_RDWR, 0);
    CHECK(s2 >= 0);
    struct stat st1, st2;
    CHECK_INT(fstat(s, &st1), 0);
    CHECK_INT(fstat(s2, &st2), 0);
    CHECK(st1.st_ino == st2.st_ino && st2.st_size == page);
    close(s2);
    errno = 0;
    CHECK_INT(shm_open(name, O_CREAT | O_EXCL | O_RDWR, 0600), -1);
    CHECK_INT(errno, EEXIST);
    CHECK_INT(shm_unlink(name + 1), 0);
    errno = 0;
    CHECK_INT(shm_unlink(name), -1);
    CHECK_INT(errno, ENOENT);
    close(s);
    static const struct { const char *name; int err; } bad_names[] = {
        {"", EINVAL}, {"/", EINVAL}, {"a/b", EINVAL}, {"/.", EINVAL}, {"..", EINVAL},
    };
    for (unsigned i = 0; i < sizeof bad_names / sizeof *bad_names; i++) {
        CASE_AT(i);
        errno = 0;
        CHECK_INT(shm_open(bad_names[i].name, O_CREAT | O_RDWR, 0600), -1);
        CHECK_INT(errno, bad_names[i].err);
    }
    CASE_AT(-1);
    char longname[300];
    memset(longname, 'n', sizeof longname - 1);
    longname[sizeof longname - 1] = 0;
    errno = 0;
    CHECK_INT(shm_unlink(longname), -1);
    CHECK_INT(errno, ENAMETOOLONG);

    close(fd);
    unlink(path);
    return check_done();
}
