/* 4 bcrypt hashes at cost 8.
   vela-bench: libs=-lcrypt */
#include <crypt.h>
#include <string.h>

int main(void)
{
    static const char *keys[] = {"password", "correct horse battery staple"};
    unsigned sum = 0;
    /* Index 40 lies past the 29 characters of prefix, cost and salt, so it reads the computed
       hash. */
    for (int i = 0; i < 4; i++)
        sum += (unsigned char)crypt(keys[i & 1], "$2b$08$abcdefghijklmnopqrstuu")[40];
    return sum == 0;
}
