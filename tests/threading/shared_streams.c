/* Once a second thread exists the library's shared state is really
 * locked: eight threads writing whole lines to one stream (one opened
 * before the first thread, so it was made without a lock) and allocating
 * and freeing memory lose, split and duplicate nothing.  The stream is
 * never closed, so that nothing but thread creation links in the code
 * that switches streams to locking. */
// vela-test: timeout=300
#include "check.h"
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define THREADS 8
#define LINES 400

static FILE *out;
static volatile int corrupt;

static void *writer(void *arg)
{
    long id = (long)arg;
    for (int i = 0; i < LINES; i++) {
        size_t n = 16 + (size_t)(id * 37 + i) % 200;
        unsigned char *p = malloc(n);
        if (!p) {
            corrupt = 1;
            break;
        }
        memset(p, (int)id, n);
        fprintf(out, "thread %ld line %d of %d\n", id, i, LINES);
        for (size_t k = 0; k < n; k++)
            if (p[k] != (unsigned char)id)
                corrupt = 1;
        free(p);
    }
    return 0;
}

int main(void)
{
    pthread_t t[THREADS];
    int seen[THREADS][LINES] = {{0}};
    char line[128];
    out = tmpfile();
    CHECK(out != 0);
    if (!out)
        return check_done();
    for (long i = 0; i < THREADS; i++)
        CHECK_INT(pthread_create(&t[i], 0, writer, (void *)i), 0);
    for (int i = 0; i < THREADS; i++)
        pthread_join(t[i], 0);
    CHECK_INT(corrupt, 0);

    rewind(out);
    int lines = 0, bad = 0;
    while (fgets(line, sizeof line, out)) {
        long id;
        int n, total;
        char end;
        lines++;
        if (sscanf(line, "thread %ld line %d of %d%c", &id, &n, &total, &end) != 4 || end != '\n' ||
            total != LINES || id < 0 || id >= THREADS || n < 0 || n >= LINES) {
            bad++;
            continue;
        }
        seen[id][n]++;
    }
    CHECK_INT(bad, 0);
    CHECK_INT(lines, THREADS * LINES);
    int wrong = 0;
    for (int i = 0; i < THREADS; i++)
        for (int n = 0; n < LINES; n++)
            wrong += seen[i][n] != 1;
    CHECK_INT(wrong, 0);
    return check_done();
}
