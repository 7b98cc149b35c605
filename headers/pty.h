/*
 * Declares the calls that open a pseudo-terminal pair, forkpty also forking a child that runs on
 * the slave side.
 */
#ifndef _PTY_H
#define _PTY_H

#include <features.h>
#include <termios.h>
#include <sys/ioctl.h>

__VELA_BEGIN_DECLS

int openpty(int *, int *, char *, const struct termios *, const struct winsize *);
int forkpty(int *, char *, const struct termios *, const struct winsize *);

__VELA_END_DECLS

#endif
