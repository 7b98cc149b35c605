/* Random names for named semaphores, made of slashes, dots and letters
 * around the length limit, against a model of the rule: leading slashes
 * are dropped; what is left must be one non-empty component, not "." or
 * "..", of at most 255 bytes.  sem_unlink judges each name without
 * creating anything; no such file exists, so a good name gives ENOENT. */
#include "check.h"
#include <errno.h>
#include <semaphore.h>
#include <string.h>

static unsigned long seed = 12345;
static unsigned next(void)
{
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return (unsigned)(seed >> 33);
}

static int model(const char *name)
{
    size_t n;
    while (*name == '/')
        name++;
    n = strlen(name);
    if (memchr(name, '/', n) && (size_t)((const char *)memchr(name, '/', n) - name) <= 255)
        return EINVAL;
    if (n > 255)
        return ENAMETOOLONG;
    if (n == 0 || !strcmp(name, ".") || !strcmp(name, ".."))
        return EINVAL;
    return ENOENT;
}

int main(void)
{
    static const char alphabet[] = "//..vq";
    char name[300];
    int i, j;
    for (i = 0; i < 20000; i++) {
        /* Mostly short names, some near the limit. */
        int len = next() % 4 ? (int)(next() % 8) : 250 + (int)(next() % 12);
        int kind = next() % 3;
        for (j = 0; j < len; j++) {
            /* kind 0: any mix; 1: slashes then letters; 2: letters, one dot run */
            char c = alphabet[next() % 6];
            if (kind == 1)
                c = j < len / 4 ? '/' : 'v';
            else if (kind == 2)
                c = next() % 5 ? 'q' : '.';
            name[j] = c;
        }
        name[len] = 0;
        CASE_AT(i);
        errno = 0;
        int r = sem_unlink(name);
        CHECK_INT(r, -1);
        CHECK_INT(errno, model(name));
        if (check_failures) {
            check_put("name: \"");
            check_put(name);
            check_put("\"\n");
            break;
        }
    }
    return check_done();
}
