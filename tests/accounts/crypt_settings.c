// What crypt makes of settings at and past the limits of each format: the
// failure string for every malformed setting ("x" instead of "*" where the
// setting itself starts with "*"), rounds and costs at and past their
// bounds, keys at and past each format's length limit, salt characters
// outside the alphabet.  A failure leaves errno alone.
// vela-test: cflags=-fno-builtin
#include <crypt.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int failures;

#define SALT22 "abcdefghijklmnopqrstuu"

// Settings that must fail, with the string expected.
static const struct {
    const char *setting, *expected;
} bad[] = {
    // traditional DES: too short, or a character that breaks a passwd line
    {"", "*"}, {"a", "*"}, {"a:", "*"}, {":a", "*"}, {"a\n", "*"}, {"\nab", "*"},
    // a locked account: the failure must differ from the setting
    {"*", "x"}, {"*\n", "x"}, {"*:", "x"},
    // extended DES: short, a count of zero, characters outside the alphabet
    {"_", "*"}, {"_J9", "*"}, {"_J9..CC", "*"}, {"_....CCCC", "*"}, {"_J9.!CCCC", "*"}, {"_J9..CC C", "*"},
    {"_J9..CC:C", "*"},
    // SHA-crypt rounds: past the maximum, not a number, not ended by "$"
    {"$5$rounds=10000000$salt", "*"}, {"$6$rounds=10000000$salt", "*"},
    {"$5$rounds=4294967297$salt", "*"}, {"$6$rounds=99999999999999999999$salt", "*"},
    {"$5$rounds=$salt", "*"}, {"$5$rounds=x$salt", "*"}, {"$6$rounds=12x$salt", "*"},
    {"$6$rounds=-5$salt", "*"}, {"$5$rounds=5000", "*"}, {"$6$rounds= 5000$salt", "*"},
    // SHA-crypt salts with a line feed or a colon
    {"$5$sa:lt", "*"}, {"$6$sa\nlt$", "*"}, {"$5$rounds=1000$:", "*"},
    // bcrypt: costs past the bounds, a malformed cost, an unknown letter,
    // a short salt, a salt character outside bcrypt's alphabet
    {"$2a$03$" SALT22, "*"}, {"$2b$20$" SALT22, "*"}, {"$2y$00$" SALT22, "*"}, {"$2x$99$" SALT22, "*"},
    {"$2a$4$" SALT22, "*"}, {"$2a$0a$" SALT22, "*"}, {"$2a$05" SALT22, "*"}, {"$2c$05$" SALT22, "*"},
    {"$2$$05$" SALT22, "*"}, {"$2a$05$", "*"}, {"$2a$05$abcdefghijklmnopqrstu", "*"},
    {"$2a$05$abcdefghijklmnopqrstu!", "*"}, {"$2b$05$abcdefghijklmnopqrstu_", "*"}, {"$2a$", "*"},
};

static void expect_equal(const char *what, const char *got, const char *want)
{
    if (strcmp(got, want) != 0) {
        printf("%s: \"%s\", expected \"%s\"\n", what, got, want);
        failures++;
    }
}

static char *repeat(int c, size_t n)
{
    char *s = malloc(n + 1);
    memset(s, c, n);
    s[n] = 0;
    return s;
}

// crypt(key, setting) into a fresh copy.
static char *hash(const char *key, const char *setting)
{
    return strdup(crypt(key, setting));
}

static int failed(const char *h)
{
    return strcmp(h, "*") == 0;
}

