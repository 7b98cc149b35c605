/* Asking setlocale for the current names writes nothing: threads that ask
 * at once, for a composite LC_ALL name and for single categories, always
 * read the name as it stands. */
#include <locale.h>
#include <pthread.h>
#include <string.h>
#include <time.h>
#include "check.h"

static const char *expected;
static volatile int stop, disturbed;

static void *ask(void *arg)
{
    int cat = *(int *)arg;
    char buf[256];
    while (!stop) {
        const char *n = setlocale(cat, NULL);
        size_t l = strlen(n);
        if (l >= sizeof buf)
            l = sizeof buf - 1;
        memcpy(buf, n, l);
        buf[l] = 0;
        if (cat == LC_ALL && strcmp(buf, expected) != 0)
            disturbed = 1;
        if (cat == LC_NUMERIC && strcmp(buf, "de_DE.UTF-8") != 0)
            disturbed = 1;
    }
    return NULL;
}

int main(void)
{
    CHECK(setlocale(LC_ALL, "en_US.UTF-8") != NULL);
    CHECK(setlocale(LC_NUMERIC, "de_DE.UTF-8") != NULL);
    CHECK(setlocale(LC_TIME, "fr_FR.UTF-8") != NULL);
    static char copy[256];
    strcpy(copy, setlocale(LC_ALL, NULL));
    expected = copy;
    CHECK(strchr(expected, ';') != NULL);

    static int cats[4] = {LC_ALL, LC_ALL, LC_NUMERIC, LC_ALL};
    pthread_t t[4];
    for (int i = 0; i < 4; i++)
        CHECK_INT(pthread_create(&t[i], NULL, ask, &cats[i]), 0);
    struct timespec d = {0, 500000000};
    nanosleep(&d, NULL);
    stop = 1;
    for (int i = 0; i < 4; i++)
        pthread_join(t[i], NULL);
    CHECK_INT(disturbed, 0);
    return check_done();
}
