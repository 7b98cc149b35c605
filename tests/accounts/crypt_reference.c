// crypt and crypt_r in every format against an independent implementation
// (crypt_vectors.h, made from the build machine's libcrypt by
// tools/gen-crypt-vectors) and against vectors published with the
// formats: SHA-crypt's own examples (rounds below the minimum, salts past
// 16 characters) and bcrypt's 8-bit key cases of the "a", "b", "x" and "y"
// variants.  Each hash is also used as a setting again: a stored hash
// must reproduce itself.
// vela-test: cflags=-fno-builtin
#include <crypt.h>
#include <stdio.h>
#include <string.h>

#include "crypt_vectors.h"

static const struct crypt_vector published[] = {
    {"the minimum number is still observed", "$5$rounds=10$roundstoolow",
     "$5$rounds=1000$roundstoolow$yfvwcWrQ8l/K0DAWyuPMDNHpIVlTQebY9l/gL972bIC"},
    {"the minimum number is still observed", "$6$rounds=10$roundstoolow",
     "$6$rounds=1000$roundstoolow$kUMsbe306n21p9R.FRkW3IGn.S9NPN0x50YhH1xhLsPuWGsUSklZt58jaTfF4ZEQpyUNGc0dqbpBYYBaHHrsX."},
    {"Hello world!", "$5$rounds=10000$saltstringsaltstring",
     "$5$rounds=10000$saltstringsaltst$3xv.VbSHBb41AL9AvLeujZkZRBAwqFMz2.opqey6IcA"},
    {"Hello world!", "$6$saltstring",
     "$6$saltstring$svn8UoSVapNtMuq1ukKS4tPQd8iKwSMHWjl/O817G3uBnIFNjnQJuesI68u4OTLiBFdcbYEdFCoEOfaS35inz1"},
    {"\xff\xff\xa3", "$2a$05$/OK.fbVrR/bpIqNJ5ianF.", "$2a$05$/OK.fbVrR/bpIqNJ5ianF.nqd1wy.pTMdcvrRWxyiGL2eMz.2a85."},
    {"\xff\xff\xa3", "$2b$05$/OK.fbVrR/bpIqNJ5ianF.", "$2b$05$/OK.fbVrR/bpIqNJ5ianF.CE5elHaaO4EbggVDjb8P19RukzXSM3e"},
    {"\xff\xff\xa3", "$2y$05$/OK.fbVrR/bpIqNJ5ianF.", "$2y$05$/OK.fbVrR/bpIqNJ5ianF.CE5elHaaO4EbggVDjb8P19RukzXSM3e"},
    {"\xa3", "$2x$05$/OK.fbVrR/bpIqNJ5ianF.", "$2x$05$/OK.fbVrR/bpIqNJ5ianF.CE5elHaaO4EbggVDjb8P19RukzXSM3e"},
    {"\xa3", "$2y$05$/OK.fbVrR/bpIqNJ5ianF.", "$2y$05$/OK.fbVrR/bpIqNJ5ianF.Sa7shbm4.OzKpvFnX1pQLmQW96oUlCq"},
    {"\xa3", "$2a$05$/OK.fbVrR/bpIqNJ5ianF.", "$2a$05$/OK.fbVrR/bpIqNJ5ianF.Sa7shbm4.OzKpvFnX1pQLmQW96oUlCq"},
};

static int failures;

static void check(const struct crypt_vector *v, const char *table)
{
    static struct crypt_data data;
    const char *got = crypt(v->key, v->setting);
    if (strcmp(got, v->hash) != 0) {
        printf("%s: crypt(\"%s\", \"%s\") = \"%s\", expected \"%s\"\n", table, v->key, v->setting, got, v->hash);
        failures++;
        return;
    }
    got = crypt_r(v->key, v->hash, &data);
    if (strcmp(got, v->hash) != 0) {
        printf("%s: the hash \"%s\" of \"%s\" as setting gives \"%s\"\n", table, v->hash, v->key, got);
        failures++;
    }
}

int main(void)
{
    size_t n = sizeof crypt_vectors / sizeof crypt_vectors[0];
    for (size_t i = 0; i < n; i++)
        check(&crypt_vectors[i], "host");
    for (size_t i = 0; i < sizeof published / sizeof published[0]; i++)
        check(&published[i], "published");
    printf("%zu vectors, %d failures\n", n + sizeof published / sizeof published[0], failures);
    return failures != 0;
}
