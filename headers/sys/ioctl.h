/* ioctl requests of the terminal, file and socket drivers.  PowerPC
 * encodes the direction in three bits (none 1, read 2, write 4) above a
 * 13-bit size, so the classic termios requests differ from other
 * processors. */
#ifndef _SYS_IOCTL_H
#define _SYS_IOCTL_H

#include <features.h>

__VELA_BEGIN_DECLS

#define _IOC_NRBITS   8
#define _IOC_TYPEBITS 8
#define _IOC_SIZEBITS 13
#define _IOC_DIRBITS  3
#define _IOC_NRSHIFT   0
#define _IOC_TYPESHIFT 8
#define _IOC_SIZESHIFT 16
#define _IOC_DIRSHIFT  29
#define _IOC_NONE  1U
#define _IOC_READ  2U
#define _IOC_WRITE 4U
#define _IOC(d, t, n, s) ((unsigned int)(((d) << _IOC_DIRSHIFT) | ((t) << _IOC_TYPESHIFT) | \
	((n) << _IOC_NRSHIFT) | ((s) << _IOC_SIZESHIFT)))
#define _IO(t, n)       _IOC(_IOC_NONE, (t), (n), 0)
#define _IOR(t, n, T)   _IOC(_IOC_READ, (t), (n), sizeof(T))
#define _IOW(t, n, T)   _IOC(_IOC_WRITE, (t), (n), sizeof(T))
#define _IOWR(t, n, T)  _IOC(_IOC_READ | _IOC_WRITE, (t), (n), sizeof(T))
#define _IOC_DIR(r)  (((r) >> _IOC_DIRSHIFT) & 7)
#define _IOC_TYPE(r) (((r) >> _IOC_TYPESHIFT) & 0xff)
#define _IOC_NR(r)   (((r) >> _IOC_NRSHIFT) & 0xff)
#define _IOC_SIZE(r) (((r) >> _IOC_SIZESHIFT) & 0x1fff)

struct winsize {
	/* The four unsigned shorts make up the 8 bytes encoded as the size in TIOCGWINSZ and
	   TIOCSWINSZ. */
	unsigned short ws_row;
	unsigned short ws_col;
	unsigned short ws_xpixel;
	unsigned short ws_ypixel;
};

/* Requests are written out as numbers but follow _IOC: here direction 1 shifted by 29 gives
   0x20000000, the type is 0x66 ('f'), the number is 1 and the size is 0. */
#define FIOCLEX          0x20006601U
#define FIONCLEX         0x20006602U
/* Direction 4 gives 0x80000000 and size 4 gives 0x00040000, so this is _IOW of an int with type
   'f' and number 0x7d. */
#define FIOASYNC         0x8004667dU
#define FIONBIO          0x8004667eU
#define FIONREAD         0x4004667fU
/* Same value as FIONREAD, so the two cannot both be case labels in one switch. */
#define TIOCINQ          0x4004667fU
#define FIOQSIZE         0x40086680U
/* The size field is 0x2c, so the kernel's structure for this request has 44 bytes; a structure of
   another size does not match. */
#define TCGETS           0x402c7413U
#define TCSETS           0x802c7414U
#define TCSETSW          0x802c7415U
#define TCSETSF          0x802c7416U
/* The older termio requests carry size 0x14, which is 20 bytes. */
#define TCGETA           0x40147417U
#define TCSETA           0x80147418U
#define TCSETAW          0x80147419U
/* The request number jumps from 0x19 to 0x1c here, so the group cannot be derived by counting up. */
#define TCSETAF          0x8014741cU
#define TCSBRK           0x2000741dU
#define TCXONC           0x2000741eU
#define TCFLSH           0x2000741fU
/* Direction is seen from the caller: setting the size writes to the kernel (4), while TIOCGWINSZ
   reads from it (2). */
#define TIOCSWINSZ       0x80087467U
#define TIOCGWINSZ       0x40087468U
#define TIOCSTART        0x2000746eU
#define TIOCSTOP         0x2000746fU
#define TIOCOUTQ         0x40047473U
#define TIOCSPGRP        0x80047476U
#define TIOCGPGRP        0x40047477U
/* A plain number with no direction or size encoded, so _IOC_DIR and _IOC_SIZE give 0 for it. Such
   requests are mixed with encoded ones below, and code must not rely on those fields for all
   requests. */
#define TIOCEXCL         0x540c
#define TIOCNXCL         0x540d
#define TIOCSCTTY        0x540e
#define TIOCSTI          0x5412
#define TIOCMGET         0x5415
#define TIOCMBIS         0x5416
#define TIOCMBIC         0x5417
#define TIOCMSET         0x5418
#define TIOCGSOFTCAR     0x5419
#define TIOCSSOFTCAR     0x541a
#define TIOCLINUX        0x541c
#define TIOCCONS         0x541d
#define TIOCGSERIAL      0x541e
#define TIOCSSERIAL      0x541f
#define TIOCPKT          0x5420
#define TIOCNOTTY        0x5422
#define TIOCSETD         0x5423
#define TIOCGETD         0x5424
#define TCSBRKP          0x5425
#define TIOCSBRK         0x5427
#define TIOCCBRK         0x5428
#define TIOCGSID         0x5429
#define TIOCGRS485       0x542e
#define TIOCSRS485       0x542f
/* Encoded again, with type 0x54 ('T'): a read of 4 bytes. */
#define TIOCGPTN         0x40045430U
#define TIOCSPTLCK       0x80045431U
#define TIOCGDEV         0x40045432U
#define TIOCSIG          0x80045436U
#define TIOCVHANGUP      0x5437
#define TIOCGPKT         0x40045438U
#define TIOCGPTLCK       0x40045439U
#define TIOCGEXCL        0x40045440U
#define TIOCGPTPEER      0x20005441U
#define TIOCSERCONFIG    0x5453
#define TIOCSERGWILD     0x5454
#define TIOCSERSWILD     0x5455
#define TIOCGLCKTRMIOS   0x5456
#define TIOCSLCKTRMIOS   0x5457
#define TIOCSERGSTRUCT   0x5458
#define TIOCSERGETLSR    0x5459
#define TIOCSERGETMULTI  0x545a
#define TIOCSERSETMULTI  0x545b
#define TIOCMIWAIT       0x545c
#define TIOCGICOUNT      0x545d
/* The plain requests from here to SIOCPROTOPRIVATE have 0x89 in the type byte and no direction or
   size. */
