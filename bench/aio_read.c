/* aio_read of 4 KiB blocks of a 1 MiB file, 16 requests in flight, 1024
 * requests in all: each completed slot is refilled at once, and the
 * program waits with aio_suspend on the whole set. */
#include <aio.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

enum { BLOCK = 4096, BLOCKS = 256, IN_FLIGHT = 16, TOTAL = 1024 };

int main(void)
{
    char path[64];
    snprintf(path, sizeof path, "/tmp/vela-bench-aio-%d", (int)getpid());
    int fd = open(path, O_CREAT | O_RDWR | O_TRUNC, 0600);
    if (fd < 0)
        return 1;
    /* The open descriptor keeps the file usable, and no later exit path has to remove the name. */
    unlink(path);
    static char block[BLOCK];
    for (int i = 0; i < BLOCKS; i++) {
        /* Block i holds only the byte i, so a read can be checked from its offset alone. */
        memset(block, i, BLOCK);
        if (write(fd, block, BLOCK) != BLOCK)
            return 1;
    }
    static struct aiocb cbs[IN_FLIGHT];
    static char bufs[IN_FLIGHT][BLOCK];
    const struct aiocb *list[IN_FLIGHT];
    int next = 0, done = 0, bad = 0;
    for (int i = 0; i < IN_FLIGHT; i++) {
        cbs[i].aio_fildes = fd;
        cbs[i].aio_buf = bufs[i];
        cbs[i].aio_nbytes = BLOCK;
        /* The offset wraps after the last block: request 256 reads offset 0 again, and the 1024
           requests cover the file four times. */
        cbs[i].aio_offset = (off_t)(next++ % BLOCKS) * BLOCK;
        if (aio_read(&cbs[i]))
            return 2;
        list[i] = &cbs[i];
    }
    while (done < TOTAL) {
        if (aio_suspend(list, IN_FLIGHT, NULL) && errno != EINTR)
            return 3;
        for (int i = 0; i < IN_FLIGHT; i++) {
            if (!list[i] || aio_error(&cbs[i]) == EINPROGRESS)
                continue;
            /* Worked out before the refill below overwrites aio_offset. */
            int blk = (int)(cbs[i].aio_offset / BLOCK);
            /* aio_return comes first in the test because it must run once for each finished
               request. The casts matter where char is signed: block 200 reads back as -56. */
            if (aio_return(&cbs[i]) != BLOCK || bufs[i][0] != (char)blk || bufs[i][BLOCK - 1] != (char)blk)
                bad++;
            done++;
            if (next < TOTAL) {
                cbs[i].aio_offset = (off_t)(next++ % BLOCKS) * BLOCK;
                if (aio_read(&cbs[i]))
                    return 2;
            } else {
                /* aio_suspend ignores null entries, and the scan above skips them, so a retired
                   slot is not counted twice. */
                list[i] = NULL;
            }
        }
    }
    close(fd);
    return bad != 0;
}
