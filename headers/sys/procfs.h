/* Core-file records (the ELF notes NT_PRSTATUS and NT_PRPSINFO). */
#ifndef _SYS_PROCFS_H
#define _SYS_PROCFS_H

#include <features.h>
#include <bits/types.h>
#include <sys/user.h>

__VELA_BEGIN_DECLS

#define ELF_NGREG  48
#define ELF_NFPREG 33
#define ELF_NVRREG 33
typedef unsigned long elf_greg_t;
/* 48 words: 192 bytes where long has 4 bytes. */
typedef elf_greg_t elf_gregset_t[ELF_NGREG];
typedef double elf_fpreg_t;
typedef elf_fpreg_t elf_fpregset_t[ELF_NFPREG];
/* The alignment matches the 16 bytes of a vector register. */
typedef struct { unsigned int u[4]; } __attribute__((__aligned__(16))) elf_vrreg_t;
typedef elf_vrreg_t elf_vrregset_t[ELF_NVRREG];

/* The code comes before the error number here, the reverse of their order in siginfo_t, so the two
   cannot be copied as one block. */
struct elf_siginfo {
	int si_signo;
	int si_code;
	int si_errno;
};

/* The kernel writes 32-bit times into the core files of 32-bit
 * processes. */
struct __vela_prtimeval {
	long tv_sec;
	long tv_usec;
};

/* Field order and types are the file format; a change would misread existing core files. */
struct elf_prstatus {
	struct elf_siginfo pr_info;
	short pr_cursig;
	unsigned long pr_sigpend;
	unsigned long pr_sighold;
	__vela_pid_t pr_pid;
	__vela_pid_t pr_ppid;
	__vela_pid_t pr_pgrp;
	__vela_pid_t pr_sid;
	struct __vela_prtimeval pr_utime;
	struct __vela_prtimeval pr_stime;
	struct __vela_prtimeval pr_cutime;
	struct __vela_prtimeval pr_cstime;
	elf_gregset_t pr_reg;
	/* Nonzero when the floating-point registers were saved too; they are stored in a note of their
	   own. */
	int pr_fpvalid;
};

#define ELF_PRARGSZ 80
struct elf_prpsinfo {
	char pr_state;
	char pr_sname;
	char pr_zomb;
	char pr_nice;
	unsigned long pr_flag;
	unsigned int pr_uid;
	unsigned int pr_gid;
	int pr_pid, pr_ppid, pr_pgrp, pr_sid;
	char pr_fname[16];
	/* Holds the start of the command line; longer ones are cut to fit. */
	char pr_psargs[ELF_PRARGSZ];
};

typedef void *psaddr_t;
typedef elf_gregset_t prgregset_t;
typedef elf_fpregset_t prfpregset_t;
typedef __vela_pid_t lwpid_t;
typedef struct elf_prstatus prstatus_t;
typedef struct elf_prpsinfo prpsinfo_t;

__VELA_END_DECLS

#endif
