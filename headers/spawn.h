/*
 * Starts a program in a new process without a separate fork and exec. The caller prepares an
 * attributes object and a list of file actions, each with its init call, passes them to
 * posix_spawn or posix_spawnp, and then destroys them. Either object may be left out by passing
 * null.
 */
#ifndef _SPAWN_H
#define _SPAWN_H

#include <features.h>
#include <bits/types.h>
#include <bits/sigset.h>
#include <sched.h>

__VELA_BEGIN_DECLS

#include <bits/pid_t.h>
#include <bits/mode_t.h>

#define POSIX_SPAWN_RESETIDS      0x01
#define POSIX_SPAWN_SETPGROUP     0x02
#define POSIX_SPAWN_SETSIGDEF     0x04
#define POSIX_SPAWN_SETSIGMASK    0x08
#define POSIX_SPAWN_SETSCHEDPARAM 0x10
#define POSIX_SPAWN_SETSCHEDULER  0x20
#define POSIX_SPAWN_USEVFORK      0x40
#define POSIX_SPAWN_SETSID        0x80

/* 336 bytes: flags, process group, default-signal set, signal mask, then
 * at byte 272 the routine that executes the program. */
typedef struct {
	int __flags;
	pid_t __pgrp;
	/* With 128-byte signal sets, 8 + 2 * 128 + 8 = 272, which puts __fn at the byte named above. */
	sigset_t __def, __mask;
	int __prio, __pol;
	void *__fn;
	/* Together with __fn it fills 64 bytes whatever the pointer size, giving 272 + 64 = 336. */
	char __pad[64 - sizeof(void *)];
} posix_spawnattr_t;

typedef struct {
	int __pad0[2];
	void *__actions;
	int __pad[16];
} posix_spawn_file_actions_t;

/* Returns an error number instead of setting errno, and stores the child's ID through the first
   pointer when that is not null. The argument and environment arrays end in a null pointer. */
int posix_spawn(pid_t *__VELA_RESTRICT, const char *__VELA_RESTRICT,
                const posix_spawn_file_actions_t *, const posix_spawnattr_t *__VELA_RESTRICT,
                char *const *__VELA_RESTRICT, char *const *__VELA_RESTRICT);
/* Differs in looking the name up along PATH when it contains no slash. */
int posix_spawnp(pid_t *__VELA_RESTRICT, const char *__VELA_RESTRICT,
                 const posix_spawn_file_actions_t *, const posix_spawnattr_t *__VELA_RESTRICT,
                 char *const *__VELA_RESTRICT, char *const *__VELA_RESTRICT);

int posix_spawnattr_init(posix_spawnattr_t *);
int posix_spawnattr_destroy(posix_spawnattr_t *);
/* Setting a value is not enough: a mask, group or policy takes effect when its flag is given here,
   for example POSIX_SPAWN_SETSIGMASK for posix_spawnattr_setsigmask. */
int posix_spawnattr_setflags(posix_spawnattr_t *, short);
int posix_spawnattr_getflags(const posix_spawnattr_t *__VELA_RESTRICT, short *__VELA_RESTRICT);
/* Process group 0 puts the child in a new group whose ID is its own process ID. */
int posix_spawnattr_setpgroup(posix_spawnattr_t *, pid_t);
int posix_spawnattr_getpgroup(const posix_spawnattr_t *__VELA_RESTRICT, pid_t *__VELA_RESTRICT);
int posix_spawnattr_setsigmask(posix_spawnattr_t *__VELA_RESTRICT, const sigset_t *__VELA_RESTRICT);
int posix_spawnattr_getsigmask(const posix_spawnattr_t *__VELA_RESTRICT, sigset_t *__VELA_RESTRICT);
/* The signals in this set are returned to their default action in the child. */
int posix_spawnattr_setsigdefault(posix_spawnattr_t *__VELA_RESTRICT, const sigset_t *__VELA_RESTRICT);
int posix_spawnattr_getsigdefault(const posix_spawnattr_t *__VELA_RESTRICT, sigset_t *__VELA_RESTRICT);
int posix_spawnattr_setschedparam(posix_spawnattr_t *__VELA_RESTRICT,
                                  const struct sched_param *__VELA_RESTRICT);
int posix_spawnattr_getschedparam(const posix_spawnattr_t *__VELA_RESTRICT,
                                  struct sched_param *__VELA_RESTRICT);
int posix_spawnattr_setschedpolicy(posix_spawnattr_t *, int);
int posix_spawnattr_getschedpolicy(const posix_spawnattr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);

int posix_spawn_file_actions_init(posix_spawn_file_actions_t *);
int posix_spawn_file_actions_destroy(posix_spawn_file_actions_t *);
int posix_spawn_file_actions_addopen(posix_spawn_file_actions_t *__VELA_RESTRICT, int,
                                     const char *__VELA_RESTRICT, int, mode_t);
int posix_spawn_file_actions_addclose(posix_spawn_file_actions_t *, int);
/* Actions run in the child in the order they were added. Opening a file on 1 and then duplicating
   1 to 2 sends both streams to the file; the reverse order leaves 2 on the old output. */
int posix_spawn_file_actions_adddup2(posix_spawn_file_actions_t *, int, int);

#if defined(_DEFAULT_SOURCE)
/* Later actions with relative paths are resolved from the new directory. */
int posix_spawn_file_actions_addchdir_np(posix_spawn_file_actions_t *__VELA_RESTRICT,
                                         const char *__VELA_RESTRICT);
int posix_spawn_file_actions_addfchdir_np(posix_spawn_file_actions_t *, int);
#endif

__VELA_END_DECLS

#endif
