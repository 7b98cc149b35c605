/*
 * Lays out ICMPv6 messages and the per-socket filter that chooses which types a raw socket
 * receives. struct icmp6_hdr is the common eight-byte start, and the nd_ structs embed it first,
 * so one buffer can be read as the header and then, by icmp6_type, as the longer message. Options
 * introduced by struct nd_opt_hdr may follow a neighbour discovery message.
 */
#ifndef _NETINET_ICMP6_H
#define _NETINET_ICMP6_H

#include <features.h>
#include <stdint.h>
#include <netinet/in.h>

__VELA_BEGIN_DECLS

#define ICMP6_FILTER 1
#define ICMP6_FILTER_BLOCK 1
#define ICMP6_FILTER_PASS  2
#define ICMP6_FILTER_BLOCKOTHERS 3
#define ICMP6_FILTER_PASSONLY 4

struct icmp6_filter {
	/* One bit for each of the 256 types, 8 words of 32; a set bit blocks. */
	uint32_t icmp6_filt[8];
};

struct icmp6_hdr {
	uint8_t icmp6_type;
	uint8_t icmp6_code;
	uint16_t icmp6_cksum;
	/* Four bytes whose meaning depends on the type: an echo has icmp6_id and icmp6_seq, a
	   packet-too-big message has icmp6_mtu. */
	union {
		uint32_t icmp6_un_data32[1];
		uint16_t icmp6_un_data16[2];
		uint8_t icmp6_un_data8[4];
	} icmp6_dataun;
};
#define icmp6_data32 icmp6_dataun.icmp6_un_data32
#define icmp6_data16 icmp6_dataun.icmp6_un_data16
#define icmp6_data8  icmp6_dataun.icmp6_un_data8
#define icmp6_pptr   icmp6_data32[0]
#define icmp6_mtu    icmp6_data32[0]
#define icmp6_id     icmp6_data16[0]
#define icmp6_seq    icmp6_data16[1]
#define icmp6_maxdelay icmp6_data16[0]

#define ICMP6_DST_UNREACH    1
#define ICMP6_PACKET_TOO_BIG 2
#define ICMP6_TIME_EXCEEDED  3
#define ICMP6_PARAM_PROB     4
/* Set in informational types, clear in errors: 128 & 0x80 is nonzero, 4 & 0x80 is 0. */
#define ICMP6_INFOMSG_MASK   0x80
#define ICMP6_ECHO_REQUEST   128
#define ICMP6_ECHO_REPLY     129
#define MLD_LISTENER_QUERY   130
#define MLD_LISTENER_REPORT  131
#define MLD_LISTENER_REDUCTION 132
#define ND_ROUTER_SOLICIT    133
#define ND_ROUTER_ADVERT     134
#define ND_NEIGHBOR_SOLICIT  135
#define ND_NEIGHBOR_ADVERT   136
#define ND_REDIRECT          137

#define ICMP6_DST_UNREACH_NOROUTE 0
#define ICMP6_DST_UNREACH_ADMIN   1
#define ICMP6_DST_UNREACH_BEYONDSCOPE 2
#define ICMP6_DST_UNREACH_ADDR    3
#define ICMP6_DST_UNREACH_NOPORT  4
#define ICMP6_TIME_EXCEED_TRANSIT    0
#define ICMP6_TIME_EXCEED_REASSEMBLY 1
#define ICMP6_PARAMPROB_HEADER     0
#define ICMP6_PARAMPROB_NEXTHEADER 1
#define ICMP6_PARAMPROB_OPTION     2

/* The upper three bits of the type choose the word and the lower five the bit: 135 >> 5 = 4 and
   135 & 31 = 7. The type is evaluated twice here, so it must have no side effects. */
#define ICMP6_FILTER_WILLPASS(type, filterp) \
	((((filterp)->icmp6_filt[(type) >> 5]) & (1U << ((type) & 31))) == 0)
#define ICMP6_FILTER_WILLBLOCK(type, filterp) \
	((((filterp)->icmp6_filt[(type) >> 5]) & (1U << ((type) & 31))) != 0)
#define ICMP6_FILTER_SETPASS(type, filterp) \
	((((filterp)->icmp6_filt[(type) >> 5]) &= ~(1U << ((type) & 31))))
#define ICMP6_FILTER_SETBLOCK(type, filterp) \
	((((filterp)->icmp6_filt[(type) >> 5]) |= (1U << ((type) & 31))))
/* Zero bits pass, so clearing the filter admits all types. To accept a few, block all first and
   then use ICMP6_FILTER_SETPASS. */
#define ICMP6_FILTER_SETPASSALL(filterp) \
	__builtin_memset((filterp), 0, sizeof(struct icmp6_filter))
#define ICMP6_FILTER_SETBLOCKALL(filterp) \
	__builtin_memset((filterp), 0xff, sizeof(struct icmp6_filter))

struct nd_router_solicit {
	struct icmp6_hdr nd_rs_hdr;
};
struct nd_router_advert {
	struct icmp6_hdr nd_ra_hdr;
	uint32_t nd_ra_reachable;
	uint32_t nd_ra_retransmit;
};
struct nd_neighbor_solicit {
	struct icmp6_hdr nd_ns_hdr;
	struct in6_addr nd_ns_target;
};
struct nd_neighbor_advert {
	struct icmp6_hdr nd_na_hdr;
	struct in6_addr nd_na_target;
};
struct nd_opt_hdr {
	uint8_t nd_opt_type;
	/* Counts units of 8 bytes, this header included: a 6-byte link address gives (2 + 6) / 8 = 1.
	   A parser must reject 0, or it would never advance. */
	uint8_t nd_opt_len;
};
#define ND_OPT_SOURCE_LINKADDR 1
#define ND_OPT_TARGET_LINKADDR 2
#define ND_OPT_PREFIX_INFORMATION 3
#define ND_OPT_REDIRECTED_HEADER 4
#define ND_OPT_MTU 5

__VELA_END_DECLS

#endif
