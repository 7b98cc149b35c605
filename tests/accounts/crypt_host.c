// Hashes what crypt_host.py sends, for it to compare with the build
// machine's libcrypt: each input line is a key and a setting in
// hexadecimal, each output line the hash.
// vela-test: driver=crypt_host.py
#include <crypt.h>
#include <stdio.h>
#include <string.h>

static int unhex(const char *s, char *out, size_t room)
{
    size_t n = 0;
    for (; s[0] && s[0] != ' ' && s[0] != '\n'; s += 2) {
        unsigned v;
        if (n + 1 >= room || sscanf(s, "%2x", &v) != 1)
            return -1;
        out[n++] = (char)v;
    }
    out[n] = 0;
    return (int)n;
}

int main(void)
{
    static char line[4096], key[1024], setting[512];
    struct crypt_data data;
    while (fgets(line, sizeof line, stdin)) {
        char *space = strchr(line, ' ');
        if (!space || unhex(line, key, sizeof key) < 0 || unhex(space + 1, setting, sizeof setting) < 0) {
            printf("bad input line\n");
            return 1;
        }
        puts(crypt_r(key, setting, &data));
    }
    return 0;
}
