/* The kernel's statx record, for the statx call. */
#ifndef _BITS_STATX_H
#define _BITS_STATX_H

#include <stdint.h>

struct statx_timestamp {
	int64_t tv_sec;
	uint32_t tv_nsec;
	/* Brings the timestamp to 16 bytes. */
	int32_t __pad;
};
struct statx {
	/* On return, tells which fields the kernel filled in; test a field's STATX_ bit before relying
	   on it. */
	uint32_t stx_mask;
	uint32_t stx_blksize;
	uint64_t stx_attributes;
	uint32_t stx_nlink;
	uint32_t stx_uid;
	uint32_t stx_gid;
	uint16_t stx_mode;
	/* Keeps stx_ino at offset 32, on an 8-byte boundary. */
	uint16_t __pad0;
	uint64_t stx_ino;
	uint64_t stx_size;
	uint64_t stx_blocks;
	/* Shows which bits of stx_attributes the filesystem supports: a clear attribute means "no"
	   only if its bit is set here. */
	uint64_t stx_attributes_mask;
	struct statx_timestamp stx_atime;
	struct statx_timestamp stx_btime;
	struct statx_timestamp stx_ctime;
	struct statx_timestamp stx_mtime;
	uint32_t stx_rdev_major;
	uint32_t stx_rdev_minor;
	uint32_t stx_dev_major;
	uint32_t stx_dev_minor;
	uint64_t stx_mnt_id;
	uint32_t stx_dio_mem_align;
	uint32_t stx_dio_offset_align;
	/* Room for later kernel fields; it brings the record to 256 bytes, and shrinking it would let
	   the kernel write past the end. */
	uint64_t __spare[12];
};

#define STATX_TYPE        0x00000001U
#define STATX_MODE        0x00000002U
#define STATX_NLINK       0x00000004U
#define STATX_UID         0x00000008U
#define STATX_GID         0x00000010U
#define STATX_ATIME       0x00000020U
#define STATX_MTIME       0x00000040U
#define STATX_CTIME       0x00000080U
#define STATX_INO         0x00000100U
#define STATX_SIZE        0x00000200U
#define STATX_BLOCKS      0x00000400U
/* The eleven bits above combined, the fields that plain stat also reports. */
#define STATX_BASIC_STATS 0x000007ffU
#define STATX_BTIME       0x00000800U
#define STATX_MNT_ID      0x00001000U
#define STATX_DIOALIGN    0x00002000U
/* Only the basic bits plus STATX_BTIME: STATX_MNT_ID and STATX_DIOALIGN must be requested
   separately. */
#define STATX_ALL         0x00000fffU

#define STATX_ATTR_COMPRESSED 0x00000004
#define STATX_ATTR_IMMUTABLE  0x00000010
#define STATX_ATTR_APPEND     0x00000020
#define STATX_ATTR_NODUMP     0x00000040
#define STATX_ATTR_ENCRYPTED  0x00000800
#define STATX_ATTR_AUTOMOUNT  0x00001000
#define STATX_ATTR_MOUNT_ROOT 0x00002000
#define STATX_ATTR_VERITY     0x00100000
#define STATX_ATTR_DAX        0x00200000

#endif
