/* Opening streams: fopen's mode letters, fdopen, freopen, the memory
 * streams, fopencookie, temporary files and names (popen is in popen.c). */
#include "check.h"
#include "fixtures/fcntl_fallback.h"
#include <errno.h>
#include <stdio.h>
#include <stdio_ext.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

/* Opens streams of each kind and checks what the open call promised: descriptor flags, starting
   position, buffer contents and errno on failure. The file-based tests share this one path. They
   set its contents and read them back mostly through plain descriptors, so that a fault in the
   streams cannot hide itself. The memory and cookie tests use buffers and callbacks instead. The
   file is removed at the end of main. */
static const char *path = "vela-creation.tmp";

static void put_file(const char *text)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    CHECK_INT(write(fd, text, strlen(text)), (long long)strlen(text));
    close(fd);
}

/* Returns a static buffer that the next call overwrites. It holds at most 255 bytes, and a failed
   read gives an empty string. Stream output must be flushed or closed first to be seen here. */
static const char *file_text(void)
{
    static char b[256];
    int fd = open(path, O_RDONLY);
    long n = read(fd, b, sizeof b - 1);
    close(fd);
    b[n < 0 ? 0 : n] = 0;
    return b;
}

static void test_fopen_modes(void)
{
    errno = 0;
    CHECK(fopen(path, "z") == NULL);
    CHECK_INT(errno, EINVAL);
    put_file("abc");
    /* The letters combine: b changes nothing checked here, + gives read and write access, and e
       sets close-on-exec. */
    FILE *f = fopen(path, "rb+e");
    CHECK(f != NULL);
    CHECK_INT(raw_fcntl(fileno(f), F_GETFL) & 3, O_RDWR);
    CHECK_INT(raw_fcntl(fileno(f), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    CHECK_INT(getc(f), 'a');
    /* C requires a positioning call between reading and writing on an update stream. Moving by 0
       keeps the position at 1, so B replaces the b. */
    CHECK_INT(fseek(f, 0, SEEK_CUR), 0);
    CHECK_INT(putc('B', f), 'B');
    CHECK_INT(fclose(f), 0);
    CHECK_STR(file_text(), "aBc");
    f = fopen(path, "r");
    CHECK_INT(raw_fcntl(fileno(f), F_GETFD) & FD_CLOEXEC, 0);
    CHECK_INT(__flbf(f), 0); /* a regular file is fully buffered */
    fclose(f);
    errno = 0;
    CHECK(fopen(path, "wx") == NULL);
    CHECK_INT(errno, EEXIST);
    errno = 0;
    CHECK(fopen("/nonexistent/x", "r") == NULL);
    CHECK_INT(errno, ENOENT);
    f = fopen(path, "w");
    /* Truncation happens at the open, before anything is written or closed. */
    CHECK_STR(file_text(), "");
    fclose(f);
}

static void test_fdopen_append(void)
{
    put_file("12");
    /* Opened without O_APPEND and at offset 0, so "34" would overwrite "12" if fdopen did not add
       the flag. */
    int fd = open(path, O_WRONLY);
    CHECK_INT(raw_fcntl(fd, F_GETFL) & O_APPEND, 0);
    FILE *f = fdopen(fd, "a");
    CHECK_INT(raw_fcntl(fd, F_GETFL) & O_APPEND, O_APPEND);
    CHECK_INT(fputs("34", f), 0);
    CHECK_INT(fclose(f), 0);
    CHECK_STR(file_text(), "1234");
    errno = 0;
    CHECK(fdopen(0, "q") == NULL);
    CHECK_INT(errno, EINVAL);
}

static void test_freopen(void)
{
    put_file("one\n");
    FILE *f = fopen(path, "r+");
    char b[16];
    CHECK(fgets(b, sizeof b, f) != NULL);
    /* No path: only the descriptor's status flags change. */
    CHECK(freopen(NULL, "a", f) == f);
    CHECK_INT(raw_fcntl(fileno(f), F_GETFL) & O_APPEND, O_APPEND);
    CHECK_UINT(__fbufsize(f), 1024);
    CHECK_INT(fputs("two\n", f), 0);
    CHECK_INT(fclose(f), 0);
    CHECK_STR(file_text(), "one\ntwo\n");

    /* Standard output keeps descriptor 1. */
    CHECK(freopen(path, "w", stdout) == stdout);
    CHECK_INT(fileno(stdout), 1);
    CHECK_INT(fputs("via stdout\n", stdout), 0);
    /* file_text reads through another descriptor, so the buffered line has to reach the file
       first. */
    CHECK_INT(fflush(stdout), 0);
    CHECK_STR(file_text(), "via stdout\n");

    /* A failure closes the stream. */
    f = fopen(path, "r");
    /* The failed freopen has already closed f, so there is no fclose after this. */
    errno = 0;
    CHECK(freopen("/nonexistent/x", "r", f) == NULL);
    CHECK_INT(errno, ENOENT);
}

static void test_fmemopen(void)
{
    char buf[8];
    /* The expected contents cover all 8 bytes of buf although the stream gets 5; the X bytes prove
       that nothing is written past its size. */
    static const struct {
        const char *mode;
        const char *expect;
        size_t len;
    } cases[] = {
        /* Write-only: the last byte gives way to the terminator. */
        {"w", "abcd\0XXX", 5},
        /* Readable: all five bytes, no terminator. */
        {"w+", "abcdeXXX", 5},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        CASE_AT(i);
        memset(buf, 'X', sizeof buf);
        FILE *f = fmemopen(buf, 5, cases[i].mode);
        /* All six bytes are accepted because they only enter the stream's buffer; the lack of room
           shows at the flush. */
        CHECK_UINT(fwrite("abcdef", 1, 6, f), 6);
        errno = 0;
        /* The sixth byte has no room: a failure, not a silent loss. */
        CHECK_INT(fflush(f), EOF);
        CHECK_INT(errno, ENOSPC);
        CHECK_MEM(buf, cases[i].expect, 8);
        clearerr(f);
        /* The end is at 5 in both modes, even where the fifth byte was replaced by the terminator. */
        CHECK_INT(fseek(f, 0, SEEK_END), 0);
        CHECK_INT(ftell(f), (long long)cases[i].len);
        fclose(f);
    }
    CASE_AT(-1);

    char text[10] = "hi";
    FILE *f = fmemopen(text, sizeof text, "a");
    /* Append mode starts at the first null byte, here after "hi", not at the end of the array. */
    CHECK_INT(ftell(f), 2);
    CHECK_INT(fputs("!!", f), 0);
    CHECK_INT(fclose(f), 0);
    CHECK_STR(text, "hi!!");

    /* The size of 4 leaves the terminator outside the stream, so the read ends by size alone. */
    f = fmemopen(text, 4, "r");
    char b[8] = {0};
    CHECK_UINT(fread(b, 1, 8, f), 4);
    CHECK_MEM(b, "hi!!", 4);
    CHECK(feof(f));
    errno = 0;
    /* Position 4 is the end of this stream; 5 lies beyond it and is refused. */
    CHECK_INT(fseek(f, 5, SEEK_SET), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(fseek(f, -1, SEEK_END), 0);
    CHECK_INT(getc(f), '!');
    fclose(f);

    /* Without a buffer the stream owns zeroed memory of the size. */
    f = fmemopen(NULL, 16, "w+");
    CHECK_INT(fputs("inner", f), 0);
    rewind(f);
    CHECK(fgets(b, sizeof b, f) && !strcmp(b, "inner"));
    fclose(f);
    errno = 0;
    CHECK(fmemopen(text, 4, "x") == NULL);
    CHECK_INT(errno, EINVAL);
}

static void test_open_memstream(void)
{
    char *p = NULL;
    /* A nonzero start value shows that the open itself sets the size to 0. */
    size_t n = 99;
    FILE *f = open_memstream(&p, &n);
    CHECK(p != NULL && n == 0 && *p == 0);
    CHECK_UINT(fwrite("hello", 1, 5, f), 5);
    CHECK_INT(fflush(f), 0);
    CHECK_UINT(n, 5);
    CHECK_STR(p, "hello");
    CHECK_INT(fseek(f, 0, SEEK_SET), 0);
    CHECK_INT(fputc('J', f), 'J');
    CHECK_INT(fflush(f), 0);
    /* The reported size is the smaller of the position and the length. After rewriting one byte it
       is 1, while the old "ello" and its terminator stay in memory. */
    CHECK_UINT(n, 1);
    CHECK_MEM(p, "Jello", 6);
    /* Past the end: the gap reads as zeros. */
    CHECK_INT(fseek(f, 8, SEEK_SET), 0);
    CHECK_INT(fputc('z', f), 'z');
    CHECK_INT(fflush(f), 0);
    CHECK_UINT(n, 9);
    /* The tenth byte compared is the terminator after z, which the size of 9 leaves out. */
    CHECK_MEM(p, "Jello\0\0\0z", 10);
    /* Large enough to make the memory grow, which may move it; p is therefore read again only
       after fclose has updated it. */
    static char big[5000];
    memset(big, 'q', sizeof big);
    CHECK_UINT(fwrite(big, 1, sizeof big, f), sizeof big);
    CHECK_INT(fclose(f), 0);
    CHECK_UINT(n, 9 + sizeof big);
    CHECK_INT(p[n], 0);
    CHECK_INT(p[n - 1], 'q');
    /* The memory outlives the stream and belongs to the caller. */
    free(p);
}

struct source {
    const char *text;
    size_t at;
};

/* Hands out at most what is left and moves the cursor on, so at stays within the text. Once the
   text is used up it returns 0, which the stream takes as end of file. */
static ssize_t source_read(void *c, char *buf, size_t n)
{
    struct source *s = c;
    size_t left = strlen(s->text) - s->at;
    if (n > left)
        n = left;
    memcpy(buf, s->text + s->at, n);
    s->at += n;
    return (ssize_t)n;
}

/* Counts calls of the close callback, to show that fclose makes exactly one. */
static int closed;
static int source_close(void *c)
{
    (void)c;
    closed++;
    return 0;
}

static void test_fopencookie(void)
{
    cookie_io_functions_t none = {0};
    FILE *f = fopencookie(NULL, "w+", none);
    /* No write function: output is accepted and discarded. */
    CHECK_INT(fputs("gone", f), 0);
    CHECK_INT(fflush(f), 0);
    /* Without a seek function the stream cannot be positioned. */
    errno = 0;
    CHECK_INT(fseek(f, 0, SEEK_SET), -1);
    CHECK_INT(errno, ENOTSUP);
    /* No read function: an error. */
    CHECK_INT(getc(f), EOF);
    CHECK(ferror(f));
    CHECK_INT(fclose(f), 0);

    struct source s = {"first line\nsecond\n", 0};
    /* The callbacks come in the order read, write, seek, close. */
    cookie_io_functions_t io = {source_read, NULL, NULL, source_close};
    f = fopencookie(&s, "r", io);
    char b[32];
    CHECK(fgets(b, sizeof b, f) && !strcmp(b, "first line\n"));
    CHECK(fgets(b, sizeof b, f) && !strcmp(b, "second\n"));
    CHECK(fgets(b, sizeof b, f) == NULL);
    CHECK(feof(f));
    CHECK_INT(fclose(f), 0);
    CHECK_INT(closed, 1);
    errno = 0;
    CHECK(fopencookie(NULL, "+", io) == NULL);
    CHECK_INT(errno, EINVAL);
}

/* Accepts A to P and a to p, the 32 letters expected in generated names. */
static int letters_ok(const char *s, size_t n)
{
    for (size_t i = 0; i < n; i++)
        if (!((s[i] >= 'A' && s[i] <= 'P') || (s[i] >= 'a' && s[i] <= 'p')))
            return 0;
    return 1;
}

static void test_temporaries(void)
{
    char *name = tmpnam(NULL);
    CHECK(name != NULL);
    /* 12 characters of "/tmp/tmpnam_" and 6 generated letters. */
    CHECK_INT(strlen(name), 18);
    CHECK(!memcmp(name, "/tmp/tmpnam_", 12) && letters_ok(name + 12, 6));
    char own[L_tmpnam];
    CHECK(tmpnam(own) == own);
    char *t = tempnam("/tmp", "ab");
    /* "/tmp/ab_" is 8 characters, and 6 letters make 14. Unlike tmpnam's result, this string is
       allocated and must be freed. */
    CHECK(t && strlen(t) == 14 && !memcmp(t, "/tmp/ab_", 8) && letters_ok(t + 8, 6));
    free(t);
    t = tempnam(NULL, NULL);
    CHECK(t && !memcmp(t, "/tmp/temp_", 10));
    free(t);
    static char longdir[4100];
    /* 4090 characters plus a slash, "p_" and 6 letters make 4099, over the 4096-byte path limit.
       The static array supplies the terminator. */
    memset(longdir, 'd', 4090);
    errno = 0;
    CHECK(tempnam(longdir, "p") == NULL);
    CHECK_INT(errno, ENAMETOOLONG);

    FILE *f = tmpfile();
    CHECK(f != NULL);
    CHECK_INT(fputs("scratch", f), 0);
    /* Rewinding writes out the buffered text and lets the same stream switch to reading. */
    rewind(f);
    char b[16];
    CHECK(fgets(b, sizeof b, f) && !strcmp(b, "scratch"));
    CHECK_INT(fclose(f), 0);
}

int main(void)
{
    test_fopen_modes();
    test_fdopen_append();
    test_fmemopen();
    test_open_memstream();
    test_fopencookie();
    test_temporaries();
    test_freopen(); /* last: it takes standard output */
    raw_unlink(path);
    return check_done();
}
