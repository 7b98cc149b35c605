/* The utmp and wtmp files on a fixture in a temporary folder, against the
 * peer: pututline appends and then replaces by id, getutent iterates,
 * getutid finds clock records by type and process records by id,
 * getutline finds login and user processes by line, the utmpx forms read
 * the same records, logout marks the line's user process dead, updwtmp
 * appends, a read-only file reads but refuses writes, and a torn last
 * record is not returned. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utmp.h>
#include <utmpx.h>

static struct utmp entry(short type, const char *id, const char *line, const char *user, int pid)
{
    struct utmp u;
    memset(&u, 0, sizeof u);
    u.ut_type = type;
    u.ut_pid = pid;
    strncpy(u.ut_id, id, sizeof u.ut_id);
    strncpy(u.ut_line, line, sizeof u.ut_line);
    strncpy(u.ut_user, user, sizeof u.ut_user);
    strcpy(u.ut_host, "example.org");
    u.ut_tv.tv_sec = 1000 + pid;
    return u;
}

static void show(const char *what, const struct utmp *u)
{
    if (!u) {
        printf("%s: none\n", what);
        return;
    }
    printf("%s: type %d pid %d id %.4s line %.32s user %.32s host %.20s\n", what, u->ut_type, u->ut_pid, u->ut_id,
           u->ut_line, u->ut_user, u->ut_host);
}

static void list(const char *title)
{
    printf("-- %s\n", title);
    setutent();
    struct utmp *u;
    while ((u = getutent()))
        show("  ", u);
}

static long file_size(const char *path)
{
    struct stat st;
    return stat(path, &st) ? -1 : (long)st.st_size;
}

int main(void)
{
    char dir[] = "/tmp/utmp_testXXXXXX";
    if (!mkdtemp(dir))
        return 1;
    char path[64], wtmp[64];
    snprintf(path, sizeof path, "%s/utmp", dir);
    snprintf(wtmp, sizeof wtmp, "%s/wtmp", dir);
    close(open(path, O_CREAT | O_RDWR, 0644));
    close(open(wtmp, O_CREAT | O_RDWR, 0644));
    printf("utmpname: %d\n", utmpname(path));

    struct utmp boot = entry(BOOT_TIME, "", "~", "reboot", 1);
    struct utmp a = entry(LOGIN_PROCESS, "t1", "tty1", "LOGIN", 101);
    struct utmp b = entry(USER_PROCESS, "t2", "tty2", "alice", 102);
    struct utmp c = entry(USER_PROCESS, "p0", "pts/0", "bob", 103);
    setutent();
    show("put boot", pututline(&boot));
    show("put a", pututline(&a));
    show("put b", pututline(&b));
    show("put c", pututline(&c));
    endutent();
    printf("size %ld\n", file_size(path));
    list("four records");

    /* Replace by id: the same slot, not a new one. */
    struct utmp a2 = entry(USER_PROCESS, "t1", "tty1", "carol", 201);
    setutent();
    show("replace a", pututline(&a2));
    endutent();
    printf("size %ld\n", file_size(path));
    list("after replacing");

    struct utmp key;
    memset(&key, 0, sizeof key);
    setutent();
    key.ut_type = BOOT_TIME;
    show("id boot", getutid(&key));
    setutent();
    key.ut_type = DEAD_PROCESS;
    strncpy(key.ut_id, "p0", sizeof key.ut_id);
    show("id p0 (any process type)", getutid(&key));
    setutent();
    strncpy(key.ut_id, "zz", sizeof key.ut_id);
    show("id zz", getutid(&key));
    setutent();
    key.ut_type = 99;
    errno = 0;
    show("bad type", getutid(&key));
    printf("errno EINVAL %d\n", errno == EINVAL);
    setutent();
    strncpy(key.ut_line, "tty2", sizeof key.ut_line);
    show("line tty2", getutline(&key));
    show("line tty2 again (from there on)", getutline(&key));

    /* The utmpx forms see the same file. */
    setutxent();
    struct utmpx *x = getutxent();
    printf("utmpx first: type %d user %.32s\n", x ? x->ut_type : -1, x ? x->ut_user : "");
    endutxent();

    printf("logout tty2: %d\n", logout("tty2"));
    printf("logout tty9: %d\n", logout("tty9"));
    utmpname(path);
    list("after logout");

    /* wtmp: appended whole records. */
    updwtmp(wtmp, &b);
    updwtmpx(wtmp, (struct utmpx *)&c);
    printf("wtmp size %ld\n", file_size(wtmp));
    utmpname(wtmp);
    list("wtmp");

    /* A torn last record is not returned. */
    int fd = open(path, O_WRONLY | O_APPEND);
    (void)!write(fd, "partial", 7);
    close(fd);
    utmpname(path);
    list("with a torn tail");

    /* Read-only: reads work, writes are refused.  Root opens the file for
     * writing whatever its mode, so there this part is not checked. */
    chmod(path, 0444);
    if (geteuid() != 0) {
        utmpname(path);
        setutent();
        printf("read-only read: %d\n", getutent() != 0);
        printf("read-only put: %s\n", pututline(&c) ? "accepted" : "refused");
        endutent();
    } else {
        printf("read-only: not checked as root\n");
    }

    unlink(path);
    unlink(wtmp);
    rmdir(dir);
    return 0;
}
