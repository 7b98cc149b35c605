// Mutated settings for every method: crypt must never crash or read past
// the setting's terminator (each setting ends at the last byte before an
// inaccessible page, and so does the key), must answer "*" (or "x" for a setting that starts
// with "*") or a hash, and a hash used as the setting again must reproduce
// itself, as a stored hash does when a password is checked.
// vela-test: cflags=-fno-builtin
#include <crypt.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

static uint32_t state = 0x9e3779b9;
static uint32_t next(void)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

static const char *bases[] = {
    "ab", "_J9..CCCC", "$1$saltsalt", "$1$saltsalt$zyI6hzPaiRqm9nvKbpvpK.", "$5$rounds=1000$saltstring",
    "$6$rounds=1000$saltstring", "$5$saltstr", "$2a$04$abcdefghijklmnopqrstuu", "$2b$04$CCCCCCCCCCCCCCCCCCCCC.",
    "$2x$04$/OK.fbVrR/bpIqNJ5ianF.", "$2y$04$0123456789ABCDEFGHIJKL", "*", "**",
};
// Bytes that matter to some parser, and a few that matter to none.
static const char interesting[] = "$_*:\n./09AZaz12345xyrounds=\x80\xff \t";

// Mutated settings that would ask for long computations are left out.
static int expensive(const char *s)
{
    if (s[0] == '$' && s[1] == '2' && s[2] && s[3] == '$' && s[4] >= '0' && s[4] <= '9' && s[5] >= '0' &&
        s[5] <= '9')
        return (s[4] - '0') * 10 + (s[5] - '0') > 5;
    const char *r = strstr(s, "rounds=");
    if (r && (s[1] == '5' || s[1] == '6'))
        return atol(r + 7) > 3000 || strlen(r + 7) > 9;
    if (s[0] == '_') {
        static const char alpha[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        long count = 0;
        for (int i = 4; i >= 1; i--) {
            const char *p = s[i] ? strchr(alpha, s[i]) : NULL;
            if (!p)
                return 0;
            count = count * 64 + (p - alpha);
        }
        return count > 5000;
    }
    return 0;
}

int main(void)
{
    long page = sysconf(_SC_PAGESIZE);
    // Two readable pages, each followed by one that is not.
    char *area = mmap(NULL, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED || mprotect(area + page, page, PROT_NONE) != 0 ||
        mprotect(area + 3 * page, page, PROT_NONE) != 0) {
        perror("mmap");
        return 1;
    }
    char *end = area + page;          // the first byte after the setting
    char *key_end = area + 3 * page;  // the first byte after the key
    int failures = 0, tried = 0, hashes = 0;
    struct crypt_data *data = calloc(1, sizeof *data);

    for (int iter = 0; iter < 3000 && failures < 10; iter++) {
        char buf[128];
        strcpy(buf, bases[next() % (sizeof bases / sizeof bases[0])]);
        int edits = 1 + next() % 3;
        for (int e = 0; e < edits; e++) {
            size_t len = strlen(buf);
            size_t at = len ? next() % (len + 1) : 0;
            char c = interesting[next() % (sizeof interesting - 1)];
            switch (next() % 4) {
            case 0: if (at < len) buf[at] = c; break;                      // replace
            case 1: if (len < 100) { memmove(buf + at + 1, buf + at, len - at + 1); buf[at] = c; } break;
            case 2: if (at < len) memmove(buf + at, buf + at + 1, len - at); break; // delete
            default: buf[at] = 0; break;                                   // truncate
            }
        }
        if (expensive(buf))
            continue;
        tried++;
        size_t n = strlen(buf) + 1;
        char *setting = end - n;
        memcpy(setting, buf, n);
        char key[9];
        int keylen = next() % 9;
        for (int i = 0; i < keylen; i++)
            key[i] = (char)(1 + next() % 255);
        key[keylen] = 0;
        char *keyp = key_end - (keylen + 1);
        memcpy(keyp, key, keylen + 1);

        const char *h = crypt_r(keyp, setting, data);
        if (!h || strlen(h) >= 128) {
            printf("setting \"%s\": %s\n", buf, h ? "over-long result" : "null");
            failures++;
            continue;
        }
        if (strcmp(h, "*") == 0 || strcmp(h, "x") == 0) {
            if ((h[0] == 'x') != (buf[0] == '*')) {
                printf("setting \"%s\": failure string \"%s\"\n", buf, h);
                failures++;
            }
            continue;
        }
        hashes++;
        char first[128];
        strcpy(first, h);
        size_t hn = strlen(first) + 1;
        memcpy(end - hn, first, hn);
        const char *again = crypt_r(keyp, end - hn, data);
        if (strcmp(again, first) != 0) {
            printf("setting \"%s\": hash \"%s\" gives \"%s\" as a setting\n", buf, first, again);
            failures++;
        }
    }
    printf("%d settings, %d hashes, %d failures\n", tried, hashes, failures);
    return failures != 0 || hashes == 0 || hashes == tried;
}
