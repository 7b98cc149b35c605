/* Sockets.  PowerPC numbers the low-water marks, the receive and send
 * time-outs and the credential options differently from other processors;
 * the time-out and time-stamp options are the kernel's 64-bit-time ones
 * because struct timeval has 64-bit seconds here. */
#ifndef _SYS_SOCKET_H
#define _SYS_SOCKET_H

#include <features.h>
#include <bits/types.h>
#include <bits/iovec.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/ssize_t.h>
#ifndef _VELA_SOCKLEN_T
#define _VELA_SOCKLEN_T
typedef __vela_socklen_t socklen_t;
#endif
#include <bits/sa_family_t.h>
#include <bits/pid_t.h>
#include <bits/uid_t.h>

/* The generic form of an address. Callers cast a pointer to the protocol's own address struct to
   this type, and sa_family tells which struct it really is. */
struct sockaddr {
	sa_family_t sa_family;
	char sa_data[14];
};

struct sockaddr_storage {
	sa_family_t ss_family;
	/* Makes the whole struct 128 bytes. With a 2-byte family and a 4-byte long the padding is 122
	   bytes, so __ss_align starts at 124; being a long, it also gives the struct that type's
	   alignment. */
	char __ss_padding[128 - sizeof(sa_family_t) - sizeof(unsigned long)];
	unsigned long __ss_align;
};

struct msghdr {
	void *msg_name;
	/* For recvmsg this is the size of the name buffer on entry and the length of the sender's
	   address on return. */
	socklen_t msg_namelen;
	struct iovec *msg_iov;
	int msg_iovlen;
	void *msg_control;
	/* Must hold the size of the control buffer before each recvmsg, because the call replaces it
	   with the length actually used. */
	socklen_t msg_controllen;
	/* Filled in by recvmsg, for example with MSG_TRUNC or MSG_CTRUNC; sendmsg ignores it and uses
	   its flags argument. */
	int msg_flags;
};

struct cmsghdr {
	/* Counts the header and the data but not the padding after the data, which is what CMSG_LEN
	   gives. */
	socklen_t cmsg_len;
	int cmsg_level;
	int cmsg_type;
};

struct linger {
	/* Nonzero turns lingering on, and l_linger is then the time in seconds that close may wait for
	   unsent data. */
	int l_onoff;
	int l_linger;
};

#if defined(_GNU_SOURCE)
/* The data of an SCM_CREDENTIALS control message, and the record that SO_PEERCRED returns. */
struct ucred {
	pid_t pid;
	uid_t uid;
	gid_t gid;
};
struct mmsghdr {
	struct msghdr msg_hdr;
	/* Set by recvmmsg and sendmmsg to the number of bytes moved for this one message. */
	unsigned int msg_len;
};
/* Declared at file scope because a struct first named inside the recvmmsg prototype would be a
   separate type, visible only there. */
struct timespec;
#endif

/* Rounds n up to a multiple of sizeof(long); the mask works because that size is a power of two.
   With 4-byte longs 13 becomes 16 and 12 stays 12. */
#define __VELA_CMSG_ALIGN(n) (((n) + sizeof(long) - 1) & ~(sizeof(long) - 1))
/* The data starts right behind the header. Its three 4-byte fields make 12 bytes, already a
   multiple of the long size, so no gap is needed. */
#define CMSG_DATA(c) ((unsigned char *)((struct cmsghdr *)(c) + 1))
/* Gives null when the current length is less than a header, since a length of 0 would keep a loop
   on the same entry, or when this entry, rounded up, and another header do not fit in the rest of
   the buffer. With msg_controllen 32 and a first cmsg_len of 16, 16 + 12 = 28 fits and the next
   header is at offset 16; with msg_controllen 24 the result is null. */
