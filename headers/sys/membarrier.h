/*
 * Numbers the commands of membarrier and declares the call itself; including no other header, it
 * writes out its own C linkage block.
 */
#ifndef _SYS_MEMBARRIER_H
#define _SYS_MEMBARRIER_H

#ifdef __cplusplus
extern "C" {
#endif

/* The commands of membarrier(2). */
#define MEMBARRIER_CMD_QUERY                                0
/* Single bits from here on, because MEMBARRIER_CMD_QUERY returns the supported commands as a mask. */
#define MEMBARRIER_CMD_GLOBAL                               1
#define MEMBARRIER_CMD_SHARED                               MEMBARRIER_CMD_GLOBAL
#define MEMBARRIER_CMD_GLOBAL_EXPEDITED                     2
#define MEMBARRIER_CMD_REGISTER_GLOBAL_EXPEDITED            4
#define MEMBARRIER_CMD_PRIVATE_EXPEDITED                    8
/* Must be issued before MEMBARRIER_CMD_PRIVATE_EXPEDITED, which otherwise fails with EPERM. */
#define MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED           16
#define MEMBARRIER_CMD_PRIVATE_EXPEDITED_SYNC_CORE          32
#define MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED_SYNC_CORE 64
#define MEMBARRIER_CMD_PRIVATE_EXPEDITED_RSEQ               128
#define MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED_RSEQ      256

#define MEMBARRIER_CMD_FLAG_CPU 1

int membarrier(int, unsigned int);

#ifdef __cplusplus
}
#endif

#endif
