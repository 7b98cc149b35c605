/*
 * Defines the IPv4 and IPv6 address types, protocol numbers, socket options and the structs those
 * options take. Applications fill a sockaddr_in or sockaddr_in6 and pass it to the socket calls as
 * a struct sockaddr, with the family member telling which it is. Ports and addresses in them are
 * in network byte order, which here equals the processor's order. The address tests and the byte
 * order macros depend on that, so they hold just for a big-endian target.
 */
#ifndef _NETINET_IN_H
#define _NETINET_IN_H

#include <features.h>
#include <bits/types.h>
#include <stdint.h>
#include <sys/socket.h>

__VELA_BEGIN_DECLS

typedef __vela_in_port_t in_port_t;
typedef __vela_in_addr_t in_addr_t;

struct in_addr {
	in_addr_t s_addr;
};

struct sockaddr_in {
	sa_family_t sin_family;
	in_port_t sin_port;
	struct in_addr sin_addr;
	/* Padding: 2 + 2 + 4 + 8 = 16 bytes, the size of struct sockaddr. */
	unsigned char sin_zero[8];
};

struct in6_addr {
	/* One address seen as bytes, half words or words. The word view also gives the struct the
	   alignment that the word-wise tests below need. */
	union {
		uint8_t __s6_addr[16];
		uint16_t __s6_addr16[8];
		uint32_t __s6_addr32[4];
	} __in6_union;
};
#define s6_addr __in6_union.__s6_addr
#if defined(_DEFAULT_SOURCE)
/* Kept from strict POSIX programs, for which these names are not reserved. */
# define s6_addr16 __in6_union.__s6_addr16
# define s6_addr32 __in6_union.__s6_addr32
#endif

struct sockaddr_in6 {
	sa_family_t sin6_family;
	in_port_t sin6_port;
	uint32_t sin6_flowinfo;
	struct in6_addr sin6_addr;
	/* The interface index for a link-local address, which is ambiguous without it; 0 when there is
	   no scope. */
	uint32_t sin6_scope_id;
};

struct ipv6_mreq {
	struct in6_addr ipv6mr_multiaddr;
	/* An interface index, where 0 leaves the choice to the kernel. */
	unsigned int ipv6mr_interface;
};

/* Objects for assignment and comparison. A static initializer in C needs a constant, which is what
   the _INIT macros are for. */
extern const struct in6_addr in6addr_any;
extern const struct in6_addr in6addr_loopback;
/* The three levels of braces are the struct, its union and the byte array, which must stay the
   first union member for this to work. */
#define IN6ADDR_ANY_INIT      { { { 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 } } }
#define IN6ADDR_LOOPBACK_INIT { { { 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1 } } }

#define INET_ADDRSTRLEN  16
#define INET6_ADDRSTRLEN 46

#define INADDR_ANY        ((in_addr_t)0x00000000)
#define INADDR_BROADCAST  ((in_addr_t)0xffffffff)
/* The same bits as INADDR_BROADCAST, so inet_addr returning it may mean a failure or a valid
   255.255.255.255. */
#define INADDR_NONE       ((in_addr_t)0xffffffff)
/* Written as a host-order number, so portable callers still pass it through htonl. */
#define INADDR_LOOPBACK   ((in_addr_t)0x7f000001)
#define INADDR_UNSPEC_GROUP    ((in_addr_t)0xe0000000)
#define INADDR_ALLHOSTS_GROUP  ((in_addr_t)0xe0000001)
#define INADDR_ALLRTRS_GROUP   ((in_addr_t)0xe0000002)
#define INADDR_MAX_LOCAL_GROUP ((in_addr_t)0xe00000ff)

#define IPPROTO_IP       0
/* Shares 0 with IPPROTO_IP; which one is meant depends on whether it is an IPv6 next header or a
   socket argument. */
#define IPPROTO_HOPOPTS  0
#define IPPROTO_ICMP     1
#define IPPROTO_IGMP     2
#define IPPROTO_IPIP     4
#define IPPROTO_TCP      6
#define IPPROTO_EGP      8
#define IPPROTO_PUP      12
#define IPPROTO_UDP      17
#define IPPROTO_IDP      22
#define IPPROTO_TP       29
#define IPPROTO_DCCP     33
#define IPPROTO_IPV6     41
#define IPPROTO_ROUTING  43
#define IPPROTO_FRAGMENT 44
#define IPPROTO_RSVP     46
#define IPPROTO_GRE      47
#define IPPROTO_ESP      50
#define IPPROTO_AH       51
#define IPPROTO_ICMPV6   58
#define IPPROTO_NONE     59
#define IPPROTO_DSTOPTS  60
#define IPPROTO_MTP      92
#define IPPROTO_BEETPH   94
#define IPPROTO_ENCAP    98
#define IPPROTO_PIM      103
#define IPPROTO_COMP     108
#define IPPROTO_L2TP     115
#define IPPROTO_SCTP     132
#define IPPROTO_MH       135
#define IPPROTO_UDPLITE  136
#define IPPROTO_MPLS     137
#define IPPROTO_ETHERNET 143
#define IPPROTO_RAW      255
/* Above 255, so it exists just as an argument to socket and cannot appear in the 8-bit protocol
   field of a packet. */