#define CMSG_NXTHDR(m, c) \
	((c)->cmsg_len < sizeof(struct cmsghdr) || \
	 __VELA_CMSG_ALIGN((c)->cmsg_len) + sizeof(struct cmsghdr) > \
	 (size_t)((unsigned char *)(m)->msg_control + (m)->msg_controllen - (unsigned char *)(c)) \
	 ? (struct cmsghdr *)0 : (struct cmsghdr *)((unsigned char *)(c) + __VELA_CMSG_ALIGN((c)->cmsg_len)))
/* Null when the control buffer cannot hold even one header, so a loop over a message without
   control data ends at once. */
#define CMSG_FIRSTHDR(m) ((size_t)(m)->msg_controllen >= sizeof(struct cmsghdr) \
	? (struct cmsghdr *)(m)->msg_control : (struct cmsghdr *)0)
#define CMSG_ALIGN(n) __VELA_CMSG_ALIGN(n)
/* The room one entry takes in a buffer, padding included, whereas CMSG_LEN is the value for
   cmsg_len. For 5 data bytes this is 8 + 12 = 20 and CMSG_LEN is 12 + 5 = 17. */
#define CMSG_SPACE(n) (__VELA_CMSG_ALIGN(n) + __VELA_CMSG_ALIGN(sizeof(struct cmsghdr)))
#define CMSG_LEN(n)   (__VELA_CMSG_ALIGN(sizeof(struct cmsghdr)) + (n))

/* The data is an array of descriptors; the receiver gets new descriptors for the same open files
   and must close them itself. */
#define SCM_RIGHTS      1
#define SCM_CREDENTIALS 2

#define SOCK_STREAM    1
#define SOCK_DGRAM     2
#define SOCK_RAW       3
#define SOCK_RDM       4
#define SOCK_SEQPACKET 5
#define SOCK_DCCP      6
#define SOCK_PACKET    10
/* This flag and SOCK_CLOEXEC are ORed into the type argument of socket and socketpair, or passed
   as the flags of accept4. */
#define SOCK_NONBLOCK  04000
#define SOCK_CLOEXEC   02000000

#define PF_UNSPEC     0
#define PF_LOCAL      1
#define PF_UNIX       PF_LOCAL
#define PF_FILE       PF_LOCAL
#define PF_INET       2
#define PF_AX25       3
#define PF_IPX        4
#define PF_APPLETALK  5
#define PF_NETROM     6
#define PF_BRIDGE     7
#define PF_ATMPVC     8
#define PF_X25        9
#define PF_INET6      10
#define PF_ROSE       11
#define PF_DECnet     12
#define PF_NETBEUI    13
#define PF_SECURITY   14
#define PF_KEY        15
#define PF_NETLINK    16
#define PF_ROUTE      PF_NETLINK
#define PF_PACKET     17
#define PF_ASH        18
#define PF_ECONET     19
#define PF_ATMSVC     20
#define PF_RDS        21
#define PF_SNA        22
#define PF_IRDA       23
#define PF_PPPOX      24
#define PF_WANPIPE    25
#define PF_LLC        26
#define PF_IB         27
#define PF_MPLS       28
#define PF_CAN        29
#define PF_TIPC       30
#define PF_BLUETOOTH  31
#define PF_IUCV       32
#define PF_RXRPC      33
#define PF_ISDN       34
#define PF_PHONET     35
#define PF_IEEE802154 36
#define PF_CAIF       37
#define PF_ALG        38
#define PF_NFC        39
#define PF_VSOCK      40
#define PF_KCM        41
#define PF_QIPCRTR    42
#define PF_SMC        43
#define PF_XDP        44
#define PF_MCTP       45
/* One more than the highest family above, so it must rise when a family is added. */
#define PF_MAX        46

/* Each AF_ name is defined through its PF_ name, so the two sets cannot drift apart and either
   works in socket or in sa_family. */
