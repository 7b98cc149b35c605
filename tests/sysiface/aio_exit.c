/* A program that exits while requests are still pending (a read on an
 * empty pipe, which would never end) ends with its status, at once. */
// vela-test: expect-status=3
// vela-test: timeout=30
#include <aio.h>
#include <stdlib.h>
#include <unistd.h>

int main(void)
{
    static int p[2];
    static char buf[8];
    static struct aiocb cb[4];
    if (pipe(p))
        return 1;
    for (int i = 0; i < 4; i++) {
        cb[i].aio_fildes = p[0];
        cb[i].aio_buf = buf;
        cb[i].aio_nbytes = 1;
        if (aio_read(&cb[i]))
            return 2;
    }
    exit(3);
}
