/* The buffer discipline: setvbuf, the unget reserve, fflush on input,
 * positioning with 64-bit offsets, append-mode ftell, the sticky flags,
 * the stdio_ext inspectors, explicit locks, and write failures that must
 * reach the program (full device, read-only descriptor, closed pipe). */
#include "check.h"
#include <errno.h>
#include "fixtures/fcntl_fallback.h"
#include <stdio.h>
#include <stdio_ext.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static const char *path = "vela-buffering.tmp";

static void make_file(const char *text)
{
    FILE *f = fopen(path, "w");
    CHECK(f != NULL);
    CHECK_INT(fputs(text, f), 0);
    CHECK_INT(fclose(f), 0);
}

static long long fd_offset(FILE *f) { return lseek(fileno(f), 0, SEEK_CUR); }

static long long file_size(void)
{
    int fd = open(path, O_RDONLY);
    long long n = lseek(fd, 0, SEEK_END);
    close(fd);
    return n;
}

static void test_setvbuf(void)
{
    char small[5], big[100];
    make_file("x");
    FILE *f = fopen(path, "r");
    CHECK_UINT(__fbufsize(f), 1024);
    /* Too small for the unget reserve: the old buffer stays. */
    CHECK_INT(setvbuf(f, small, _IOFBF, sizeof small), 0);
    CHECK_UINT(__fbufsize(f), 1024);
    /* The first 8 bytes of the caller's array are the unget reserve. */
    CHECK_INT(setvbuf(f, big, _IOLBF, sizeof big), 0);
    CHECK_UINT(__fbufsize(f), 92);
    CHECK_INT(__flbf(f), 1);
    CHECK_INT(setvbuf(f, NULL, 7, 0), -1);
    CHECK_INT(__flbf(f), 0);
    CHECK_INT(setvbuf(f, NULL, _IONBF, 0), 0);
    CHECK_UINT(__fbufsize(f), 0);
    CHECK_INT(getc(f), 'x');
    CHECK_INT(getc(f), EOF);
    CHECK(feof(f));
    fclose(f);
}

/* An unbuffered stream not yet read has only the 8-byte reserve. */
static void test_unget_reserve(void)
{
    make_file("z");
    FILE *f = fopen(path, "r");
    setvbuf(f, NULL, _IONBF, 0);
    for (int i = 0; i < 8; i++)
        CHECK_INT(ungetc('a' + i, f), 'a' + i);
    CHECK_INT(ungetc('q', f), EOF);
    for (int i = 7; i >= 0; i--)
        CHECK_INT(getc(f), 'a' + i);
    CHECK_INT(getc(f), 'z');
    CHECK_INT(ungetc(EOF, f), EOF);
    CHECK_INT(getc(f), EOF);
    CHECK(feof(f));
    CHECK_INT(ungetc('k', f), 'k');
    CHECK(!feof(f));
    CHECK_INT(getc(f), 'k');
    fclose(f);
}

static void test_flush_input(void)
{
    make_file("0123456789abcdefghij");
    FILE *f = fopen(path, "r");
    CHECK_INT(getc(f), '0');
    CHECK_INT(getc(f), '1');
    CHECK_INT(fd_offset(f), 20); /* one read took it all */
    CHECK_UINT(__freadahead(f), 18);
    size_t n;
    const char *p = __freadptr(f, &n);
    CHECK(p && n == 18 && *p == '2');
    CHECK_INT(fflush(f), 0);
    CHECK_INT(fd_offset(f), 2);
    /* On a pipe the seek back is impossible and not a failure. */
    int pp[2];
    CHECK_INT(raw_pipe(pp), 0);
    CHECK_INT(write(pp[1], "xyz", 3), 3);
    FILE *in = fdopen(pp[0], "r");
    CHECK_INT(getc(in), 'x');
    errno = 0;
    CHECK_INT(fflush(in), 0);
    CHECK_INT(errno, 0);
    close(pp[1]);
    CHECK_INT(getc(in), EOF); /* the unread bytes went with the buffer */
    fclose(in);
    CHECK_INT(getc(f), '2');
    CHECK_INT(ftell(f), 3);
    fclose(f);
}

