/* Memory mapping.  PowerPC places MAP_NORESERVE, MAP_LOCKED and the
 * mlockall flags differently from other processors. */
#ifndef _SYS_MMAN_H
#define _SYS_MMAN_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/off_t.h>
#include <bits/mode_t.h>

#define MAP_FAILED ((void *)-1)

#define PROT_NONE  0
#define PROT_READ  1
#define PROT_WRITE 2
#define PROT_EXEC  4
#define PROT_SAO   0x10
#define PROT_GROWSDOWN 0x01000000
#define PROT_GROWSUP   0x02000000

#define MAP_SHARED          0x01
#define MAP_PRIVATE         0x02
#define MAP_SHARED_VALIDATE 0x03
#define MAP_TYPE            0x0f
#define MAP_FIXED           0x10
#define MAP_ANONYMOUS       0x20
#define MAP_ANON            MAP_ANONYMOUS
#define MAP_NORESERVE       0x40
#define MAP_LOCKED          0x80
#define MAP_GROWSDOWN       0x0100
#define MAP_DENYWRITE       0x0800
#define MAP_EXECUTABLE      0x1000
#define MAP_POPULATE        0x8000
#define MAP_NONBLOCK        0x10000
#define MAP_STACK           0x20000
#define MAP_HUGETLB         0x40000
#define MAP_SYNC            0x80000
#define MAP_FIXED_NOREPLACE 0x100000
#define MAP_FILE            0
#define MAP_HUGE_SHIFT      26
#define MAP_HUGE_MASK       0x3f

#define MS_ASYNC      1
#define MS_INVALIDATE 2
#define MS_SYNC       4

#define MCL_CURRENT 0x2000
#define MCL_FUTURE  0x4000
#define MCL_ONFAULT 0x8000

#define POSIX_MADV_NORMAL     0
#define POSIX_MADV_RANDOM     1
#define POSIX_MADV_SEQUENTIAL 2
#define POSIX_MADV_WILLNEED   3
#define POSIX_MADV_DONTNEED   4

#if defined(_DEFAULT_SOURCE)
# define MADV_NORMAL      0
# define MADV_RANDOM      1
# define MADV_SEQUENTIAL  2
# define MADV_WILLNEED    3
# define MADV_DONTNEED    4
# define MADV_FREE        8
# define MADV_REMOVE      9
# define MADV_DONTFORK    10
# define MADV_DOFORK      11
# define MADV_MERGEABLE   12
# define MADV_UNMERGEABLE 13
# define MADV_HUGEPAGE    14
# define MADV_NOHUGEPAGE  15
# define MADV_DONTDUMP    16
# define MADV_DODUMP      17
# define MADV_WIPEONFORK  18
# define MADV_KEEPONFORK  19
# define MADV_COLD        20
# define MADV_PAGEOUT     21
# define MADV_POPULATE_READ  22
# define MADV_POPULATE_WRITE 23
# define MADV_HWPOISON    100
# define MADV_SOFT_OFFLINE 101
# define MLOCK_ONFAULT    1
#endif

#if defined(_GNU_SOURCE)
# define MREMAP_MAYMOVE   1
# define MREMAP_FIXED     2
# define MREMAP_DONTUNMAP 4
# define MFD_CLOEXEC       0x0001U
# define MFD_ALLOW_SEALING 0x0002U
# define MFD_HUGETLB       0x0004U
# define MFD_NOEXEC_SEAL   0x0008U
# define MFD_EXEC          0x0010U
# define PKEY_DISABLE_ACCESS  0x1
# define PKEY_DISABLE_WRITE   0x2
# define PKEY_DISABLE_EXECUTE 0x4
void *mremap(void *, size_t, size_t, int, ...);
int remap_file_pages(void *, size_t, int, size_t, int);
int memfd_create(const char *, unsigned int);
/* With flags of 0 this acts as mlock; MLOCK_ONFAULT locks pages only as they are touched. */
int mlock2(const void *, size_t, unsigned int);
/* The first argument is reserved and must be 0; the second takes the PKEY_DISABLE_ bits. */
int pkey_alloc(unsigned int, unsigned int);
int pkey_free(int);
/* A key of -1 makes this behave as plain mprotect. */
int pkey_mprotect(void *, size_t, int, int);
#endif

/* Failure is reported as MAP_FAILED, not as a null pointer. The flags need one of the sharing
   types held in the MAP_TYPE bits, and the file offset must be a multiple of the page size. */
void *mmap(void *, size_t, int, int, int, off_t);
/* The address must be page-aligned, and a range holding no mapping is not an error. */
int munmap(void *, size_t);
int mprotect(void *, size_t, int);
/* MS_ASYNC and MS_SYNC exclude each other. */
int msync(void *, size_t, int);
int mlock(const void *, size_t);
int munlock(const void *, size_t);
/* MCL_ONFAULT only modifies the other two flags, so it must be joined with MCL_CURRENT or
   MCL_FUTURE. */
int mlockall(int);
int munlockall(void);
/* Returns the error number itself and leaves errno alone, unlike madvise. */
int posix_madvise(void *, size_t, int);
/* A newly created object has length zero and must be sized, as with ftruncate, before its mapping
   can be used. */
int shm_open(const char *, int, mode_t);
/* Only the name goes at once; the memory lasts until the last mapping and descriptor are gone. */
int shm_unlink(const char *);

#if defined(_DEFAULT_SOURCE)
int madvise(void *, size_t, int);
/* The vector needs one byte per page, counting a partial page as whole: 10000 bytes in 4096-byte
   pages take 3. */
int mincore(void *, size_t, unsigned char *);
#endif

#ifdef __VELA_LFS64
#include <bits/types64.h>
#endif
#ifdef __VELA_LFS64_NAMES
# define mmap64 mmap
#endif

__VELA_END_DECLS

#endif
