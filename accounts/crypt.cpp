// crypt and crypt_r: the choice of method by the setting's prefix, and
// the failure string.
//
// A failed hash returns "*", which no method ever produces as a hash, so a
// stored "*" or a comparison with a failure never lets a password in.  A
// setting that itself begins with "*" (a locked account in a shadow file)
// is hashed by the DES method, which fails on it or produces a hash
// beginning with "*": its failure string is "x" instead, so that it can
// never equal the setting it was given.
#include "accounts/crypt_method.h"
#include <crypt.h>

namespace vela {

namespace {

static_assert(sizeof(crypt_data::__buf) >= kCryptOutput);

using Method = char *(*)(const char *, const char *, char *);

Method method_of(const char *setting)
{
    if (setting[0] == '$') {
        if (setting[1] == '1' && setting[2] == '$')
            return crypt_md5;
        if (setting[1] == '5' && setting[2] == '$')
            return crypt_sha256;
        if (setting[1] == '6' && setting[2] == '$')
            return crypt_sha512;
        if (setting[1] == '2' && setting[2] != 0 && setting[3] == '$')
            return crypt_bcrypt;
    }
    return crypt_des;
}

// The hash is made in a buffer of its own and copied out at the end: the
// key or the setting may lie in the output area (crypt(key, crypt(...))
// hands the static area back as the setting), and the methods read them
// until they write the output.
char *hash_into(const char *key, const char *setting, char *out)
{
    Method method = method_of(setting);
    char hash[kCryptOutput];
    if (method(key, setting, hash)) {
        copy_string_end(out, hash);
    } else {
        out[0] = method == crypt_des && setting[0] == '*' ? 'x' : '*';
        out[1] = 0;
    }
    wipe_object(hash);
    return out;
}

crypt_data static_output;

} // namespace

} // namespace vela

VELA_EXPORT char *crypt_r(const char *key, const char *setting, struct crypt_data *data)
{
    return vela::hash_into(key, setting, data->__buf);
}

VELA_EXPORT char *crypt(const char *key, const char *setting)
{
    return vela::hash_into(key, setting, vela::static_output.__buf);
}