static void test_seek(void)
{
    make_file("hello world");
    FILE *f = fopen(path, "r+");
    errno = 0;
    CHECK_INT(fseek(f, 0, 3), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(fseek(f, -3, SEEK_END), 0);
    char b[8] = {0};
    CHECK_UINT(fread(b, 1, 8, f), 3);
    CHECK_STR(b, "rld");
    CHECK(feof(f));
    /* fseek clears end-of-file but not the error flag; rewind both. */
    __fseterr(f);
    CHECK_INT(fseek(f, 2, SEEK_SET), 0);
    CHECK(!feof(f));
    CHECK(ferror(f));
    CHECK_INT(getc(f), 'l');
    CHECK_INT(fseek(f, 1, SEEK_CUR), 0);
    CHECK_INT(getc(f), 'o');
    CHECK_INT(ftell(f), 5);
    rewind(f);
    CHECK(!ferror(f));
    fpos_t pos;
    CHECK_INT(fgetpos(f, &pos), 0);
    CHECK_INT(getc(f), 'h');
    CHECK_INT(fsetpos(f, &pos), 0);
    CHECK_INT(getc(f), 'h');
    /* Writing after a seek replaces bytes in place. */
    CHECK_INT(fseek(f, 6, SEEK_SET), 0);
    CHECK_INT(fputs("W", f), 0);
    CHECK_INT(__fpending(f), 1);
    CHECK(__fwriting(f));
    CHECK_INT(ftell(f), 7);
    CHECK_INT(fseek(f, 0, SEEK_SET), 0);
    CHECK(fgets(b, sizeof b, f) && !strcmp(b, "hello W"));
    /* 64-bit offsets: beyond what a long holds. */
    long long far = 3LL << 30;
    CHECK_INT(fseeko(f, far, SEEK_SET), 0);
    CHECK_INT(ftello(f), far);
    errno = 0;
    CHECK_INT(ftell(f), -1);
    CHECK_INT(errno, EOVERFLOW);
    CHECK_INT(fgetpos(f, &pos), 0);
    CHECK_INT(fseeko(f, 0, SEEK_SET), 0);
    CHECK_INT(fsetpos(f, &pos), 0);
    CHECK_INT(ftello(f), far);
    fclose(f);
}

static void test_append_tell(void)
{
    make_file("0123456789");
    FILE *f = fopen(path, "a");
    CHECK_UINT(fwrite("abcde", 1, 5, f), 5);
    CHECK_INT(ftell(f), 15);
    CHECK_INT(fclose(f), 0);
    CHECK_INT(file_size(), 15);
    /* "a+": reads start anywhere, writes land at the end. */
    f = fopen(path, "a+");
    CHECK_INT(getc(f), '0');
    CHECK_INT(fseek(f, 0, SEEK_CUR), 0);
    CHECK_INT(fputc('!', f), '!');
    CHECK_INT(ftell(f), 16);
    fclose(f);
    CHECK_INT(file_size(), 16);
}

/* A line-buffered stream writes up to the last newline at once. */
static void test_line_buffered_fwrite(void)
{
    FILE *f = fopen(path, "w");
    setvbuf(f, NULL, _IOLBF, 0);
    CHECK_UINT(fwrite("abcd\nefghi", 1, 10, f), 10);
    CHECK_INT(file_size(), 5);
    CHECK_UINT(__fpending(f), 5);
    CHECK_UINT(fwrite("x", 0, 5, f), 0);
    CHECK_UINT(fwrite("x", 5, 0, f), 0);
    CHECK_INT(fclose(f), 0);
    CHECK_INT(file_size(), 10);
}

static void test_flags_and_direction(void)
{
    make_file("abc");
    FILE *f = fopen(path, "r");
    CHECK_INT(__freadable(f), 1);
    CHECK_INT(__fwritable(f), 0);
    CHECK(__freading(f));
    /* Writing a read-only stream: EOF and the error flag, errno untouched. */
    errno = 0;
    CHECK_INT(fputc('x', f), EOF);
    CHECK(ferror(f));
    CHECK_INT(errno, 0);
    clearerr(f);
    CHECK(!ferror(f));
    CHECK_INT(fgetc(f), 'a');
    CHECK_INT(__fpurge(f), 0);
    CHECK_UINT(__freadahead(f), 0);
    fclose(f);
    f = fopen(path, "w");
    errno = 0;
    CHECK_INT(fgetc(f), EOF);
    CHECK(ferror(f));
    CHECK_INT(errno, 0);
    fclose(f);
    FILE *m = fmemopen(NULL, 4, "r");
    errno = 0;
    CHECK_INT(fileno(m), -1);
    CHECK_INT(errno, EBADF);
    fclose(m);
}

static void test_explicit_lock(void)
{
    CHECK_INT(ftrylockfile(stdout), 0);
    CHECK_INT(ftrylockfile(stdout), 0);
    flockfile(stdout);
    funlockfile(stdout);
    funlockfile(stdout);
    CHECK_INT(putc_unlocked('.', stdout), '.');
    funlockfile(stdout);
    CHECK_INT(ftrylockfile(stdout), 0);
    funlockfile(stdout);
    CHECK_INT(putchar('\n'), '\n');
    CHECK_INT(fflush(stdout), 0);
}

static void check_write_failure(FILE *f, int expected_errno, const char *what)
{
    check_put(what);
    check_put("\n");
    /* Buffered bytes are accepted; the failure shows at the flush. */
    CHECK_INT(fputs("data", f), 0);
    CHECK_UINT(__fpending(f), 4);
    errno = 0;
    CHECK_INT(fflush(f), EOF);
    CHECK_INT(errno, expected_errno);
    CHECK(ferror(f));
    CHECK_UINT(__fpending(f), 0); /* the unwritten buffer is dropped */
    /* A block larger than the buffer fails at once. */
    static char block[3000];
    errno = 0;
    CHECK_UINT(fwrite(block, 1, sizeof block, f), 0);
    CHECK_INT(errno, expected_errno);
    /* An unbuffered stream fails byte by byte. */
    setvbuf(f, NULL, _IONBF, 0);
    errno = 0;
    CHECK_INT(fputc('x', f), EOF);
    CHECK_INT(errno, expected_errno);
    CHECK_INT(fclose(f), 0);
}

static void test_write_failures(void)
{
    FILE *f = fopen("/dev/full", "w");
    if (!f)
        SKIP("no /dev/full");
    check_write_failure(f, ENOSPC, "/dev/full");

    make_file("");
    f = fdopen(open(path, O_RDONLY), "w");
    check_write_failure(f, EBADF, "read-only descriptor");

    /* SIGPIPE ignored (the kernel's sigaction record, installed raw). */
    struct { void (*h)(int); unsigned long flags; void (*r)(void); unsigned long mask[2]; }
        sa = {(void (*)(int))1 /* SIG_IGN */, 0, 0, {0, 0}};
    CHECK_INT(syscall(SYS_rt_sigaction, 13, &sa, 0, 8), 0);
    int p[2];
    CHECK_INT(raw_pipe(p), 0);
    close(p[0]);
    check_write_failure(fdopen(p[1], "w"), EPIPE, "closed pipe");
}

int main(void)
{
    test_setvbuf();
    test_unget_reserve();
    test_flush_input();
    test_seek();
    test_append_tell();
    test_line_buffered_fwrite();
    test_flags_and_direction();
    test_explicit_lock();
    test_write_failures();
    CHECK_INT(fflush(NULL), 0);
    raw_unlink(path);
    return check_done();
}
