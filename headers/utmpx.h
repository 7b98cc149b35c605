/* Login records, in the file format the login programs of this system
 * share (384 bytes per record, 32-bit seconds in the time stamp). */
#ifndef _UTMPX_H
#define _UTMPX_H

#include <features.h>
#include <bits/types.h>
#include <bits/timeval.h>

__VELA_BEGIN_DECLS

#include <bits/pid_t.h>

#define __UT_LINESIZE 32
#define __UT_NAMESIZE 32
#define __UT_HOSTSIZE 256

struct __exit_status {
	short e_termination;
	short e_exit;
};

/* Two padding bytes after ut_type align ut_pid, so ut_exit starts at 2 + 2 + 4 + 32 + 4 + 32 + 256
   = 332. The remaining 4 + 4 + 8 + 16 + 20 bytes bring the record to 384. */
struct utmpx {
	short ut_type;
	pid_t ut_pid;
	char ut_line[__UT_LINESIZE];
	char ut_id[4];
	char ut_user[__UT_NAMESIZE];
	char ut_host[__UT_HOSTSIZE];
	struct __exit_status ut_exit;
	int ut_session;
	struct {
		/* Plain ints instead of struct timeval, because a 64-bit time_t here would move the fields
		   after it and break the file format. */
		int tv_sec;
		int tv_usec;
	} ut_tv;
	int ut_addr_v6[4];
	char __reserved[20];
};

#define EMPTY         0
#define RUN_LVL       1
#define BOOT_TIME     2
#define NEW_TIME      3
#define OLD_TIME      4
#define INIT_PROCESS  5
#define LOGIN_PROCESS 6
#define USER_PROCESS  7
#define DEAD_PROCESS  8
#define ACCOUNTING    9

void endutxent(void);
struct utmpx *getutxent(void);
struct utmpx *getutxid(const struct utmpx *);
struct utmpx *getutxline(const struct utmpx *);
struct utmpx *pututxline(const struct utmpx *);
void setutxent(void);

#if defined(_GNU_SOURCE)
int utmpxname(const char *);
void updwtmpx(const char *, const struct utmpx *);
#endif

__VELA_END_DECLS

#endif