#define FIOSETOWN        0x8901
#define SIOCSPGRP        0x8902
#define FIOGETOWN        0x8903
#define SIOCGPGRP        0x8904
#define SIOCATMARK       0x8905
#define SIOCADDRT        0x890b
#define SIOCDELRT        0x890c
#define SIOCGIFNAME      0x8910
#define SIOCSIFLINK      0x8911
#define SIOCGIFCONF      0x8912
#define SIOCGIFFLAGS     0x8913
#define SIOCSIFFLAGS     0x8914
#define SIOCGIFADDR      0x8915
#define SIOCSIFADDR      0x8916
#define SIOCGIFDSTADDR   0x8917
#define SIOCSIFDSTADDR   0x8918
#define SIOCGIFBRDADDR   0x8919
#define SIOCSIFBRDADDR   0x891a
#define SIOCGIFNETMASK   0x891b
#define SIOCSIFNETMASK   0x891c
#define SIOCGIFMETRIC    0x891d
#define SIOCSIFMETRIC    0x891e
#define SIOCGIFMTU       0x8921
#define SIOCSIFMTU       0x8922
#define SIOCSIFNAME      0x8923
#define SIOCSIFHWADDR    0x8924
#define SIOCGIFHWADDR    0x8927
#define SIOCADDMULTI     0x8931
#define SIOCDELMULTI     0x8932
#define SIOCGIFINDEX     0x8933
#define SIOCGIFTXQLEN    0x8942
#define SIOCSIFTXQLEN    0x8943
#define SIOCDARP         0x8953
#define SIOCGARP         0x8954
#define SIOCSARP         0x8955
#define SIOCGIFMAP       0x8970
#define SIOCSIFMAP       0x8971
/* First of sixteen values, up to 0x89ff, left to individual network drivers. */
#define SIOCDEVPRIVATE   0x89f0
#define SIOCPROTOPRIVATE 0x89e0

/* These are bits to be combined in the int that TIOCMGET fills and TIOCMSET, TIOCMBIS and TIOCMBIC
   take by pointer. */
#define TIOCM_LE         0x1
#define TIOCM_DTR        0x2
#define TIOCM_RTS        0x4
#define TIOCM_ST         0x8
#define TIOCM_SR         0x10
#define TIOCM_CTS        0x20
#define TIOCM_CAR        0x40
#define TIOCM_RNG        0x80
#define TIOCM_DSR        0x100
/* Second name for the TIOCM_CAR bit, as TIOCM_RI is for TIOCM_RNG. */
#define TIOCM_CD         0x40
#define TIOCM_RI         0x80
#define TIOCM_OUT1       0x2000
#define TIOCM_OUT2       0x4000
#define TIOCM_LOOP       0x8000
/* In packet mode a read from the pseudoterminal master starts with a status byte: zero means that
   data follows, otherwise it holds a combination of the bits below. */
#define TIOCPKT_DATA     0x0
#define TIOCPKT_FLUSHREAD 0x1
#define TIOCPKT_FLUSHWRITE 0x2
#define TIOCPKT_STOP     0x4
#define TIOCPKT_START    0x8
#define TIOCPKT_NOSTOP   0x10
#define TIOCPKT_DOSTOP   0x20
#define TIOCPKT_IOCTL    0x40

/* Line discipline numbers, passed to TIOCSETD through a pointer to int. */
#define N_TTY    0
#define N_SLIP   1
#define N_MOUSE  2
#define N_PPP    3
#define N_STRIP  4
#define N_AX25   5
#define N_X25    6
#define N_6PACK  7
#define N_MASC   8
#define N_R3964  9
#define N_PROFIBUS_FDL 10
#define N_IRDA   11
#define N_SMSBLOCK 12
#define N_HDLC   13
#define N_SYNC_PPP 14
#define N_HCI    15

/* struct timeval and timespec carry 64-bit seconds: the _NEW requests. */
#define SIOCGSTAMP   0x40108906U
#define SIOCGSTAMP_OLD 0x8906
#define SIOCGSTAMPNS 0x40108907U
#define SIOCGSTAMPNS_OLD 0x8907

/* The type of the third argument depends on the request and is not checked by the compiler. Keep
   requests in an unsigned type: 0x80087467 held in an int turns negative and is sign-extended
   where long has 64 bits. */
int ioctl(int, unsigned long, ...);

__VELA_END_DECLS

#endif
