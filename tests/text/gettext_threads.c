/* Lookups from several threads at once, each in a locale of its own
 * (uselocale): the first lookups race to load the same catalogues, and
 * every thread must see its own locale's translations throughout. */
// vela-test: prefix=catalogs
#include "check.h"
#include <libintl.h>
#include <locale.h>
#include <pthread.h>
#include <string.h>

enum { kThreads = 6, kRounds = 300 };

static const struct {
    const char *locale, *hello, *files5;
} langs[] = {
    {"pl_PL.UTF-8", "cze\305\233\304\207", "%d plik\303\263w"},
    {"fr_FR.UTF-8", "bonjour", "%d fichiers"},
    {"ja_JP.UTF-8", "\343\201\223\343\202\223\343\201\253\343\201\241\343\201\257", "%d \343\203\225\343\202\241\343\202\244\343\203\253"},
};

static pthread_barrier_t start;
static int wrong[kThreads];

static void *run(void *arg)
{
    int id = (int)(long)arg;
    int l = id % 3;
    locale_t loc = newlocale(LC_MESSAGES_MASK, langs[l].locale, (locale_t)0);
    if (!loc) {
        wrong[id] = -1;
        return NULL;
    }
    uselocale(loc);
    pthread_barrier_wait(&start);
    for (int r = 0; r < kRounds; r++) {
        const char *d = "t";
        wrong[id] += strcmp(dgettext(d, "hello"), langs[l].hello) != 0;
        wrong[id] += strcmp(dngettext(d, "%d file", "%d files", 5), langs[l].files5) != 0;
    }
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(loc);
    return NULL;
}

int main(void)
{
    bindtextdomain("t", "/etc/locale");
    pthread_barrier_init(&start, NULL, kThreads);
    pthread_t t[kThreads];
    for (long i = 0; i < kThreads; i++)
        CHECK_INT(pthread_create(&t[i], NULL, run, (void *)i), 0);
    for (int i = 0; i < kThreads; i++) {
        pthread_join(t[i], NULL);
        CASE_AT(i);
        CHECK_INT(wrong[i], 0);
    }
    return check_done();
}