#define AF_UNSPEC     PF_UNSPEC
#define AF_LOCAL      PF_LOCAL
#define AF_UNIX       AF_LOCAL
#define AF_FILE       AF_LOCAL
#define AF_INET       PF_INET
#define AF_AX25       PF_AX25
#define AF_IPX        PF_IPX
#define AF_APPLETALK  PF_APPLETALK
#define AF_NETROM     PF_NETROM
#define AF_BRIDGE     PF_BRIDGE
#define AF_ATMPVC     PF_ATMPVC
#define AF_X25        PF_X25
#define AF_INET6      PF_INET6
#define AF_ROSE       PF_ROSE
#define AF_DECnet     PF_DECnet
#define AF_NETBEUI    PF_NETBEUI
#define AF_SECURITY   PF_SECURITY
#define AF_KEY        PF_KEY
#define AF_NETLINK    PF_NETLINK
#define AF_ROUTE      PF_ROUTE
#define AF_PACKET     PF_PACKET
#define AF_ASH        PF_ASH
#define AF_ECONET     PF_ECONET
#define AF_ATMSVC     PF_ATMSVC
#define AF_RDS        PF_RDS
#define AF_SNA        PF_SNA
#define AF_IRDA       PF_IRDA
#define AF_PPPOX      PF_PPPOX
#define AF_WANPIPE    PF_WANPIPE
#define AF_LLC        PF_LLC
#define AF_IB         PF_IB
#define AF_MPLS       PF_MPLS
#define AF_CAN        PF_CAN
#define AF_TIPC       PF_TIPC
#define AF_BLUETOOTH  PF_BLUETOOTH
#define AF_IUCV       PF_IUCV
#define AF_RXRPC      PF_RXRPC
#define AF_ISDN       PF_ISDN
#define AF_PHONET     PF_PHONET
#define AF_IEEE802154 PF_IEEE802154
#define AF_CAIF       PF_CAIF
#define AF_ALG        PF_ALG
#define AF_NFC        PF_NFC
#define AF_VSOCK      PF_VSOCK
#define AF_KCM        PF_KCM
#define AF_QIPCRTR    PF_QIPCRTR
#define AF_SMC        PF_SMC
#define AF_XDP        PF_XDP
#define AF_MCTP       PF_MCTP
#define AF_MAX        PF_MAX

#define SOMAXCONN 4096

/* The level argument of getsockopt and setsockopt: SOL_SOCKET goes with the SO_ options, the
   others with a protocol's own options. The levels up to 255, apart from SOL_SOCKET, are IP
   protocol numbers; those from 261 lie above that 8-bit range. */
#define SOL_SOCKET  1
#define SOL_IP      0
#define SOL_TCP     6
#define SOL_UDP     17
#define SOL_IPV6    41
#define SOL_ICMPV6  58
#define SOL_RAW     255
#define SOL_DECNET  261
#define SOL_X25     262
#define SOL_PACKET  263
#define SOL_ATM     264
#define SOL_AAL     265
#define SOL_IRDA    266
#define SOL_NETBEUI 267
#define SOL_LLC     268
#define SOL_DCCP    269
#define SOL_NETLINK 270
#define SOL_TIPC    271
#define SOL_RXRPC   272
#define SOL_PPPOL2TP 273
#define SOL_BLUETOOTH 274
#define SOL_PNPIPE  275
#define SOL_RDS     276
#define SOL_IUCV    277
#define SOL_CAIF    278
#define SOL_ALG     279
#define SOL_NFC     280
#define SOL_KCM     281
#define SOL_TLS     282
#define SOL_XDP     283

#define SO_DEBUG        1
#define SO_REUSEADDR    2
#define SO_TYPE         3
#define SO_ERROR        4
#define SO_DONTROUTE    5
#define SO_BROADCAST    6
#define SO_SNDBUF       7
#define SO_RCVBUF       8
#define SO_KEEPALIVE    9
#define SO_OOBINLINE    10
#define SO_NO_CHECK     11
#define SO_PRIORITY     12
#define SO_LINGER       13
#define SO_BSDCOMPAT    14
#define SO_REUSEPORT    15
/* Numbers 16 to 21 must not be copied from the generic Linux table, where 16 is SO_PASSCRED and
   the low-water marks are 18 and 19. */
