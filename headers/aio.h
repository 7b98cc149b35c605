/* Asynchronous I/O.  The control block keeps the descriptor, the list
 * opcode, the buffer, the count and the notification at fixed places;
 * the request's error and result words at bytes 96 and 100 belong to the
 * library; the 64-bit offset is at byte 104. */
#ifndef _AIO_H
#define _AIO_H

#include <features.h>
#include <bits/types.h>
#include <bits/sigevent.h>
#include <time.h>

__VELA_BEGIN_DECLS

#include <bits/ssize_t.h>
#include <bits/off_t.h>

struct aiocb {
	int aio_fildes;
	int aio_lio_opcode;
	int aio_reqprio;
	volatile void *aio_buf;
	size_t aio_nbytes;
	struct sigevent aio_sigevent;
	void *__next, *__prev, *__queue;
	int __err;
	ssize_t __ret;
	off_t aio_offset;
	int __reserved[8];
};

#define AIO_CANCELED    0
#define AIO_NOTCANCELED 1
#define AIO_ALLDONE     2

#define LIO_READ  0
#define LIO_WRITE 1
#define LIO_NOP   2

#define LIO_WAIT   0
#define LIO_NOWAIT 1

int aio_read(struct aiocb *);
int aio_write(struct aiocb *);
int aio_error(const struct aiocb *);
ssize_t aio_return(struct aiocb *);
int aio_cancel(int, struct aiocb *);
int __VELA_TIME64(aio_suspend, __aio_suspend_time64, (const struct aiocb *const[], int, const struct timespec *));
int aio_fsync(int, struct aiocb *);
int lio_listio(int, struct aiocb *const[], int, struct sigevent *__VELA_RESTRICT);

#ifdef __VELA_LFS64_NAMES
# define aiocb64 aiocb
# define aio_read64 aio_read
# define aio_write64 aio_write
# define aio_error64 aio_error
# define aio_return64 aio_return
# define aio_cancel64 aio_cancel
# define aio_suspend64 aio_suspend
# define aio_fsync64 aio_fsync
# define lio_listio64 lio_listio
#endif

__VELA_END_DECLS

#endif
