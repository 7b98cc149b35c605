/*
 * Declares the readers and writers of mount table files such as fstab, where one line of text
 * corresponds to one struct mntent.
 */
#ifndef _MNTENT_H
#define _MNTENT_H

#include <features.h>
#include <paths.h>

__VELA_BEGIN_DECLS

#define MOUNTED _PATH_MOUNTED
#define MNTTAB  _PATH_MNTTAB

#define MNTTYPE_IGNORE "ignore"
#define MNTTYPE_NFS    "nfs"
#define MNTTYPE_SWAP   "swap"
#define MNTOPT_DEFAULTS "defaults"
#define MNTOPT_RO      "ro"
#define MNTOPT_RW      "rw"
#define MNTOPT_SUID    "suid"
#define MNTOPT_NOSUID  "nosuid"
#define MNTOPT_NOAUTO  "noauto"

struct mntent {
	char *mnt_fsname;
	char *mnt_dir;
	char *mnt_type;
	char *mnt_opts;
	/* Dump frequency, and below it the fsck pass, where 0 means no check. */
	int mnt_freq;
	int mnt_passno;
};

struct _IO_FILE;
struct _IO_FILE *setmntent(const char *, const char *);
struct mntent *getmntent(struct _IO_FILE *);
/* The strings of the filled entry point into the caller's buffer, so it must outlive them. */
struct mntent *getmntent_r(struct _IO_FILE *, struct mntent *, char *, int);
int addmntent(struct _IO_FILE *, const struct mntent *);
int endmntent(struct _IO_FILE *);
char *hasmntopt(const struct mntent *, const char *);

__VELA_END_DECLS

#endif
