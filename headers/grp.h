/*
 * Declares lookups in the group database by ID, by name or in sequence. The plain forms return
 * library-owned storage that a later call may overwrite, while the _r forms use the caller's
 * buffer.
 */
#ifndef _GRP_H
#define _GRP_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/uid_t.h>

struct group {
	char *gr_name;
	char *gr_passwd;
	gid_t gr_gid;
	/* Member names, ended by a null pointer. */
	char **gr_mem;
};

struct group *getgrgid(gid_t);
struct group *getgrnam(const char *);
/* A return of 0 with a null result pointer means no such group; ERANGE means the buffer is too
   small. */
int getgrgid_r(gid_t, struct group *, char *, size_t, struct group **);
int getgrnam_r(const char *, struct group *, char *, size_t, struct group **);

#if defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
struct group *getgrent(void);
void endgrent(void);
void setgrent(void);
#endif

#if defined(_DEFAULT_SOURCE)
struct _IO_FILE;
struct group *fgetgrent(struct _IO_FILE *);
int putgrent(const struct group *, struct _IO_FILE *);
int getgrouplist(const char *, gid_t, gid_t *, int *);
int setgroups(size_t, const gid_t *);
int initgroups(const char *, gid_t);
#endif
#if defined(_GNU_SOURCE)
/* A buffer size that holds most entries for the reentrant forms. */
#define NSS_BUFLEN_GROUP 1024
int getgrent_r(struct group *, char *, size_t, struct group **);
int fgetgrent_r(struct _IO_FILE *, struct group *, char *, size_t, struct group **);
#endif

__VELA_END_DECLS

#endif
