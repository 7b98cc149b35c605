/*
 * Gives access to the user database by name, by user ID or entry by entry. The plain lookups may
 * reuse one static record, so copy what must outlive the next call. The _r forms keep the strings
 * in the caller's buffer instead.
 */
#ifndef _PWD_H
#define _PWD_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/uid_t.h>

struct passwd {
	char *pw_name;
	char *pw_passwd;
	uid_t pw_uid;
	gid_t pw_gid;
	char *pw_gecos;
	char *pw_dir;
	char *pw_shell;
};

struct passwd *getpwnam(const char *);
struct passwd *getpwuid(uid_t);
/* Returns an error number; a missing user is a zero return with the result pointer set to null. */
int getpwnam_r(const char *, struct passwd *, char *, size_t, struct passwd **);
int getpwuid_r(uid_t, struct passwd *, char *, size_t, struct passwd **);

#if defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
void endpwent(void);
struct passwd *getpwent(void);
void setpwent(void);
#endif

#if defined(_DEFAULT_SOURCE)
/* Declared here so that stream parameters work without including stdio.h. */
struct _IO_FILE;
struct passwd *fgetpwent(struct _IO_FILE *);
int putpwent(const struct passwd *, struct _IO_FILE *);
#endif
#if defined(_GNU_SOURCE)
/* A buffer size that holds most entries for the reentrant forms. */
#define NSS_BUFLEN_PASSWD 1024
int getpwent_r(struct passwd *, char *, size_t, struct passwd **);
int fgetpwent_r(struct _IO_FILE *, struct passwd *, char *, size_t, struct passwd **);
#endif

__VELA_END_DECLS

#endif
