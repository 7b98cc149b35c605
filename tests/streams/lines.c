/* Line, character and block functions: fgets limits, getline growth,
 * getdelim, fgetln, gets, ungetc, fread of large blocks, getw/putw, perror,
 * remove and rename. */
// vela-test: stdin=lines.input
// vela-test: cflags=-Wno-deprecated-declarations
#include "check.h"
#include "fixtures/fcntl_fallback.h"
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char *path = "vela-lines.tmp";

static FILE *file_with(const char *text, size_t n)
{
    FILE *f = fopen(path, "w+");
    CHECK_UINT(fwrite(text, 1, n, f), n);
    rewind(f);
    return f;
}

static void test_fgets(void)
{
    FILE *f = file_with("ab\ncd", 5);
    char s[8] = "zzzzzzz";
    CHECK(fgets(s, 1, f) == s);
    CHECK_STR(s, "");
    CHECK_INT(ftell(f), 0);
    CHECK(fgets(s, 0, f) == NULL);
    CHECK(fgets(s, sizeof s, f) == s);
    CHECK_STR(s, "ab\n");
    /* A final line without newline; then end of file. */
    CHECK(fgets(s, sizeof s, f) == s);
    CHECK_STR(s, "cd");
    CHECK(fgets(s, sizeof s, f) == NULL);
    CHECK(feof(f));
    rewind(f);
    /* The limit cuts the line; the rest follows. */
    CHECK(fgets(s, 3, f) == s);
    CHECK_STR(s, "ab");
    CHECK(fgets(s, 3, f) == s);
    CHECK_STR(s, "\n");
    fclose(f);
    /* A read error is not end of file. */
    f = fopen(path, "w");
    CHECK(fgets(s, sizeof s, f) == NULL);
    CHECK(ferror(f) && !feof(f));
    fclose(f);
}

static void test_getline_growth(void)
{
    FILE *f = file_with("hello\nworld", 11);
    char *line = NULL;
    size_t n = 0;
    /* With the newline in the buffer the size is exactly needed + 2. */
    CHECK_INT(getline(&line, &n, f), 6);
    CHECK_STR(line, "hello\n");
    CHECK_UINT(n, 8);
    CHECK_INT(getline(&line, &n, f), 5);
    CHECK_STR(line, "world");
    CHECK_INT(getline(&line, &n, f), -1);
    fclose(f);
    free(line);

    /* No newline in the buffer: 1.5 times (needed + 2). */
    static char big[3000];
    memset(big, 'x', sizeof big);
    f = file_with(big, sizeof big);
    line = NULL;
    n = 0;
    CHECK_INT(getline(&line, &n, f), 3000);
    CHECK(n >= 3001);
    CHECK_UINT(strlen(line), 3000);
    CHECK_INT(getline(&line, &n, f), -1);
    fclose(f);
    free(line);

    f = file_with("a:b::c", 6);
    line = NULL;
    n = 0;
    static const char *parts[] = {"a:", "b:", ":", "c"};
    for (int i = 0; i < 4; i++) {
        CASE_AT(i);
        CHECK_INT(getdelim(&line, &n, ':', f), (long long)strlen(parts[i]));
        CHECK_STR(line, parts[i]);
    }
    CASE_AT(-1);
    CHECK_INT(getdelim(&line, &n, ':', f), -1);
    errno = 0;
    CHECK_INT(getdelim(NULL, &n, ':', f), -1);
    CHECK_INT(errno, EINVAL);
    CHECK(ferror(f));
    fclose(f);
    free(line);
}

/* The growth sequence of a long line, computed from the rule: the first
 * step with nothing buffered, then each refill of 1024 bytes. */
static void test_getline_sizes(void)
{
    static char big[2000];
    memset(big, 'y', sizeof big);
    big[sizeof big - 1] = '\n';
    FILE *f = file_with(big, sizeof big);
    char *line = NULL;
    size_t n = 0;
    CHECK_INT(getline(&line, &n, f), 2000);
    /* steps: m = 0+0+2 -> 3; first byte by refill; then 1023 buffered, no
     * newline: m = 1024 + 2 = 1026 -> 1539; refill of 976 with the newline:
     * m = 2000 + 2 = 2002 exactly. */
    CHECK_UINT(n, 2002);
    fclose(f);
    free(line);
}

static void test_fgetln(void)
{
    FILE *f = file_with("one\ntwo", 7);
    size_t len;
    char *l = fgetln(f, &len);
    CHECK(l && len == 4 && !memcmp(l, "one\n", 4));
    l = fgetln(f, &len);
    CHECK(l && len == 3 && !memcmp(l, "two", 3));
    CHECK(fgetln(f, &len) == NULL);
    fclose(f);
}

static void test_gets(void)
{
    char s[32];
    CHECK(gets(s) == s);
    CHECK_STR(s, "first line");
    CHECK_INT(getchar(), 's');
    CHECK_INT(ungetc('S', stdin), 'S');
    CHECK(gets(s) == s);
    CHECK_STR(s, "Second");
    CHECK(gets(s) == NULL);
    CHECK(feof(stdin));
}

static void test_blocks(void)
{
    static unsigned char data[10000], back[10000];
    for (unsigned i = 0; i < sizeof data; i++)
        data[i] = (unsigned char)(i * 7 + 3);
    FILE *f = file_with((const char *)data, sizeof data);
    CHECK_INT(getc(f), data[0]);
    CHECK_UINT(fread(back + 1, 1, 5000, f), 5000);
    CHECK_UINT(fread(back + 5001, 4, 1000, f), 1000);
    CHECK_UINT(fread(back + 9001, 100, 10, f), 9); /* 999 bytes left */
    back[0] = data[0];
    CHECK_MEM(back, data, 10000);
    CHECK(feof(f));
    CHECK_UINT(fread(back, 0, 10, f), 0);
    fclose(f);

    f = fopen(path, "w+");
    CHECK_INT(putw(0x12345678, f), 0);
    CHECK_INT(putw(-2, f), 0);
    rewind(f);
    CHECK_INT(getw(f), 0x12345678);
    CHECK_INT(getw(f), -2);
    CHECK_INT(getw(f), EOF);
    fclose(f);
}

static void test_perror(void)
{
    int saved = dup(2);
    FILE *f = fopen(path, "w+");
    dup2(fileno(f), 2);
    errno = ENOENT;
    perror("x");
    errno = EACCES;
    perror("");
    errno = EINVAL;
    perror(NULL);
    dup2(saved, 2);
    close(saved);
    rewind(f);
    char b[128] = {0};
    fread(b, 1, sizeof b - 1, f);
    CHECK_STR(b, "x: No such file or directory\nPermission denied\nInvalid argument\n");
    fclose(f);
}

static void test_files(void)
{
    const char *dir = "vela-lines.dir";
    CHECK_INT(raw_mkdir(dir), 0);
    CHECK_INT(remove(dir), 0);
    errno = 0;
    CHECK_INT(remove(dir), -1);
    CHECK_INT(errno, ENOENT);
    fclose(fopen(path, "w"));
    const char *other = "vela-lines.renamed";
    CHECK_INT(rename(path, other), 0);
    CHECK(fopen(path, "r") == NULL);
    CHECK_INT(remove(other), 0);
}

int main(void)
{
    test_fgets();
    test_getline_growth();
    test_getline_sizes();
    test_fgetln();
    test_gets();
    test_blocks();
    test_perror();
    test_files();
    return check_done();
}
