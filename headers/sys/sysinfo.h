/*
 * Declares sysinfo, which fills a record of uptime, load, memory and swap, and helpers that count
 * processors and pages.
 */
#ifndef _SYS_SYSINFO_H
#define _SYS_SYSINFO_H

#include <features.h>

__VELA_BEGIN_DECLS

#define SI_LOAD_SHIFT 16

/* The kernel's record, 64 bytes on this target. */
struct sysinfo {
	long uptime;
	/* Fixed point with SI_LOAD_SHIFT fraction bits: 98304 / 65536 is a load of 1.5. */
	unsigned long loads[3];
	unsigned long totalram;
	unsigned long freeram;
	unsigned long sharedram;
	unsigned long bufferram;
	unsigned long totalswap;
	unsigned long freeswap;
	unsigned short procs;
	unsigned short pad;
	unsigned long totalhigh;
	unsigned long freehigh;
	/* The memory and swap amounts must be multiplied by this to give bytes. */
	unsigned int mem_unit;
	char __reserved[8];
};

int sysinfo(struct sysinfo *);
int get_nprocs_conf(void);
int get_nprocs(void);
long get_phys_pages(void);
long get_avphys_pages(void);

__VELA_END_DECLS

#endif
