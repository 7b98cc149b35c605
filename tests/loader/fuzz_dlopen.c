/* dlopen of corrupt copies of a library: fuzz_library.py corrupts its
 * headers, dynamic section and tables and runs this program against each
 * copy.  dlopen must refuse a copy with a message and leave the module
 * list as it was, or open it; it must never crash.  What goes wrong after
 * "opened" is the corrupt library's own doing.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/fuzzed.c:libfuzzed.so:-nostartfiles -Wl,--hash-style=both
 * vela-test: driver=fuzz_library.py
 */
#include <dlfcn.h>
#include <link.h>
#include <string.h>
#include <unistd.h>

static int count(struct dl_phdr_info *info, size_t size, void *arg)
{
    (void)info, (void)size;
    ++*(int *)arg;
    return 0;
}

static void say(const char *s) { (void)!write(1, s, strlen(s)); }

int main(void)
{
    say("main\n");
    int before = 0, after = 0;
    dl_iterate_phdr(count, &before);
    void *h = dlopen("libfuzzed.so", RTLD_NOW);
    if (h) {
        say("opened\n");
        int (*value)(void) = (int (*)(void))dlsym(h, "fz_value");
        char c[2] = {value ? (char)('0' + value()) : '?', '\n'};
        (void)!write(1, c, 2);
        return 0;
    }
    const char *e = dlerror();
    if (!e)
        return 1;
    say("refused: ");
    say(e);
    say("\n");
    dl_iterate_phdr(count, &after);
    return after != before || dlopen("libfuzzed.so", RTLD_NOLOAD) ? 1 : 0;
}