#define SO_RCVLOWAT     16
#define SO_SNDLOWAT     17
/* The _OLD options exchange records with 32-bit seconds, so they do not match the struct timeval
   used here. */
#define SO_RCVTIMEO_OLD 18
#define SO_SNDTIMEO_OLD 19
#define SO_PASSCRED     20
#define SO_PEERCRED     21
#define SO_SECURITY_AUTHENTICATION 22
#define SO_SECURITY_ENCRYPTION_TRANSPORT 23
#define SO_SECURITY_ENCRYPTION_NETWORK 24
#define SO_BINDTODEVICE 25
#define SO_ATTACH_FILTER 26
#define SO_DETACH_FILTER 27
/* One number serves both directions: setsockopt attaches a filter with it and getsockopt reads the
   filter back. */
#define SO_GET_FILTER   SO_ATTACH_FILTER
#define SO_PEERNAME     28
#define SO_TIMESTAMP_OLD 29
#define SO_ACCEPTCONN   30
#define SO_PEERSEC      31
#define SO_SNDBUFFORCE  32
#define SO_RCVBUFFORCE  33
#define SO_PASSSEC      34
#define SO_TIMESTAMPNS_OLD 35
#define SO_MARK         36
#define SO_TIMESTAMPING_OLD 37
#define SO_PROTOCOL     38
#define SO_DOMAIN       39
#define SO_RXQ_OVFL     40
#define SO_WIFI_STATUS  41
#define SO_PEEK_OFF     42
#define SO_NOFCS        43
#define SO_LOCK_FILTER  44
#define SO_SELECT_ERR_QUEUE 45
#define SO_BUSY_POLL    46
#define SO_MAX_PACING_RATE 47
#define SO_BPF_EXTENSIONS 48
#define SO_INCOMING_CPU 49
#define SO_ATTACH_BPF   50
/* Classic and extended BPF filters are detached by the same option. */
#define SO_DETACH_BPF   SO_DETACH_FILTER
#define SO_ATTACH_REUSEPORT_CBPF 51
#define SO_ATTACH_REUSEPORT_EBPF 52
#define SO_CNX_ADVICE   53
#define SO_MEMINFO      55
#define SO_INCOMING_NAPI_ID 56
#define SO_COOKIE       57
#define SO_PEERGROUPS   59
#define SO_ZEROCOPY     60
#define SO_TXTIME       61
#define SO_BINDTOIFINDEX 62
#define SO_TIMESTAMP_NEW 63
#define SO_TIMESTAMPNS_NEW 64
#define SO_TIMESTAMPING_NEW 65
#define SO_RCVTIMEO_NEW 66
#define SO_SNDTIMEO_NEW 67
#define SO_DETACH_REUSEPORT_BPF 68
#define SO_PREFER_BUSY_POLL 69
#define SO_BUSY_POLL_BUDGET 70
#define SO_NETNS_COOKIE 71
#define SO_BUF_LOCK     72
#define SO_RESERVE_MEM  73
#define SO_TXREHASH     74
#define SO_RCVMARK      75
/* The plain names select the _NEW numbers. The SCM_ names below must follow them, because a time
   stamp arrives in a control message whose type is the number of the option that asked for it. */
#define SO_TIMESTAMP    SO_TIMESTAMP_NEW
#define SO_TIMESTAMPNS  SO_TIMESTAMPNS_NEW
#define SO_TIMESTAMPING SO_TIMESTAMPING_NEW
#define SO_RCVTIMEO     SO_RCVTIMEO_NEW
#define SO_SNDTIMEO     SO_SNDTIMEO_NEW
#define SCM_TIMESTAMP   SO_TIMESTAMP
#define SCM_TIMESTAMPNS SO_TIMESTAMPNS
#define SCM_TIMESTAMPING SO_TIMESTAMPING
#define SCM_WIFI_STATUS SO_WIFI_STATUS
#define SCM_TXTIME      SO_TXTIME

