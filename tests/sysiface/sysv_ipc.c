/* System V IPC: a message queue, a semaphore set and a shared memory
 * segment, each created, used, inspected through its 64-bit status record
 * and removed; ftok's key from a file.  The status records' times are
 * sysv_times' matter. */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

union semun { int val; struct semid_ds *buf; unsigned short *array; };

int main(void)
{
    /* ftok: inode, device and id bits. */
    char path[64];
    snprintf(path, sizeof path, "/tmp/vela-ipc-%d", (int)getpid());
    close(open(path, O_CREAT | O_WRONLY, 0600));
    struct stat st;
    CHECK_INT(stat(path, &st), 0);
    key_t k = ftok(path, 0x1a5);
    CHECK_INT(k, (key_t)((st.st_ino & 0xffff) | ((st.st_dev & 0xff) << 16) | (0xa5u << 24)));
    errno = 0;
    CHECK_INT(ftok("/nonexistent/x", 1), -1);
    CHECK_INT(errno, ENOENT);
    unlink(path);

    /* Message queue. */
    int q = msgget(IPC_PRIVATE, IPC_CREAT | 0600);
    if (q < 0 && errno == ENOSYS)
        SKIP("no System V IPC in this kernel");
    CHECK(q >= 0);
    struct { long type; char text[16]; } m1 = {7, "seven"}, m2 = {3, "three"}, in;
    CHECK_INT(msgsnd(q, &m1, 6, 0), 0);
    CHECK_INT(msgsnd(q, &m2, 6, 0), 0);
    struct msqid_ds ms;
    memset(&ms, 0xff, sizeof ms);
    CHECK_INT(msgctl(q, IPC_STAT, &ms), 0);
    CHECK_UINT(ms.msg_qnum, 2);
    CHECK_INT(ms.msg_lspid, getpid());
    CHECK_UINT(ms.msg_perm.mode & 0777, 0600);
    /* By type: 3 first although it was sent second. */
    CHECK_INT(msgrcv(q, &in, sizeof in.text, 3, 0), 6);
    CHECK_INT(in.type, 3);
    CHECK_STR(in.text, "three");
    CHECK_INT(msgrcv(q, &in, sizeof in.text, 0, 0), 6);
    CHECK_STR(in.text, "seven");
    errno = 0;
    CHECK_INT(msgrcv(q, &in, sizeof in.text, 0, IPC_NOWAIT), -1);
    CHECK_INT(errno, ENOMSG);
    CHECK_INT(msgsnd(q, &m1, 6, 0), 0);
    errno = 0;
    CHECK_INT(msgrcv(q, &in, 2, 0, 0), -1);        /* too long without MSG_NOERROR */
    CHECK_INT(errno, E2BIG);
    CHECK_INT(msgrcv(q, &in, 2, 0, MSG_NOERROR), 2);
    ms.msg_perm.mode = 0640;
    CHECK_INT(msgctl(q, IPC_SET, &ms), 0);
    CHECK_INT(msgctl(q, IPC_STAT, &ms), 0);
    CHECK_UINT(ms.msg_perm.mode & 0777, 0640);
    CHECK_INT(msgctl(q, IPC_RMID, NULL), 0);
    errno = 0;
    CHECK_INT(msgsnd(q, &m1, 6, 0), -1);
    CHECK(errno == EINVAL || errno == EIDRM);

    /* Semaphores. */
    errno = 0;
    CHECK_INT(semget(IPC_PRIVATE, 65536, IPC_CREAT | 0600), -1);
    CHECK_INT(errno, EINVAL);
    int s = semget(IPC_PRIVATE, 2, IPC_CREAT | 0600);
    CHECK(s >= 0);
    union semun arg = {.val = 5};
    CHECK_INT(semctl(s, 0, SETVAL, arg), 0);
    CHECK_INT(semctl(s, 0, GETVAL), 5);
    struct sembuf ops[2] = {{0, -2, 0}, {1, 3, 0}};
    CHECK_INT(semop(s, ops, 2), 0);
    unsigned short vals[2];
    arg.array = vals;
    CHECK_INT(semctl(s, 0, GETALL, arg), 0);
    CHECK_INT(vals[0], 3);
    CHECK_INT(vals[1], 3);
    CHECK_INT(semctl(s, 1, GETPID), getpid());
    struct semid_ds sd;
    arg.buf = &sd;
    CHECK_INT(semctl(s, 0, IPC_STAT, arg), 0);
    CHECK_UINT(sd.sem_nsems, 2);
    /* A timed wait that cannot succeed times out. */
    struct sembuf take = {0, -10, 0};
    struct timespec t = {0, 20000000};
    errno = 0;
    CHECK_INT(semtimedop(s, &take, 1, &t), -1);
    CHECK_INT(errno, EAGAIN);
    /* Far-future seconds are clamped, not wrapped into the past: with
     * IPC_NOWAIT the call answers at once either way. */
    struct timespec far = {.tv_sec = 1LL << 40, .tv_nsec = 0};
    take.sem_flg = IPC_NOWAIT;
    errno = 0;
    CHECK_INT(semtimedop(s, &take, 1, &far), -1);
    CHECK_INT(errno, EAGAIN);
    struct timespec badns = {0, 1000000000};
    take.sem_flg = 0;
    errno = 0;
    CHECK_INT(semtimedop(s, &take, 1, &badns), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(semctl(s, 0, IPC_RMID), 0);

    /* Shared memory: a segment seen through two attachments. */
    errno = 0;
    CHECK_INT(shmget(IPC_PRIVATE, (size_t)0x80000000u, IPC_CREAT | 0600), -1);
    CHECK(errno == EINVAL || errno == ENOMEM);
    int m = shmget(IPC_PRIVATE, 8192, IPC_CREAT | 0600);
    CHECK(m >= 0);
    char *a = shmat(m, NULL, 0), *b = shmat(m, NULL, SHM_RDONLY);
    CHECK(a != (void *)-1 && b != (void *)-1 && a != b);
    strcpy(a, "shared");
    CHECK_STR(b, "shared");
    struct shmid_ds sh;
    CHECK_INT(shmctl(m, IPC_STAT, &sh), 0);
    CHECK_UINT(sh.shm_segsz, 8192);
    CHECK_UINT(sh.shm_nattch, 2);
    CHECK_INT(sh.shm_cpid, getpid());
    CHECK_INT(shmdt(b), 0);
    CHECK_INT(shmctl(m, IPC_STAT, &sh), 0);
    CHECK_UINT(sh.shm_nattch, 1);
    CHECK_INT(shmctl(m, IPC_RMID, NULL), 0);
    CHECK_INT(shmdt(a), 0);
    errno = 0;
    CHECK_PTR(shmat(m, NULL, 0), (void *)-1);
    CHECK(errno == EINVAL || errno == EIDRM);
    errno = 0;
    CHECK_INT(shmdt(a), -1);
    CHECK_INT(errno, EINVAL);
    return check_done();
}