int main(void)
{
    for (size_t i = 0; i < sizeof bad / sizeof bad[0]; i++) {
        errno = 1234;
        const char *got = crypt("password", bad[i].setting);
        if (strcmp(got, bad[i].expected) != 0) {
            printf("setting \"%s\": \"%s\", expected \"%s\"\n", bad[i].setting, got, bad[i].expected);
            failures++;
        }
        if (errno != 1234) {
            printf("setting \"%s\": errno changed to %d\n", bad[i].setting, errno);
            failures++;
        }
    }

    // Settings that look like another method but are not one are
    // traditional DES with those two salt characters.
    static const char *des_like[] = {"$1", "$3$abc", "$2", "$2a", "**", "*0"};
    for (size_t i = 0; i < sizeof des_like / sizeof des_like[0]; i++) {
        const char *h = crypt("password", des_like[i]);
        if (strlen(h) != 13 || strncmp(h, des_like[i], 2) != 0) {
            printf("setting \"%s\": \"%s\", expected a DES hash\n", des_like[i], h);
            failures++;
        }
    }

    // Rounds below the minimum count as the minimum, and given rounds are
    // written out even when they are the default.
    expect_equal("rounds=999", crypt("k", "$5$rounds=999$salt"), hash("k", "$5$rounds=1000$salt"));
    expect_equal("rounds=0", crypt("k", "$6$rounds=0$salt"), hash("k", "$6$rounds=1000$salt"));
    expect_equal("rounds=0001000", crypt("k", "$5$rounds=0001000$salt"), hash("k", "$5$rounds=1000$salt"));
    char *deflt = hash("k", "$5$salt");
    char *given = hash("k", "$5$rounds=5000$salt");
    if (strncmp(given, "$5$rounds=5000$salt$", 20) != 0 || strcmp(given + 20, deflt + 8) != 0) {
        printf("rounds=5000: \"%s\" against the default's \"%s\"\n", given, deflt);
        failures++;
    }

    // Key limits.  DES: the first 8 characters count.  bcrypt: the first
    // 72 bytes (a 71-byte key still has its terminator in the 72).  MD5:
    // up to 30,000 bytes, SHA-crypt up to 256.
    expect_equal("DES 9 characters", crypt("123456789", "ab"), hash("12345678", "ab"));
    expect_equal("DES 8-bit characters", crypt("\xe1\xe2", "ab"), hash("ab", "ab"));
    char *k71 = repeat('k', 71), *k72 = repeat('k', 72), *k73 = repeat('k', 73), *k200 = repeat('k', 200);
    expect_equal("bcrypt 73 bytes", crypt(k73, "$2b$04$" SALT22), hash(k72, "$2b$04$" SALT22));
    expect_equal("bcrypt 200 bytes", crypt(k200, "$2b$04$" SALT22), hash(k72, "$2b$04$" SALT22));
    if (strcmp(hash(k71, "$2b$04$" SALT22), crypt(k72, "$2b$04$" SALT22)) == 0) {
        printf("bcrypt: 71 and 72 bytes of key hash alike\n");
        failures++;
    }
    char *k256 = repeat('s', 256), *k257 = repeat('s', 257);
    char *k30000 = repeat('m', 30000), *k30001 = repeat('m', 30001);
    struct {
        const char *what, *key, *setting;
        int fails;
    } limits[] = {
        {"$5$ 256 bytes", k256, "$5$salt", 0}, {"$5$ 257 bytes", k257, "$5$salt", 1},
        {"$6$ 256 bytes", k256, "$6$salt", 0}, {"$6$ 257 bytes", k257, "$6$salt", 1},
        {"$1$ 257 bytes", k257, "$1$salt", 0}, {"$1$ 30000 bytes", k30000, "$1$salt", 0},
        {"$1$ 30001 bytes", k30001, "$1$salt", 1}, {"_ 257 bytes", k257, "_J9..CCCC", 0},
    };
    for (size_t i = 0; i < sizeof limits / sizeof limits[0]; i++) {
        const char *h = crypt(limits[i].key, limits[i].setting);
        if (failed(h) != limits[i].fails) {
            printf("%s: \"%s\"\n", limits[i].what, h);
            failures++;
        }
    }
    // The extended DES folds in every character of the key.
    if (strcmp(hash(k256, "_J9..CCCC"), crypt(k257, "_J9..CCCC")) == 0) {
        printf("extended DES: the 257th key character made no difference\n");
        failures++;
    }

    // Traditional salt characters outside the alphabet are accepted,
    // counted modulo 64 from the start of their range, and kept in the
    // output: "!" (33) is 33 - 46 = -13, that is 51, the value of "n".
    char *odd = hash("password", "!{");
    char *same = hash("password", "n.");
    if (strncmp(odd, "!{", 2) != 0 || strcmp(odd + 2, same + 2) != 0) {
        printf("salt \"!{\": \"%s\" against \"%s\"\n", odd, same);
        failures++;
    }

    // bcrypt's last salt character carries two bits: the output keeps
    // those, and a stored hash with the other four bits set still verifies.
    expect_equal("bcrypt salt tail", crypt("U*U", "$2a$04$CCCCCCCCCCCCCCCCCCCCCu"),
                 hash("U*U", "$2a$04$CCCCCCCCCCCCCCCCCCCCC."));

    // crypt_r writes into its own area; crypt into one static area.
    struct crypt_data *a = calloc(1, sizeof *a), *b = calloc(1, sizeof *b);
    char *ha = crypt_r("one", "$1$aaaa", a);
    char *hb = crypt_r("two", "$1$bbbb", b);
    if (ha < (char *)a || ha >= (char *)(a + 1) || hb < (char *)b || hb >= (char *)(b + 1) ||
        strncmp(ha, "$1$aaaa$", 8) != 0 || strncmp(hb, "$1$bbbb$", 8) != 0) {
        printf("crypt_r: \"%s\" at %p in %p, \"%s\" at %p in %p\n", ha, (void *)ha, (void *)a, hb, (void *)hb,
               (void *)b);
        failures++;
    }
    // The setting and the key may be in the output area itself.
    static const char *settings[] = {"$5$rounds=0001000$saltsalt", "$6$rounds=999$s", "$1$saltsaltXXXX",
                                     "_J9..CCCC", "ab", "$2b$04$CCCCCCCCCCCCCCCCCCCCCu"};
    for (size_t i = 0; i < sizeof settings / sizeof settings[0]; i++) {
        char *want = hash("key", settings[i]);
        strcpy(a->__buf, settings[i]);
        expect_equal("setting in the output area", crypt_r("key", a->__buf, a), want);
        expect_equal("hash as setting in the output area", crypt_r("key", a->__buf, a), want);
        strcpy(a->__buf, "key");
        expect_equal("key in the output area", crypt_r(a->__buf, settings[i], a), want);
    }
    if (crypt("one", "ab") != crypt("two", "$6$x")) {
        printf("crypt returned two different areas\n");
        failures++;
    }
    printf("%d failures\n", failures);
    return failures != 0;
}
