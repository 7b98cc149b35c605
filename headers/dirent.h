/*
 * Declares directory reading at two levels: an opaque DIR stream that yields one entry at a time,
 * and calls that fill a caller's buffer with packed kernel records. Both record types start with
 * the same fields in the same order. Feature macros decide which of the extra calls and constants
 * a program sees.
 */
#ifndef _DIRENT_H
#define _DIRENT_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

typedef struct __dirstream DIR;

/* The kernel's getdents64 record. */
struct dirent {
	__vela_ino_t d_ino;
	__vela_off_t d_off;
	/* Length of this whole record in bytes, padding included. Walking a getdents buffer advances
	   by this value, not by sizeof, because records vary with the name. */
	unsigned short d_reclen;
	unsigned char d_type;
	char d_name[256];
};
#define d_fileno d_ino
#define _DIRENT_HAVE_D_RECLEN 1
#define _DIRENT_HAVE_D_OFF    1
#define _DIRENT_HAVE_D_TYPE   1

int closedir(DIR *);
DIR *fdopendir(int);
DIR *opendir(const char *);
struct dirent *readdir(DIR *);
int readdir_r(DIR *__VELA_RESTRICT, struct dirent *__VELA_RESTRICT, struct dirent **__VELA_RESTRICT);
void rewinddir(DIR *);
int dirfd(DIR *);
int alphasort(const struct dirent **, const struct dirent **);
int scandir(const char *, struct dirent ***, int (*)(const struct dirent *),
            int (*)(const struct dirent **, const struct dirent **));
#if defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
long telldir(DIR *);
void seekdir(DIR *, long);
#endif

#if defined(_DEFAULT_SOURCE) || (defined(_POSIX_C_SOURCE) && _POSIX_C_SOURCE > 200809L)
/* posix_getdents fills its buffer with these, the kernel's getdents64
 * records. */
typedef unsigned short reclen_t;
struct posix_dent {
	__vela_ino_t d_ino;
	__vela_off_t d_off;
	reclen_t d_reclen;
	unsigned char d_type;
	/* A flexible array: sizeof leaves the name out, so an object declared without extra storage
	   has no room for one. */
	__extension__ char d_name[];
};
__vela_ssize_t posix_getdents(int, void *, __SIZE_TYPE__, int);
#endif

#if defined(_DEFAULT_SOURCE)
# define DT_UNKNOWN 0
# define DT_FIFO    1
# define DT_CHR     2
# define DT_DIR     4
# define DT_BLK     6
# define DT_REG     8
# define DT_LNK     10
# define DT_SOCK    12
# define DT_WHT     14
/* Moves the type bits of a mode down to a DT_ value: IFTODT(0100644) is 8, DT_REG. DTTOIF(8) gives
   back 0100000, without permissions. */
# define IFTODT(x) ((x) >> 12 & 017)
# define DTTOIF(x) ((x) << 12)
int getdents(int, struct dirent *, __SIZE_TYPE__);
#endif
#if defined(_GNU_SOURCE)
int versionsort(const struct dirent **, const struct dirent **);
#endif
#ifdef __VELA_LFS64_NAMES
# define dirent64 dirent
# define readdir64 readdir
# define readdir64_r readdir_r
# define scandir64 scandir
# define alphasort64 alphasort
# define versionsort64 versionsort
# define getdents64 getdents
#endif

__VELA_END_DECLS

#endif
