/*
 * Declares the file tree walkers, which call back for each entry with an FTW_* type code; nftw
 * also takes ORed flags.
 */
#ifndef _FTW_H
#define _FTW_H

#include <features.h>
#include <sys/stat.h>

__VELA_BEGIN_DECLS

#define FTW_F   1
#define FTW_D   2
#define FTW_DNR 3
#define FTW_NS  4
#define FTW_SL  5
#define FTW_DP  6
#define FTW_SLN 7

#define FTW_PHYS  1
#define FTW_MOUNT 2
#define FTW_CHDIR 4
#define FTW_DEPTH 8

struct FTW {
	/* Offset of the file name within the path: 5 for "/usr/lib". */
	int base;
	int level;
};

int ftw(const char *, int (*)(const char *, const struct stat *, int), int);
int nftw(const char *, int (*)(const char *, const struct stat *, int, struct FTW *), int, int);
#ifdef __VELA_LFS64_NAMES
# define ftw64 ftw
# define nftw64 nftw
#endif

__VELA_END_DECLS

#endif
