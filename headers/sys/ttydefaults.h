/*
 * Gives the settings a terminal starts from: flag sets and a speed built from <termios.h> names,
 * which must be defined wherever the macros are used, and the default control characters.
 */
#ifndef _SYS_TTYDEFAULTS_H
#define _SYS_TTYDEFAULTS_H

#define TTYDEF_IFLAG (BRKINT | ISTRIP | ICRNL | IMAXBEL | IXON | IXANY)
#define TTYDEF_OFLAG (OPOST | ONLCR | XTABS)
#define TTYDEF_LFLAG (ECHO | ICANON | ISIG | IEXTEN | ECHOE | ECHOKE | ECHOCTL)
#define TTYDEF_CFLAG (CREAD | CS7 | PARENB | HUPCL)
#define TTYDEF_SPEED (B9600)

/* Keeps the low five bits, so CTRL('d') is 0x64 & 0x1f = 4, the byte the Ctrl-D key sends. */
#define CTRL(x) ((x) & 037)
#define CEOF    CTRL('d')
#define CEOL    '\0'
#define CERASE  0177
#define CINTR   CTRL('c')
#define CSTATUS '\0'
#define CKILL   CTRL('u')
#define CMIN    1
#define CQUIT   034
#define CSUSP   CTRL('z')
#define CTIME   0
#define CDSUSP  CTRL('y')
#define CSTART  CTRL('q')
#define CSTOP   CTRL('s')
#define CLNEXT  CTRL('v')
#define CDISCARD CTRL('o')
#define CWERASE CTRL('w')
#define CREPRINT CTRL('r')
#define CEOT    CEOF
#define CBRK    CEOL
#define CRPRNT  CREPRINT
#define CFLUSH  CDISCARD

#endif