#define IPPROTO_MPTCP    262
#define IPPROTO_MAX      263

/* Ports below this normally need privilege to bind. */
#define IPPORT_RESERVED 1024

/* Compares a word at a time. The argument is a pointer and is evaluated up to four times, so it
   must have no side effects. */
#define IN6_IS_ADDR_UNSPECIFIED(a) \
	(!((const uint32_t *)(a)->s6_addr)[0] && !((const uint32_t *)(a)->s6_addr)[1] && \
	 !((const uint32_t *)(a)->s6_addr)[2] && !((const uint32_t *)(a)->s6_addr)[3])
#define IN6_IS_ADDR_LOOPBACK(a) \
	(!((const uint32_t *)(a)->s6_addr)[0] && !((const uint32_t *)(a)->s6_addr)[1] && \
	 !((const uint32_t *)(a)->s6_addr)[2] && ((const uint32_t *)(a)->s6_addr)[3] == 1)
#define IN6_IS_ADDR_MULTICAST(a) ((a)->s6_addr[0] == 0xff)
/* Tests the first ten bits, fe80::/10: for febf the second byte gives 0xbf & 0xc0 = 0x80, a match,
   while fec0 gives 0xc0 and falls to the next macro. */
#define IN6_IS_ADDR_LINKLOCAL(a) ((a)->s6_addr[0] == 0xfe && ((a)->s6_addr[1] & 0xc0) == 0x80)
#define IN6_IS_ADDR_SITELOCAL(a) ((a)->s6_addr[0] == 0xfe && ((a)->s6_addr[1] & 0xc0) == 0xc0)
#define IN6_IS_ADDR_V4MAPPED(a) \
	(!((const uint32_t *)(a)->s6_addr)[0] && !((const uint32_t *)(a)->s6_addr)[1] && \
	 ((const uint32_t *)(a)->s6_addr)[2] == 0xffff)
/* The comparison with 1 keeps out :: and ::1, which also begin with 96 zero bits. */
#define IN6_IS_ADDR_V4COMPAT(a) \
	(!((const uint32_t *)(a)->s6_addr)[0] && !((const uint32_t *)(a)->s6_addr)[1] && \
	 !((const uint32_t *)(a)->s6_addr)[2] && ((const uint32_t *)(a)->s6_addr)[3] > 1)
/* The low four bits of the second byte are the scope, and the upper four are flags that the test
   ignores: ff02::1 and ff12::1 both have scope 2. */
#define IN6_IS_ADDR_MC_NODELOCAL(a) (IN6_IS_ADDR_MULTICAST(a) && ((a)->s6_addr[1] & 0xf) == 0x1)
#define IN6_IS_ADDR_MC_LINKLOCAL(a) (IN6_IS_ADDR_MULTICAST(a) && ((a)->s6_addr[1] & 0xf) == 0x2)
#define IN6_IS_ADDR_MC_SITELOCAL(a) (IN6_IS_ADDR_MULTICAST(a) && ((a)->s6_addr[1] & 0xf) == 0x5)
#define IN6_IS_ADDR_MC_ORGLOCAL(a)  (IN6_IS_ADDR_MULTICAST(a) && ((a)->s6_addr[1] & 0xf) == 0x8)
#define IN6_IS_ADDR_MC_GLOBAL(a)    (IN6_IS_ADDR_MULTICAST(a) && ((a)->s6_addr[1] & 0xf) == 0xe)
/* Takes two pointers to addresses and compares the words from the front, stopping at the first
   difference. */
#define IN6_ARE_ADDR_EQUAL(a, b) \
	(((const uint32_t *)(a))[0] == ((const uint32_t *)(b))[0] && \
	 ((const uint32_t *)(a))[1] == ((const uint32_t *)(b))[1] && \
	 ((const uint32_t *)(a))[2] == ((const uint32_t *)(b))[2] && \
	 ((const uint32_t *)(a))[3] == ((const uint32_t *)(b))[3])

/* The network byte order is this processor's own. */
#define htonl(x) ((uint32_t)(x))
/* Nothing is swapped, but the cast still cuts the value to the width: htons(0x12345) gives 0x2345. */
#define htons(x) ((uint16_t)(x))
#define ntohl(x) ((uint32_t)(x))
#define ntohs(x) ((uint16_t)(x))
/* The parentheses stop the macros above from expanding here, so that real functions are declared
   too, for callers that take their address. */
