/* Terminal control with the PowerPC kernel's termios: 19 control
 * characters with the line discipline after them, and flag and
 * control-character values of their own (VEOF 4, VMIN 5, ICANON 0x100,
 * ECHO 8, ...). */
#ifndef _TERMIOS_H
#define _TERMIOS_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/pid_t.h>
typedef __vela_cc_t cc_t;
typedef __vela_speed_t speed_t;
typedef __vela_tcflag_t tcflag_t;

/* The V indices below use slots 0 to 16 of these 19. */
#define NCCS 19
/* tcgetattr fills this and tcsetattr applies it. Read the settings first and change only the
   wanted bits, so that the others survive. */
struct termios {
	tcflag_t c_iflag;
	tcflag_t c_oflag;
	tcflag_t c_cflag;
	tcflag_t c_lflag;
	cc_t c_cc[NCCS];
	cc_t c_line;
	speed_t __c_ispeed;
	speed_t __c_ospeed;
};

/* An index into c_cc, not a character: c_cc[VINTR] = 3 makes Ctrl-C the interrupt key. */
#define VINTR    0
#define VQUIT    1
#define VERASE   2
#define VKILL    3
#define VEOF     4
/* Has a slot apart from VEOF, so setting the limits of a noncanonical read leaves the end-of-file
   character alone. */
#define VMIN     5
#define VEOL     6
#define VTIME    7
#define VEOL2    8
#define VSWTC    9
#define VWERASE  10
#define VREPRINT 11
#define VSUSP    12
#define VSTART   13
#define VSTOP    14
#define VLNEXT   15
#define VDISCARD 16

#define IGNBRK  0x0001
#define BRKINT  0x0002
#define IGNPAR  0x0004
#define PARMRK  0x0008
#define INPCK   0x0010
#define ISTRIP  0x0020
#define INLCR   0x0040
#define IGNCR   0x0080
#define ICRNL   0x0100
#define IXON    0x0200
#define IXOFF   0x0400
#define IXANY   0x0800
#define IUCLC   0x1000
#define IMAXBEL 0x2000
#define IUTF8   0x4000

#define OPOST  0x00001
#define ONLCR  0x00002
#define OLCUC  0x00004
#define OCRNL  0x00008
#define ONOCR  0x00010
#define ONLRET 0x00020
#define OFILL  0x00040
#define OFDEL  0x00080
/* A mask over a two-bit field: clear it before setting a new delay, because NL1 | NL2 reads as
   NL3. */
#define NLDLY  0x00300
#define NL0    0x00000
#define NL1    0x00100
#define NL2    0x00200
#define NL3    0x00300
#define TABDLY 0x00c00
#define TAB0   0x00000
#define TAB1   0x00400
#define TAB2   0x00800
#define TAB3   0x00c00
/* The same value as TAB3: tabs are expanded to spaces. */
#define XTABS  0x00c00
#define CRDLY  0x03000
#define CR0    0x00000
#define CR1    0x01000
#define CR2    0x02000
#define CR3    0x03000
#define FFDLY  0x04000
#define FF0    0x00000
#define FF1    0x04000
#define BSDLY  0x08000
#define BS0    0x00000
#define BS1    0x08000
#define VTDLY  0x10000
#define VT0    0x00000
#define VT1    0x10000

/* Speeds are codes, not rates: B9600 is 0x0d, so 9600 itself must not be stored. B0 asks for the
   line to be hung up. */
#define B0       0x00
#define B50      0x01
#define B75      0x02
#define B110     0x03
#define B134     0x04
#define B150     0x05
#define B200     0x06
#define B300     0x07
#define B600     0x08
#define B1200    0x09
#define B1800    0x0a
#define B2400    0x0b
#define B4800    0x0c
#define B9600    0x0d
#define B19200   0x0e
#define B38400   0x0f
#define B57600   0x10
#define B115200  0x11
#define B230400  0x12
#define B460800  0x13
#define B500000  0x14
#define B576000  0x15
#define B921600  0x16
#define B1000000 0x17
#define B1152000 0x18
#define B1500000 0x19
#define B2000000 0x1a
#define B2500000 0x1b
#define B3000000 0x1c
#define B3500000 0x1d
#define B4000000 0x1e
#define BOTHER   0x1f
#define EXTA     B19200
#define EXTB     B38400
#define CBAUD    0x000000ff
/* Zero, because the codes up to 0x1f all fit in CBAUD and need no extra bit. */
#define CBAUDEX  0x00000000
#define CIBAUD   0x00ff0000
/* Moving CBAUD left by 16 bits gives CIBAUD, the place of the input speed. */
#define IBSHIFT  16

/* Clear this field before choosing a size: CS5 is 0, and CS6 | CS7 reads as CS8. */
#define CSIZE   0x00000300
#define CS5     0x00000000
#define CS6     0x00000100
#define CS7     0x00000200
#define CS8     0x00000300
#define CSTOPB  0x00000400
#define CREAD   0x00000800
#define PARENB  0x00001000
#define PARODD  0x00002000
#define HUPCL   0x00004000
#define CLOCAL  0x00008000
#define ADDRB   0x20000000
#define CMSPAR  0x40000000
#define CRTSCTS 0x80000000

#define ECHOKE  0x00000001
#define ECHOE   0x00000002
#define ECHOK   0x00000004
#define ECHO    0x00000008
#define ECHONL  0x00000010
#define ECHOPRT 0x00000020
#define ECHOCTL 0x00000040
#define ISIG    0x00000080
#define ICANON  0x00000100
#define IEXTEN  0x00000400
#define XCASE   0x00004000
#define TOSTOP  0x00400000
#define FLUSHO  0x00800000
#define EXTPROC 0x10000000
#define PENDIN  0x20000000
#define NOFLSH  0x80000000

/* The first four names belong to tcflow, the FLUSH names to tcflush and the TCSA names to
   tcsetattr. Their values overlap, so a name given to the wrong call still compiles. */
#define TCOOFF 0
#define TCOON  1
#define TCIOFF 2
#define TCION  3
#define TCIFLUSH  0
#define TCOFLUSH  1
#define TCIOFLUSH 2
#define TCSANOW   0
#define TCSADRAIN 1
#define TCSAFLUSH 2

speed_t cfgetospeed(const struct termios *);
speed_t cfgetispeed(const struct termios *);
int cfsetospeed(struct termios *, speed_t);
int cfsetispeed(struct termios *, speed_t);
int tcgetattr(int, struct termios *);
/* Succeeds if any of the changes took effect, so read the settings back where each one matters.
   TCSADRAIN waits until output is sent, and TCSAFLUSH also drops unread input. */
int tcsetattr(int, int, const struct termios *);
int tcsendbreak(int, int);
int tcdrain(int);
int tcflush(int, int);
int tcflow(int, int);
pid_t tcgetsid(int);
#if defined(_DEFAULT_SOURCE)
/* Changes only the structure; tcsetattr must still apply it. */
void cfmakeraw(struct termios *);
int cfsetspeed(struct termios *, speed_t);
#endif
#if defined(_DEFAULT_SOURCE) || defined(_XOPEN_SOURCE)
#include <sys/ioctl.h>
/* <sys/ioctl.h> supplies struct winsize. */
int tcgetwinsize(int, struct winsize *);
int tcsetwinsize(int, const struct winsize *);
#endif

__VELA_END_DECLS

#endif
