/* getpwnam over a 10,000-line /etc/passwd (getpwnam.etc.py): 40 names
 * spread over the file, the last one included, and one that is absent. */
#include <pwd.h>
#include <stdio.h>

int main(void)
{
    unsigned long sum = 0;
    char name[16];
    for (int i = 0; i < 40; i++) {
        snprintf(name, sizeof name, "user%05d", 249 + i * 250);
        struct passwd *p = getpwnam(name);
        if (!p)
            return 1;
        sum += p->pw_uid;
    }
    if (getpwnam("absent"))
        return 1;
    return sum == 0;
}
