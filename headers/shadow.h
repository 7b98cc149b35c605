/*
 * Reads and writes shadow password entries, with the same split as the passwd calls between static
 * results and caller-supplied buffers.
 */
#ifndef _SHADOW_H
#define _SHADOW_H

#include <features.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>

#define SHADOW "/etc/shadow"

struct spwd {
	char *sp_namp;
	char *sp_pwdp;
	/* A count of days since 1 January 1970, as is sp_expire; the fields between them are numbers
	   of days. */
	long sp_lstchg;
	long sp_min;
	long sp_max;
	long sp_warn;
	long sp_inact;
	long sp_expire;
	unsigned long sp_flag;
};

struct _IO_FILE;
void setspent(void);
void endspent(void);
struct spwd *getspent(void);
struct spwd *fgetspent(struct _IO_FILE *);
struct spwd *sgetspent(const char *);
int putspent(const struct spwd *, struct _IO_FILE *);
struct spwd *getspnam(const char *);
int getspnam_r(const char *, struct spwd *, char *, size_t, struct spwd **);
int getspent_r(struct spwd *, char *, size_t, struct spwd **);
int sgetspent_r(const char *, struct spwd *, char *, size_t, struct spwd **);
int fgetspent_r(struct _IO_FILE *, struct spwd *, char *, size_t, struct spwd **);
/* Take this lock before changing the password files and release it with ulckpwdf. */
int lckpwdf(void);
int ulckpwdf(void);

__VELA_END_DECLS

#endif
