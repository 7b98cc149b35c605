/* hsearch: enter 10,000 keys into a table made for 20,000 (the peer does not
 * grow its tables), then find each. */
#include <search.h>
#include <stdio.h>

int main(void)
{
    static char names[10000][12];
    if (!hcreate(20000))
        return 1;
    for (int i = 0; i < 10000; i++) {
        char *p = names[i];
        unsigned v = (unsigned)i * 2654435761u;
        for (int j = 0; j < 8; j++, v >>= 4)
            *p++ = (char)('a' + (v & 15));
        ENTRY e = {names[i], (void *)(long)i};
        if (!hsearch(e, ENTER))
            return 1;
    }
    int found = 0;
    for (int i = 0; i < 10000; i++) {
        ENTRY e = {names[i], NULL};
        ENTRY *r = hsearch(e, FIND);
        found += r && r->data == (void *)(long)i;
    }
    return found != 10000;
}
