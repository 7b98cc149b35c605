/* The message table: a text for every number the library knows, and one
 * fallback for every other number, however far out of range. */
#include "check.h"
#include <errno.h>
#include <string.h>

static const struct { int e; const char *text; } cases[] = {
    {0, "No error information"},
    {41, "No error information"},      /* a gap in the numbering */
    {58, "No error information"},      /* EDEADLOCK has no text of its own */
    {132, "No error information"},     /* past the table */
    {-1, "No error information"},
    {0x7fffffff, "No error information"},
    {EPERM, "Operation not permitted"},
    {ENOMEM, "Out of memory"},
    {EOPNOTSUPP, "Not supported"},
    {ENOTSUP, "Not supported"},
    {EDEADLK, "Resource deadlock would occur"},
    {EAFNOSUPPORT, "Address family not supported by protocol"},
    {ENOTRECOVERABLE, "State not recoverable"},
    {ELOOP, "Symbolic link loop"},
    {EILSEQ, "Illegal byte sequence"},
};

int main(void)
{
    unsigned i;
    for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        CASE_AT(i);
        CHECK_STR(strerror(cases[i].e), cases[i].text);
    }
    CASE_AT(-1);
    /* Every number gets a non-empty text, and the same pointer each time. */
    for (i = 0; i < 200; i++) {
        const char *s = strerror((int)i);
        CHECK(s && *s);
        CHECK_PTR(strerror((int)i), s);
    }
    CHECK_INT(EDEADLOCK, 58);
    CHECK_INT(EDEADLK, 35);
    return check_done();
}
