/*
 * Offers the login records of utmpx.h under the older utmp names, with sizes and file paths as
 * plain aliases.
 */
#ifndef _UTMP_H
#define _UTMP_H

#include <features.h>
#include <utmpx.h>
#include <paths.h>

__VELA_BEGIN_DECLS

#define UT_LINESIZE __UT_LINESIZE
#define UT_NAMESIZE __UT_NAMESIZE
#define UT_HOSTSIZE __UT_HOSTSIZE

#define ut_name ut_user
#define ut_time ut_tv.tv_sec
#define ut_xtime ut_tv.tv_sec
#define ut_addr ut_addr_v6[0]
#define UTMP_FILE     _PATH_UTMP
#define UTMP_FILENAME _PATH_UTMP
#define WTMP_FILE     _PATH_WTMP
#define WTMP_FILENAME _PATH_WTMP

/* The same record as struct utmpx. */
struct utmp {
	/* struct utmp is a distinct type from struct utmpx, so a change to a field's size or order has
	   to be made in both. */
	short ut_type;
	pid_t ut_pid;
	char ut_line[UT_LINESIZE];
	char ut_id[4];
	char ut_user[UT_NAMESIZE];
	char ut_host[UT_HOSTSIZE];
	struct __exit_status ut_exit;
	int ut_session;
	struct {
		int tv_sec;
		int tv_usec;
	} ut_tv;
	int ut_addr_v6[4];
	char __reserved[20];
};

/* The int time keeps a record at 4 + 32 + 256 = 292 bytes, whatever the width of time_t. */
struct lastlog {
	int ll_time;
	char ll_line[UT_LINESIZE];
	char ll_host[UT_HOSTSIZE];
};

void endutent(void);
struct utmp *getutent(void);
/* The argument is a search key, matched through its ut_type and ut_id. */
struct utmp *getutid(const struct utmp *);
struct utmp *getutline(const struct utmp *);
struct utmp *pututline(const struct utmp *);
void setutent(void);
int utmpname(const char *);
void updwtmp(const char *, const struct utmp *);
void logwtmp(const char *, const char *, const char *);
int login_tty(int);
void login(const struct utmp *);
int logout(const char *);

__VELA_END_DECLS

#endif
