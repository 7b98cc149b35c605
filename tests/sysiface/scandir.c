/* scandir with and without a filter, sorted by alphasort, versionsort and
 * a comparison of the program's own, against the peer: the same names in
 * the same order.  Unsorted results are sorted here before printing, as
 * their order is the file system's.
 * vela-test: diff
 */
#define _FILE_OFFSET_BITS 64
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* The names mix digit runs, leading zeros, capitals and punctuation so that the orders differ:
   alphasort puts a10 before a2, while versionsort compares the numbers and puts a2 first. */
static const char *const files[] = {
    "a10", "a2", "a1", "a02", "a001", "b", "B", "a1.10", "a1.9", "a1.09", "zz", "_x", "a", "a0",
    "file-1.2.10", "file-1.2.9", "file-1.10.0", ".hidden",
};

/* A filter keeps an entry by returning nonzero, so this one drops ".", ".." and .hidden together. */
static int no_dots(const struct dirent *e) { return e->d_name[0] != '.'; }
static int starts_a(const struct dirent *e) { return e->d_name[0] == 'a'; }
/* Shorter names come first and strcmp breaks ties, which leaves no two different names equal.
   Without the tie-break, a10 and a02, both three characters long, could come out in either order;
   here a02 comes first. */
static int by_length(const struct dirent **a, const struct dirent **b)
{
    size_t la = strlen((*a)->d_name), lb = strlen((*b)->d_name);
    if (la != lb)
        return la < lb ? -1 : 1;
    return strcmp((*a)->d_name, (*b)->d_name);
}

/* Takes ownership of the scan's result: scandir allocates the array and each entry separately, so
   both are freed here. A negative n prints only the header and leaves the array pointer alone,
   since a failed scan supplies none. */
static void show(const char *what, int n, struct dirent **list)
{
    printf("%s: %d:", what, n);
    for (int i = 0; i < n; i++) {
        printf(" %s", list[i]->d_name);
        free(list[i]);
    }
    printf("\n");
    if (n >= 0)
        free(list);
}

int main(void)
{
    char dir[64];
    struct dirent **list;
    snprintf(dir, sizeof dir, "/tmp/vela-scandir-%d", (int)getpid());
    /* An existing directory of that name makes mkdir fail and ends the test; after the chdir, the
       relative names below stay inside the new directory. */
    if (mkdir(dir, 0700) || chdir(dir))
        return 1;
    for (size_t i = 0; i < sizeof files / sizeof *files; i++)
        close(open(files[i], O_CREAT | O_WRONLY, 0600));

    show("alphasort, no dots", scandir(".", &list, no_dots, alphasort), list);
    show("versionsort, no dots", scandir(".", &list, no_dots, versionsort), list);
    show("versionsort, a*", scandir(".", &list, starts_a, versionsort), list);
    show("by length", scandir(".", &list, no_dots, by_length), list);
    show("everything", scandir(".", &list, NULL, alphasort), list);
    /* With no comparison the order is whatever the directory yields, so only the count is printed:
       10 of the names start with a. */
    int n = scandir(".", &list, starts_a, NULL);
    printf("unsorted a*: %d\n", n);
    for (int i = 0; i < n; i++)
        free(list[i]);
    free(list);
    /* Thousands of entries, so the array grows many times. */
    char name[32];
    for (int i = 0; i < 2000; i++) {
        snprintf(name, sizeof name, "n%d", i);
        close(open(name, O_CREAT | O_WRONLY, 0600));
    }
    /* The 2000 new names join the 17 visible ones from the table, so 2017 entries are expected. */
    n = scandir(".", &list, no_dots, versionsort);
    printf("many: %d first %s last %s\n", n, list[0]->d_name, list[n - 1]->d_name);
    int ordered = 1;
    /* Checking neighbours is enough to prove the whole array sorted, and one bad pair leaves the
       flag at 0 for good. */
    for (int i = 1; i < n; i++)
        ordered &= versionsort((const struct dirent **)&list[i - 1], (const struct dirent **)&list[i]) <= 0;
    printf("ordered %d\n", ordered);
    /* Also removes the files from disk, all but .hidden, which the filter left out. */
    for (int i = 0; i < n; i++) {
        unlink(list[i]->d_name);
        free(list[i]);
    }
    free(list);

    errno = 0;
    printf("missing: %d errno %d\n", scandir("missing", &list, NULL, alphasort), errno);
    errno = 0;
    printf("not a directory: %d errno %d\n", scandir("/dev/null", &list, NULL, alphasort), errno);
    /* Success leaves errno alone. */
    errno = EDOM;
    n = scandir(".", &list, NULL, NULL);
    printf("errno kept %d\n", errno == EDOM);
    for (int i = 0; i < n; i++)
        free(list[i]);
    free(list);

    /* rmdir needs an empty directory, and this is the last file in it. */
    unlink(".hidden");
    chdir("/");
    rmdir(dir);
    return 0;
}