uint32_t (htonl)(uint32_t);
uint16_t (htons)(uint16_t);
uint32_t (ntohl)(uint32_t);
uint16_t (ntohs)(uint16_t);

#define IP_TOS             1
#define IP_TTL             2
#define IP_HDRINCL         3
#define IP_OPTIONS         4
#define IP_ROUTER_ALERT    5
#define IP_RECVOPTS        6
#define IP_RETOPTS         7
#define IP_PKTINFO         8
#define IP_PKTOPTIONS      9
#define IP_MTU_DISCOVER    10
#define IP_RECVERR         11
#define IP_RECVTTL         12
#define IP_RECVTOS         13
#define IP_MTU             14
#define IP_FREEBIND        15
#define IP_IPSEC_POLICY    16
#define IP_XFRM_POLICY     17
#define IP_PASSSEC         18
#define IP_TRANSPARENT     19
#define IP_ORIGDSTADDR     20
#define IP_RECVORIGDSTADDR IP_ORIGDSTADDR
#define IP_MINTTL          21
#define IP_NODEFRAG        22
#define IP_CHECKSUM        23
#define IP_BIND_ADDRESS_NO_PORT 24
#define IP_RECVFRAGSIZE    25
#define IP_RECVERR_RFC4884 26
#define IP_MULTICAST_IF    32
#define IP_MULTICAST_TTL   33
#define IP_MULTICAST_LOOP  34
#define IP_ADD_MEMBERSHIP  35
#define IP_DROP_MEMBERSHIP 36
#define IP_UNBLOCK_SOURCE  37
#define IP_BLOCK_SOURCE    38
#define IP_ADD_SOURCE_MEMBERSHIP  39
#define IP_DROP_SOURCE_MEMBERSHIP 40
#define IP_MSFILTER        41
#define IP_MULTICAST_ALL   49
#define IP_UNICAST_IF      50
/* Values for IP_MTU_DISCOVER: do not set the don't-fragment bit, decide by route, set it, or set
   it and ignore the known path MTU. */
#define IP_PMTUDISC_DONT   0
#define IP_PMTUDISC_WANT   1
#define IP_PMTUDISC_DO     2
#define IP_PMTUDISC_PROBE  3
#define IP_DEFAULT_MULTICAST_TTL  1
#define IP_DEFAULT_MULTICAST_LOOP 1
#define IP_MAX_MEMBERSHIPS 20

#define IPV6_ADDRFORM       1
#define IPV6_2292PKTINFO    2
#define IPV6_2292HOPOPTS    3
#define IPV6_2292DSTOPTS    4
#define IPV6_2292RTHDR      5
#define IPV6_2292PKTOPTIONS 6
#define IPV6_CHECKSUM       7
#define IPV6_2292HOPLIMIT   8
#define IPV6_NEXTHOP        9
#define IPV6_AUTHHDR        10
#define IPV6_UNICAST_HOPS   16
#define IPV6_MULTICAST_IF   17
#define IPV6_MULTICAST_HOPS 18
#define IPV6_MULTICAST_LOOP 19
#define IPV6_JOIN_GROUP     20
/* The older name for the same option; both take a struct ipv6_mreq. */
#define IPV6_ADD_MEMBERSHIP IPV6_JOIN_GROUP
#define IPV6_LEAVE_GROUP    21
#define IPV6_DROP_MEMBERSHIP IPV6_LEAVE_GROUP
#define IPV6_ROUTER_ALERT   22
#define IPV6_MTU_DISCOVER   23
#define IPV6_MTU            24
#define IPV6_RECVERR        25
#define IPV6_V6ONLY         26
#define IPV6_JOIN_ANYCAST   27
#define IPV6_LEAVE_ANYCAST  28
#define IPV6_MULTICAST_ALL  29
#define IPV6_ROUTER_ALERT_ISOLATE 30
#define IPV6_IPSEC_POLICY   34
#define IPV6_XFRM_POLICY    35
#define IPV6_HDRINCL        36
#define IPV6_RECVPKTINFO    49
#define IPV6_PKTINFO        50
#define IPV6_RECVHOPLIMIT   51
#define IPV6_HOPLIMIT       52
#define IPV6_RECVHOPOPTS    53
#define IPV6_HOPOPTS        54
#define IPV6_RTHDRDSTOPTS   55
#define IPV6_RECVRTHDR      56
#define IPV6_RTHDR          57
#define IPV6_RECVDSTOPTS    58
#define IPV6_DSTOPTS        59
#define IPV6_RECVPATHMTU    60
#define IPV6_PATHMTU        61
#define IPV6_DONTFRAG       62
#define IPV6_RECVTCLASS     66
#define IPV6_TCLASS         67
#define IPV6_AUTOFLOWLABEL  70
#define IPV6_ADDR_PREFERENCES 72
#define IPV6_MINHOPCOUNT    73
#define IPV6_ORIGDSTADDR    74
#define IPV6_RECVORIGDSTADDR IPV6_ORIGDSTADDR
#define IPV6_TRANSPARENT    75
#define IPV6_UNICAST_IF     76
#define IPV6_RECVFRAGSIZE   77
#define IPV6_FREEBIND       78
#define IPV6_PMTUDISC_DONT  0
#define IPV6_PMTUDISC_WANT  1
#define IPV6_PMTUDISC_DO    2
#define IPV6_PMTUDISC_PROBE 3

