/* Linking a program with a graph of libraries: a diamond (the program needs
 * a and b, both need d, d needs base), constructors in dependency order and
 * destructors in reverse, a program function overriding a library's for
 * the library's own calls, GNU-only and System-V-only hash tables, a hidden
 * symbol version, copy relocations of initialised and relocated data, weak
 * references left at 0, and the large-file name fallback.  The program is
 * position-dependent so that its data references become copy relocations.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/base.c:libbase.so
 * vela-test: build-lib=fixtures/d.c:libd.so:-lbase
 * vela-test: build-lib=fixtures/a.c:liba.so:-ld -Wl,--hash-style=gnu
 * vela-test: build-lib=fixtures/b.c:libb.so:-ld -Wl,--hash-style=sysv
 * vela-test: build-lib=fixtures/versioned.c:libversioned.so:-Wl,--version-script=fixtures/versioned.map
 * vela-test: cflags=-no-pie -fno-pie
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -Wl,--allow-shlib-undefined -la -lb -lbase -lversioned
 * vela-test: expect-stdout=linking.out
 */
#include "check.h"

extern char ctor_log[16];
void log_ctor(char);
void log_dtor(char);
int call_who(void);
int a_value(void), b_value(void);
int gnu_only_1(void), gnu_only_2(void), gnu_only_3(void);
int sysv_only_1(void), sysv_only_2(void), sysv_only_3(void);
int vsym(void);
extern int shared_counter;
int *counter_addr(void);
extern const char *greeting_ptr;
const char *greeting_addr(void);
int weak_refs_are_null(void);
int try_open64(const char *);

int who(void) { return 2; }

__attribute__((constructor)) static void init(void) { log_ctor('p'); }
__attribute__((destructor)) static void fini(void) { log_dtor('p'); }

int main(void)
{
    CHECK_STR(ctor_log, "xdabp");
    CHECK_INT(call_who(), 2);
    CHECK_INT(a_value(), 14);
    CHECK_INT(b_value(), 24);
    CHECK_INT(gnu_only_1() + gnu_only_2() + gnu_only_3(), 306);
    CHECK_INT(sysv_only_1() + sysv_only_2() + sysv_only_3(), 606);
    CHECK_INT(vsym(), 2);
    CHECK_INT(shared_counter, 41);
    CHECK_PTR(counter_addr(), &shared_counter);
    shared_counter++;
    CHECK_INT(*counter_addr(), 42);
    CHECK_PTR(greeting_ptr, greeting_addr());
    CHECK_STR(greeting_ptr, "hello");
    CHECK(weak_refs_are_null());
    int fd = try_open64(".");
    CHECK(fd >= 0);
    if (fd >= 0)
        close(fd);
    return check_done();
}
