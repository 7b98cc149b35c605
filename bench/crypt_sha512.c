/* 10 SHA-512-crypt hashes at the default 5,000 rounds.
   vela-bench: libs=-lcrypt */
#include <crypt.h>
#include <string.h>

int main(void)
{
    static const char *keys[] = {"password", "correct horse battery staple"};
    unsigned sum = 0;
    for (int i = 0; i < 10; i++)
        sum += (unsigned char)crypt(keys[i & 1], "$6$saltsaltsaltsa")[30];
    return sum == 0;
}
