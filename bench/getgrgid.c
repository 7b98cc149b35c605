/* getgrgid over a 2,000-group /etc/group (getgrgid.etc.py): 100 gids
 * spread over the file, counting the members found. */
#include <grp.h>

int main(void)
{
    unsigned long members = 0;
    for (int i = 0; i < 100; i++) {
        struct group *g = getgrgid(20000 + 19 + i * 19);
        if (!g)
            return 1;
        for (char **m = g->gr_mem; *m; m++)
            members++;
    }
    return members == 0;
}
