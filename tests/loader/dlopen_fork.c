/* fork while another thread is inside dlopen, dlsym and dl_iterate_phdr:
 * fork takes the loader lock and the constructor lock first, so a child
 * never inherits them held by a thread it does not have, and its own
 * dlopen works.  (A deadlock fails by the time limit.)
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_victim.c:libdl_victim.so
 * vela-test: build-lib=fixtures/dl_layered.c:libdl_layered.so
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -lpthread
 * vela-test: kernel-only=qemu-user hangs forking a guest whose threads are busy
 * vela-test: timeout=60
 */
#include "check.h"
#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

static volatile int stop;

static int nothing(struct dl_phdr_info *info, size_t size, void *arg)
{
    (void)info, (void)size, (void)arg;
    return 0;
}

static void *busy(void *arg)
{
    (void)arg;
    while (!stop) {
        dlopen("libdl_layered.so", RTLD_NOW);
        dlsym(RTLD_DEFAULT, "not_defined_anywhere");
        dl_iterate_phdr(nothing, NULL);
    }
    return NULL;
}

int main(void)
{
    pthread_t t;
    CHECK_INT(pthread_create(&t, NULL, busy, NULL), 0);
    for (int i = 0; i < 20; i++) {
        CASE_AT(i);
        pid_t pid = fork();
        if (!pid) {
            void *h = dlopen("libdl_victim.so", RTLD_NOW);
            int (*victim)(void) = h ? (int (*)(void))dlsym(h, "victim") : NULL;
            _exit(victim && victim() == 3 ? 0 : 1);
        }
        CHECK(pid > 0);
        int status = -1;
        CHECK_INT(waitpid(pid, &status, 0), pid);
        CHECK_INT(status, 0);
    }
    stop = 1;
    pthread_join(t, NULL);
    return check_done();
}
