/* A script of mixed stream operations on a temporary file, run against
 * vela and the peer: every return value, flag and position is printed,
 * and so is the file's content after each phase. */
// vela-test: diff
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static const char *path = "vela-mixed-ops.tmp";

static void out(const char *s) { fputs(s, stdout); }

static void num(const char *label, long long v)
{
    char b[32], *p = b + sizeof b;
    unsigned long long u = v < 0 ? -(unsigned long long)v : (unsigned long long)v;
    *--p = 0;
    do *--p = (char)('0' + u % 10); while (u /= 10);
    if (v < 0) *--p = '-';
    out(label);
    out("=");
    out(p);
    out(" ");
}

static void state(FILE *f)
{
    num("eof", !!feof(f));
    num("err", !!ferror(f));
    num("pos", ftello(f));
    out("\n");
}

/* The file as its bytes, escaped, read with a fresh stream. */
static void dump(const char *phase)
{
    FILE *f = fopen(path, "rb");
    out(phase);
    out(": [");
    int c;
    while ((c = getc(f)) != EOF) {
        if (c >= 32 && c < 127) {
            putchar(c);
        } else {
            char b[5] = {'\\', (char)('0' + (c >> 6)), (char)('0' + ((c >> 3) & 7)),
                         (char)('0' + (c & 7)), 0};
            out(b);
        }
    }
    out("]\n");
    fclose(f);
}

int main(void)
{
    char buf[64];
    FILE *f = fopen(path, "w+");
    num("fputs", fputs("alpha\nbeta\ngamma", f) >= 0);
    num("fputc", fputc('\n', f));
    num("fwrite", (long long)fwrite("delta\n", 1, 6, f));
    state(f);
    num("fflush", fflush(f));
    dump("written");

    num("fseek", fseek(f, 0, SEEK_SET));
    num("fgets", fgets(buf, sizeof buf, f) != NULL);
    out(buf);
    num("getc", getc(f));
    num("ungetc", ungetc('B', f));
    num("ungetc2", ungetc('>', f));
    state(f);
    num("fread", (long long)fread(buf, 1, 5, f));
    buf[5] = 0;
    out(buf);
    out("\n");
    num("fseek-cur", fseek(f, 2, SEEK_CUR));
    num("getc", getc(f));
    state(f);

    /* Overwrite in the middle, then read on after a seek. */
    num("fseek", fseek(f, 6, SEEK_SET));
    num("fputs", fputs("BETA", f) >= 0);
    state(f);
    num("fseek", fseek(f, 0, SEEK_CUR));
    num("fgets", fgets(buf, sizeof buf, f) != NULL);
    out(buf);
    dump("patched");

    /* Reading to the end: flags, then clearerr, then writing at the end. */
    while (fgets(buf, sizeof buf, f))
        out(buf);
    state(f);
    num("getc-at-eof", getc(f));
    clearerr(f);
    state(f);
    num("fseek-end", fseek(f, 0, SEEK_END));
    num("fwrite", (long long)fwrite("epsilon", 1, 7, f));
    state(f);

    /* A gap past the end reads back as zero bytes. */
    num("fseek-past", fseek(f, 3, SEEK_END));
    num("fputc", fputc('Z', f));
    rewind(f);
    state(f);
    fpos_t p;
    num("fgetpos", fgetpos(f, &p));
    num("getc", getc(f));
    num("fsetpos", fsetpos(f, &p));
    num("getc", getc(f));
    num("fclose", fclose(f));
    dump("extended");

    /* Append mode: writes land at the end wherever the program seeks. */
    f = fopen(path, "a+");
    num("getc", getc(f));
    num("fseek", fseek(f, 1, SEEK_SET));
    num("fputs", fputs("|tail", f) >= 0);
    state(f);
    num("fclose", fclose(f));
    dump("appended");

    /* A small caller buffer, getline and getdelim over it. */
    f = fopen(path, "r");
    static char small[16];
    num("setvbuf", setvbuf(f, small, _IOFBF, sizeof small));
    char *line = NULL;
    size_t n = 0;
    ssize_t l;
    while ((l = getline(&line, &n, f)) > 0) {
        num("getline", l);
        out("\n");
    }
    state(f);
    rewind(f);
    num("getdelim", getdelim(&line, &n, 'a', f));
    out(line);
    out("\n");
    free(line);
    num("fclose", fclose(f));

    /* Truncating reopen and "r+" rewrite. */
    f = fopen(path, "w");
    num("fputs", fputs("0123456789", f) >= 0);
    f = freopen(path, "r+", f);
    num("freopen", f != NULL);
    num("getc", getc(f));
    num("fseek", fseek(f, 0, SEEK_CUR));
    num("fputs", fputs("xy", f) >= 0);
    num("ftell", ftell(f));
    num("fclose", fclose(f));
    dump("rewritten");

    errno = 0;
    f = fopen(path, "rw+x");
    num("fopen-r-ignores-x", f != NULL);
    if (f)
        fclose(f);
    num("remove", remove(path));
    num("remove-again", remove(path));
    num("errno", errno);
    out("\n");
    return 0;
}
