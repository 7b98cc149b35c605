/* A small assertion kit for the library's tests.
 *
 *   CHECK(cond)                 the condition holds
 *   CHECK_INT(seen, expected)   integers (as long long) are equal
 *   CHECK_UINT(seen, expected)  unsigned integers are equal
 *   CHECK_STR(seen, expected)   strings are equal (null allowed)
 *   CHECK_MEM(seen, exp, n)     n bytes are equal
 *   CHECK_PTR(seen, expected)   pointers are equal
 *   SKIP("why")                 the test cannot run here; ends it as skipped
 *   return check_done();        from main: 0 when every check held
 *
 * A failed check prints file, line, the expression, the value seen and the
 * value expected, and the test goes on so that one run shows every
 * failure.  Everything is written with write(2), so the kit works before
 * stdio does and does not disturb stdio buffers under test.  A table of
 * cases is the usual shape: an array of structs and a loop, with CASE_AT
 * naming the case index in failure reports.
 */
#ifndef VELA_TEST_CHECK_H
#define VELA_TEST_CHECK_H

#include <string.h>
#include <unistd.h>

static int check_failures;
static long check_case = -1;

#define CASE_AT(i) (check_case = (long)(i))

static void check_put(const char *s) { (void)!write(2, s, strlen(s)); }

static void check_put_ll(long long v, int is_unsigned)
{
    char b[24], *p = b + sizeof b;
    unsigned long long u = (!is_unsigned && v < 0) ? -(unsigned long long)v : (unsigned long long)v;
    *--p = 0;
    do *--p = (char)('0' + u % 10); while (u /= 10);
    if (!is_unsigned && v < 0) *--p = '-';
    check_put(p);
}

static void check_put_hex(unsigned long long v)
{
    char b[24], *p = b + sizeof b;
    *--p = 0;
    do *--p = "0123456789abcdef"[v & 15]; while (v >>= 4);
    *--p = 'x';
    *--p = '0';
    check_put(p);
}

static void check_where(const char *file, int line, const char *expr)
{
    check_failures++;
    check_put(file);
    check_put(":");
    check_put_ll(line, 0);
    if (check_case >= 0) {
        check_put(": case ");
        check_put_ll(check_case, 0);
    }
    check_put(": check failed: ");
    check_put(expr);
    check_put("\n");
}

static void check_quoted(const char *s)
{
    if (!s) { check_put("(null)"); return; }
    check_put("\"");
    for (; *s; s++) {
        char c[2] = {*s, 0};
        if ((unsigned char)*s < 32 || (unsigned char)*s >= 127) {
            check_put("\\");
            check_put_hex((unsigned char)*s);
        } else {
            check_put(c);
        }
    }
    check_put("\"");
}

#define CHECK(c) do { if (!(c)) check_where(__FILE__, __LINE__, #c); } while (0)

#define CHECK_INT_(s, e, u) do { \
    long long s_ = (long long)(s), e_ = (long long)(e); \
    if (s_ != e_) { \
        check_where(__FILE__, __LINE__, #s " == " #e); \
        check_put("    seen:     "); check_put_ll(s_, u); \
        check_put("\n    expected: "); check_put_ll(e_, u); check_put("\n"); \
    } } while (0)
#define CHECK_INT(s, e) CHECK_INT_(s, e, 0)
#define CHECK_UINT(s, e) CHECK_INT_(s, e, 1)

#define CHECK_PTR(s, e) do { \
    const void *s_ = (const void *)(s), *e_ = (const void *)(e); \
    if (s_ != e_) { \
        check_where(__FILE__, __LINE__, #s " == " #e); \
        check_put("    seen:     "); check_put_hex((unsigned long)s_); \
        check_put("\n    expected: "); check_put_hex((unsigned long)e_); check_put("\n"); \
    } } while (0)

#define CHECK_STR(s, e) do { \
    const char *s_ = (s), *e_ = (e); \
    if (!(s_ == e_ || (s_ && e_ && !strcmp(s_, e_)))) { \
        check_where(__FILE__, __LINE__, #s " == " #e); \
        check_put("    seen:     "); check_quoted(s_); \
        check_put("\n    expected: "); check_quoted(e_); check_put("\n"); \
    } } while (0)

#define CHECK_MEM(s, e, n) do { \
    const unsigned char *s_ = (const unsigned char *)(s), *e_ = (const unsigned char *)(e); \
    unsigned long n_ = (n), i_; \
    for (i_ = 0; i_ < n_ && s_[i_] == e_[i_]; i_++) {} \
    if (i_ < n_) { \
        check_where(__FILE__, __LINE__, #s " == " #e); \
        check_put("    first difference at byte "); check_put_ll((long long)i_, 0); \
        check_put(": seen "); check_put_hex(s_[i_]); \
        check_put(", expected "); check_put_hex(e_[i_]); check_put("\n"); \
    } } while (0)

#define SKIP(why) do { check_put("SKIP: "); check_put(why); check_put("\n"); _exit(77); } while (0)

static int check_done(void) { return check_failures ? 1 : 0; }

#endif