#define MSG_OOB          0x0001
/* Leaves the data queued, so the next receive returns it again. */
#define MSG_PEEK         0x0002
#define MSG_DONTROUTE    0x0004
/* This flag and MSG_TRUNC are reported in msg_flags when the control data or the datagram did not
   fit its buffer. */
#define MSG_CTRUNC       0x0008
#define MSG_PROXY        0x0010
#define MSG_TRUNC        0x0020
#define MSG_DONTWAIT     0x0040
#define MSG_EOR          0x0080
#define MSG_WAITALL      0x0100
#define MSG_FIN          0x0200
#define MSG_SYN          0x0400
#define MSG_CONFIRM      0x0800
#define MSG_RST          0x1000
#define MSG_ERRQUEUE     0x2000
/* A send to a closed stream then fails with EPIPE without raising SIGPIPE. */
#define MSG_NOSIGNAL     0x4000
#define MSG_MORE         0x8000
/* For recvmmsg: it waits for the first message only, then takes what is already there. */
#define MSG_WAITFORONE   0x10000
#define MSG_BATCH        0x40000
#define MSG_ZEROCOPY     0x4000000
#define MSG_FASTOPEN     0x20000000
#define MSG_CMSG_CLOEXEC 0x40000000

#define SHUT_RD   0
#define SHUT_WR   1
#define SHUT_RDWR 2

/* The length is the buffer size on entry and the real address length on return. A larger value
   than was passed in means the address was cut short. */
int accept(int, struct sockaddr *__VELA_RESTRICT, socklen_t *__VELA_RESTRICT);
int bind(int, const struct sockaddr *, socklen_t);
int connect(int, const struct sockaddr *, socklen_t);
int getpeername(int, struct sockaddr *__VELA_RESTRICT, socklen_t *__VELA_RESTRICT);
int getsockname(int, struct sockaddr *__VELA_RESTRICT, socklen_t *__VELA_RESTRICT);
int getsockopt(int, int, int, void *__VELA_RESTRICT, socklen_t *__VELA_RESTRICT);
int listen(int, int);
/* On a stream, 0 for a nonzero size means the peer has finished sending; on a datagram socket it
   can be an empty datagram. */
ssize_t recv(int, void *, size_t, int);
ssize_t recvfrom(int, void *__VELA_RESTRICT, size_t, int, struct sockaddr *__VELA_RESTRICT,
                 socklen_t *__VELA_RESTRICT);
ssize_t recvmsg(int, struct msghdr *, int);
/* A stream may take fewer bytes than asked, so callers need to loop on the returned count. */
ssize_t send(int, const void *, size_t, int);
ssize_t sendmsg(int, const struct msghdr *, int);
ssize_t sendto(int, const void *, size_t, int, const struct sockaddr *, socklen_t);
int setsockopt(int, int, int, const void *, socklen_t);
/* Acts on the connection itself, so it affects every descriptor that refers to the socket, unlike
   close. */
int shutdown(int, int);
int sockatmark(int);
int socket(int, int, int);
int socketpair(int, int, int, int[2]);

#if defined(_GNU_SOURCE)
/* Sets the flags as the descriptor is created, which leaves no moment when another thread's fork
   and exec could inherit it. */
int accept4(int, struct sockaddr *__VELA_RESTRICT, socklen_t *__VELA_RESTRICT, int);
/* Returns the number of messages received, which may be less than the array length. */
int __VELA_TIME64(recvmmsg, __recvmmsg_time64, (int, struct mmsghdr *, unsigned int, int, struct timespec *));
int sendmmsg(int, struct mmsghdr *, unsigned int, int);
#endif

__VELA_END_DECLS

#endif
