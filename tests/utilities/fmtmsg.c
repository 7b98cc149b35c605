/* fmtmsg to standard error (caught in a pipe): the line's layout with and
 * without each component, the severities, MSGVERB's selection with an
 * unknown word selecting all, and the result bits when a destination
 * cannot be written (the console part of that needs an unprivileged
 * user, so it runs only where the test is not root).
 * vela-test: kernel-user=1000
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <fcntl.h>
#include <fmtmsg.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Runs fmtmsg with standard error on a pipe; returns what it wrote. */
static const char *caught(int *result, long cls, const char *label, int sev, const char *text,
                          const char *action, const char *tag)
{
    static char buf[512];
    int p[2], saved = dup(2);
    CHECK_INT(pipe(p), 0);
    dup2(p[1], 2);
    close(p[1]);
    *result = fmtmsg(cls, label, sev, text, action, tag);
    dup2(saved, 2);
    close(saved);
    ssize_t n = read(p[0], buf, sizeof buf - 1);
    close(p[0]);
    buf[n > 0 ? n : 0] = 0;
    return buf;
}

static const struct {
    const char *msgverb; /* NULL: unset */
    const char *label;
    int severity;
    const char *text, *action, *tag, *want;
} cases[] = {
    {NULL, "UX:cat", MM_ERROR, "invalid syntax", "refer to manual", "UX:cat:001",
     "UX:cat: ERROR: invalid syntax\nTO FIX: refer to manual UX:cat:001\n"},
    {NULL, "L", MM_HALT, "t", NULL, NULL, "L: HALT: t\n"},
    {NULL, "L", MM_WARNING, "t", NULL, "tag", "L: WARNING: ttag\n"},
    {NULL, NULL, MM_INFO, "just text", NULL, NULL, "INFO: just text\n"},
    {NULL, "L", 9, "t", "a", NULL, "L: t\nTO FIX: a \n"},
    {NULL, "L", MM_NOSEV, "t", NULL, NULL, "L: t\n"},
    {"", "L", MM_ERROR, "t", "a", "g", "L: ERROR: t\nTO FIX: a g\n"},
    {"text", "L", MM_ERROR, "t", "a", "g", "t\n"},
    {"label:action", "L", MM_ERROR, "t", "a", "g", "L: \nTO FIX: a \n"},
    {"severity:tag", "L", MM_ERROR, "t", "a", "g", "ERROR: g\n"},
    {"text:bogus", "L", MM_ERROR, "t", "a", "g", "L: ERROR: t\nTO FIX: a g\n"},
    {"label:text:", "L", MM_ERROR, "t", "a", "g", "L: t\n"},
};

int main(void)
{
    int r;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        CASE_AT(i);
        if (cases[i].msgverb)
            setenv("MSGVERB", cases[i].msgverb, 1);
        else
            unsetenv("MSGVERB");
        CHECK_STR(caught(&r, MM_PRINT | MM_SOFT, cases[i].label, cases[i].severity, cases[i].text,
                         cases[i].action, cases[i].tag),
                  cases[i].want);
        CHECK_INT(r, MM_OK);
    }
    check_case = -1;

    /* Failures: standard error closed, the console unreachable. */
    int saved = dup(2);
    close(2);
    CHECK_INT(fmtmsg(MM_PRINT, "L", MM_INFO, "t", NULL, NULL), MM_NOMSG);
    int unprivileged = geteuid() != 0;
    if (unprivileged) {
        CHECK_INT(fmtmsg(MM_CONSOLE, "L", MM_INFO, "t", NULL, NULL), MM_NOCON);
        CHECK_INT(fmtmsg(MM_CONSOLE | MM_PRINT, "L", MM_INFO, "t", NULL, NULL), MM_NOTOK);
    }
    dup2(saved, 2);
    close(saved);
    return check_done();
}
