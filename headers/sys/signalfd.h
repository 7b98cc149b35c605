/*
 * Declares signalfd, whose descriptor yields pending signals as struct signalfd_siginfo records.
 * The signals should be blocked beforehand, or their normal disposition takes them.
 */
#ifndef _SYS_SIGNALFD_H
#define _SYS_SIGNALFD_H

#include <features.h>
#include <stdint.h>
#include <bits/sigset.h>

__VELA_BEGIN_DECLS

#define SFD_CLOEXEC  02000000
#define SFD_NONBLOCK 04000

struct signalfd_siginfo {
	uint32_t ssi_signo;
	int32_t ssi_errno;
	int32_t ssi_code;
	uint32_t ssi_pid;
	uint32_t ssi_uid;
	int32_t ssi_fd;
	uint32_t ssi_tid;
	uint32_t ssi_band;
	uint32_t ssi_overrun;
	uint32_t ssi_trapno;
	int32_t ssi_status;
	int32_t ssi_int;
	uint64_t ssi_ptr;
	uint64_t ssi_utime;
	uint64_t ssi_stime;
	uint64_t ssi_addr;
	uint16_t ssi_addr_lsb;
	uint16_t __pad2;
	int32_t ssi_syscall;
	uint64_t ssi_call_addr;
	uint32_t ssi_arch;
	/* The fields before this end at byte 100, so 28 more give the fixed record size of 128. */
	uint8_t __pad[28];
};

int signalfd(int, const sigset_t *, int);

__VELA_END_DECLS

#endif
