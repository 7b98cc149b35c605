/* One compiled pattern used by four threads at once: regexec keeps its
 * working memory per call, and the pattern's DFA cache, filled lazily by
 * whichever caller holds it, must give every thread the answers a single
 * thread gets.  One pattern has so many DFA states that the cache fills
 * up and the callers fall back to the search.
 * vela-test: cflags=-fno-builtin -pthread */
#include <pthread.h>
#include <regex.h>
#include <stdio.h>
#include <string.h>

enum { NPAT = 4, NSUBJ = 64, ROUNDS = 60, THREADS = 4 };

static const char *const pats[NPAT] = {
    "(ab|a)(bc|c)*d?", "^([a-c]+)x", "(a|b)*a(a|b){9}", "\\<b[a-z]*",
};
static regex_t re[NPAT];
static char subj[NSUBJ][40];
static regmatch_t want[NPAT][NSUBJ][3];
static int want_r[NPAT][NSUBJ];

static void *worker(void *arg)
{
    long bad = 0;
    unsigned k = (unsigned)(long)arg;
    for (int round = 0; round < ROUNDS; round++)
        for (int i = 0; i < NPAT; i++)
            for (int s = 0; s < NSUBJ; s++) {
                int j = (s + (int)k * 7) % NSUBJ;
                regmatch_t m[3];
                int r = regexec(&re[i], subj[j], 3, m, 0);
                if (r != want_r[i][j] || (!r && memcmp(m, want[i][j], sizeof m)))
                    bad++;
            }
    return (void *)bad;
}

int main(void)
{
    unsigned seed = 99;
    for (int s = 0; s < NSUBJ; s++) {
        int len = 5 + s % 30;
        for (int i = 0; i < len; i++) {
            seed = seed * 1103515245u + 12345u;
            subj[s][i] = "abcdx "[(seed >> 16) % 6];
        }
        subj[s][len] = 0;
    }
    for (int i = 0; i < NPAT; i++) {
        if (regcomp(&re[i], pats[i], REG_EXTENDED)) {
            printf("FAIL regcomp %s\n", pats[i]);
            return 1;
        }
    }
    /* The answers, from a fresh compilation (an empty cache) each. */
    for (int i = 0; i < NPAT; i++)
        for (int s = 0; s < NSUBJ; s++) {
            regex_t one;
            regcomp(&one, pats[i], REG_EXTENDED);
            want_r[i][s] = regexec(&one, subj[s], 3, want[i][s], 0);
            regfree(&one);
        }
    pthread_t t[THREADS];
    for (long k = 0; k < THREADS; k++)
        pthread_create(&t[k], NULL, worker, (void *)k);
    long bad = 0;
    for (int k = 0; k < THREADS; k++) {
        void *r;
        pthread_join(t[k], &r);
        bad += (long)r;
    }
    for (int i = 0; i < NPAT; i++)
        regfree(&re[i]);
    if (bad) {
        printf("FAIL %ld answers differ from the single-threaded ones\n", bad);
        return 1;
    }
    printf("ok\n");
    return 0;
}