struct ip_mreq {
	struct in_addr imr_multiaddr;
	struct in_addr imr_interface;
};
/* Begins like struct ip_mreq and adds an interface index. The kernel tells the two apart by the
   option length, so pass the sizeof of the struct really used. */
struct ip_mreqn {
	struct in_addr imr_multiaddr;
	struct in_addr imr_address;
	int imr_ifindex;
};
struct ip_mreq_source {
	struct in_addr imr_multiaddr;
	struct in_addr imr_interface;
	struct in_addr imr_sourceaddr;
};
/* The control message of IP_PKTINFO. On receipt ipi_addr is the destination in the packet header
   and ipi_spec_dst the local address; on sending, ipi_spec_dst chooses the source. */
struct in_pktinfo {
	int ipi_ifindex;
	struct in_addr ipi_spec_dst;
	struct in_addr ipi_addr;
};
struct in6_pktinfo {
	struct in6_addr ipi6_addr;
	unsigned int ipi6_ifindex;
};
/* What IPV6_PATHMTU returns: a destination and the path MTU known for it. */
struct ip6_mtuinfo {
	struct sockaddr_in6 ip6m_addr;
	uint32_t ip6m_mtu;
};

#if defined(_DEFAULT_SOURCE)
# define IN_CLASSA(a)    (((in_addr_t)(a) & 0x80000000) == 0)
# define IN_CLASSA_NET   0xff000000
# define IN_CLASSA_NSHIFT 24
# define IN_CLASSA_HOST  0x00ffffff
/* An exclusive bound on the network number, which is the address shifted right by
   IN_CLASSA_NSHIFT. */
# define IN_CLASSA_MAX   128
# define IN_CLASSB(a)    (((in_addr_t)(a) & 0xc0000000) == 0x80000000)
# define IN_CLASSB_NET   0xffff0000
# define IN_CLASSB_NSHIFT 16
# define IN_CLASSB_HOST  0x0000ffff
# define IN_CLASSB_MAX   65536
# define IN_CLASSC(a)    (((in_addr_t)(a) & 0xe0000000) == 0xc0000000)
# define IN_CLASSC_NET   0xffffff00
# define IN_CLASSC_NSHIFT 8
# define IN_CLASSC_HOST  0x000000ff
# define IN_CLASSD(a)    (((in_addr_t)(a) & 0xf0000000) == 0xe0000000)
# define IN_MULTICAST(a) IN_CLASSD(a)
# define IN_EXPERIMENTAL(a) (((in_addr_t)(a) & 0xe0000000) == 0xe0000000)
# define IN_BADCLASS(a)  (((in_addr_t)(a) & 0xf0000000) == 0xf0000000)
# define IN_LOOPBACKNET  127
/* Binds the socket to a port in the reserved range, below IPPORT_RESERVED. */
int bindresvport(int, struct sockaddr_in *);
int bindresvport6(int, struct sockaddr_in6 *);
#endif

/* The kernel's <linux/in.h> and <linux/in6.h>, included after this
 * header, leave out what it defines already. */
#define __UAPI_DEF_IN_ADDR      0
/* Each 0 suppresses one group of kernel definitions, so a group must be defined here before its
   macro is set, or programs would have neither. */
#define __UAPI_DEF_IN_IPPROTO   0
#define __UAPI_DEF_IN_PKTINFO   0
#define __UAPI_DEF_IP_MREQ      0
#define __UAPI_DEF_SOCKADDR_IN  0
#define __UAPI_DEF_IN6_ADDR     0
#define __UAPI_DEF_SOCKADDR_IN6 0
#define __UAPI_DEF_IPV6_MREQ    0
#define __UAPI_DEF_IPPROTO_V6   0
#define __UAPI_DEF_IPV6_OPTIONS 0
#define __UAPI_DEF_IN6_PKTINFO  0
#define __UAPI_DEF_IP6_MTUINFO  0
#if defined(_DEFAULT_SOURCE)
/* Conditional because the IN_CLASS macros and the s6_addr16 and s6_addr32 names are defined above
   under this same test. */
# define __UAPI_DEF_IN_CLASS    0
# define __UAPI_DEF_IN6_ADDR_ALT 0
#endif

__VELA_END_DECLS

#endif
