/* The times in System V status records: the kernel keeps each as a high
 * and a low word, which on this big-endian target read as one 64-bit
 * time_t in the public records. */
#include "check.h"
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

static int near(long long t, long long now) { return t >= now - 1 && t <= now + 5; }

int main(void)
{
    char path[64];
    struct stat st;
    snprintf(path, sizeof path, "/tmp/vela-ipc-times-%d", (int)getpid());
    close(open(path, O_CREAT | O_WRONLY, 0600));
    stat(path, &st);
    unlink(path);
    long long now = st.st_mtim.tv_sec;   /* the file system's clock */

    int q = msgget(IPC_PRIVATE, IPC_CREAT | 0600);
    CHECK(q >= 0);
    struct { long type; char text[4]; } m = {1, "x"};
    CHECK_INT(msgsnd(q, &m, 2, 0), 0);
    struct msqid_ds ms;
    memset(&ms, 0xff, sizeof ms);
    CHECK_INT(msgctl(q, IPC_STAT, &ms), 0);
    msgctl(q, IPC_RMID, NULL);
    /* qemu-user lays out the 32-bit records as little-endian processors
     * have them, the low word first: the time lands in the high word. */
    if (!near(ms.msg_stime, now) && near(ms.msg_stime >> 32, now))
        SKIP("qemu-user writes the kernel's time words in the other order on this target "
             "(the peer reads the same)");
    CHECK(near(ms.msg_stime, now));
    CHECK(near(ms.msg_ctime, now));
    CHECK_INT(ms.msg_rtime, 0);

    int id = shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0600);
    void *a = shmat(id, NULL, 0);
    CHECK(a != (void *)-1);
    shmdt(a);
    struct shmid_ds sh;
    memset(&sh, 0xff, sizeof sh);
    CHECK_INT(shmctl(id, IPC_STAT, &sh), 0);
    shmctl(id, IPC_RMID, NULL);
    CHECK(near(sh.shm_atime, now));
    CHECK(near(sh.shm_dtime, now));
    CHECK(near(sh.shm_ctime, now));
    return check_done();
}
