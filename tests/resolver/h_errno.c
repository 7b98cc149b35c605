// h_errno belongs to each thread (the initial thread's is the exported
// object), and herror writes "s: text" with the current one.
// vela-test: prefix=lookup_prefix
// vela-test: cflags=-fno-builtin
#include <netdb.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include "../lib/check.h"

static void *lookup_in_thread(void *arg)
{
    (void)arg;
    h_errno = 0;
    // Not in the hosts file, and no name server is asked (time-out 0).
    struct hostent *h = gethostbyname("absent.example");
    return (void *)(long)(h == NULL ? h_errno : -1);
}

int main(void)
{
    h_errno = NO_DATA;
    pthread_t t;
    void *r;
    CHECK_INT(pthread_create(&t, NULL, lookup_in_thread, NULL), 0);
    CHECK_INT(pthread_join(t, &r), 0);
    CHECK_INT((long)r, TRY_AGAIN);
    CHECK_INT(h_errno, NO_DATA);
    CHECK(gethostbyname("one") != NULL);

    int p[2];
    CHECK_INT(pipe(p), 0);
    int saved = dup(2);
    dup2(p[1], 2);
    h_errno = HOST_NOT_FOUND;
    herror("lookup");
    h_errno = 99;
    herror(NULL);
    fflush(stderr);
    dup2(saved, 2);
    close(p[1]);
    char buf[128] = {0};
    CHECK(read(p[0], buf, sizeof buf - 1) > 0);
    CHECK_STR(buf, "lookup: Host not found\nUnknown error\n");
    return check_done();
}
