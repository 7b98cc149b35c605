/*
 * Describes ICMPv4 messages in two forms: a bare 8-byte header, and a BSD record that also covers
 * the start of the body. In both, the type and code decide which union member is meaningful, so
 * they have to be read first. The two sets of constants are alternative names for the same wire
 * values.
 */
#ifndef _NETINET_IP_ICMP_H
#define _NETINET_IP_ICMP_H

#include <features.h>
#include <stdint.h>
#include <netinet/in.h>
#include <netinet/ip.h>

__VELA_BEGIN_DECLS

struct icmphdr {
	uint8_t type;
	uint8_t code;
	uint16_t checksum;
	union {
		struct { uint16_t id; uint16_t sequence; } echo;
		uint32_t gateway;
		/* Applies to ICMP_DEST_UNREACH with code ICMP_FRAG_NEEDED, where mtu tells the sender the
		   largest packet the next hop takes. */
		struct { uint16_t __reserved; uint16_t mtu; } frag;
		uint8_t reserved[4];
	} un;
};

#define ICMP_ECHOREPLY      0
#define ICMP_DEST_UNREACH   3
#define ICMP_SOURCE_QUENCH  4
#define ICMP_REDIRECT       5
#define ICMP_ECHO           8
#define ICMP_TIME_EXCEEDED  11
#define ICMP_PARAMETERPROB  12
#define ICMP_TIMESTAMP      13
#define ICMP_TIMESTAMPREPLY 14
#define ICMP_INFO_REQUEST   15
#define ICMP_INFO_REPLY     16
#define ICMP_ADDRESS        17
#define ICMP_ADDRESSREPLY   18
/* The highest type number, not a count: a table indexed by type needs 19 entries. */
#define NR_ICMP_TYPES       18

#define ICMP_NET_UNREACH    0
#define ICMP_HOST_UNREACH   1
#define ICMP_PROT_UNREACH   2
#define ICMP_PORT_UNREACH   3
#define ICMP_FRAG_NEEDED    4
#define ICMP_SR_FAILED      5
#define ICMP_NET_UNKNOWN    6
#define ICMP_HOST_UNKNOWN   7
#define ICMP_HOST_ISOLATED  8
#define ICMP_NET_ANO        9
#define ICMP_HOST_ANO       10
#define ICMP_NET_UNR_TOS    11
#define ICMP_HOST_UNR_TOS   12
#define ICMP_PKT_FILTERED   13
#define ICMP_PREC_VIOLATION 14
#define ICMP_PREC_CUTOFF    15
#define NR_ICMP_UNREACH     15
#define ICMP_REDIR_NET      0
#define ICMP_REDIR_HOST     1
#define ICMP_REDIR_NETTOS   2
#define ICMP_REDIR_HOSTTOS  3
#define ICMP_EXC_TTL        0
#define ICMP_EXC_FRAGTIME   1

/* The BSD record. */
struct icmp {
	uint8_t icmp_type;
	uint8_t icmp_code;
	uint16_t icmp_cksum;
	union {
		uint8_t ih_pptr;
		struct in_addr ih_gwaddr;
		struct { uint16_t icd_id; uint16_t icd_seq; } ih_idseq;
		uint32_t ih_void;
		struct { uint16_t ipm_void; uint16_t ipm_nextmtu; } ih_pmtu;
	} icmp_hun;
	/* The largest member is the 20-byte struct ip, so sizeof(struct icmp) is 28 although a valid
	   message may be only 8 bytes. Compare received lengths with ICMP_MINLEN, not with the struct
	   size. */
	union {
		struct { uint32_t its_otime; uint32_t its_rtime; uint32_t its_ttime; } id_ts;
		struct { struct ip idi_ip; } id_ip;
		uint32_t id_mask;
		/* Marks where the payload begins; the real length comes from the packet, not from this
		   bound of 1. */
		uint8_t id_data[1];
	} icmp_dun;
};
#define icmp_pptr   icmp_hun.ih_pptr
#define icmp_gwaddr icmp_hun.ih_gwaddr
#define icmp_id     icmp_hun.ih_idseq.icd_id
#define icmp_seq    icmp_hun.ih_idseq.icd_seq
#define icmp_void   icmp_hun.ih_void
#define icmp_pmvoid icmp_hun.ih_pmtu.ipm_void
#define icmp_nextmtu icmp_hun.ih_pmtu.ipm_nextmtu
#define icmp_otime  icmp_dun.id_ts.its_otime
#define icmp_rtime  icmp_dun.id_ts.its_rtime
#define icmp_ttime  icmp_dun.id_ts.its_ttime
#define icmp_ip     icmp_dun.id_ip.idi_ip
#define icmp_mask   icmp_dun.id_mask
#define icmp_data   icmp_dun.id_data

#define ICMP_MINLEN 8
/* Header plus three timestamps: 8 + 12 = 20 bytes. */
#define ICMP_TSLEN  (8 + 3 * sizeof(uint32_t))
#define ICMP_MASKLEN 12
/* An error message quotes the offending packet: 8 for this header, 20 for an IP header without
   options and 8 of its data, 36 in all. */
#define ICMP_ADVLENMIN (8 + sizeof(struct ip) + 8)
#define ICMP_UNREACH 3
#define ICMP_UNREACH_NET 0
#define ICMP_UNREACH_HOST 1
#define ICMP_UNREACH_PROTOCOL 2
#define ICMP_UNREACH_PORT 3
#define ICMP_UNREACH_NEEDFRAG 4
#define ICMP_SOURCEQUENCH 4
#define ICMP_ECHOREQ ICMP_ECHO
#define ICMP_TIMXCEED 11
#define ICMP_TIMXCEED_INTRANS 0
#define ICMP_TIMXCEED_REASS 1
#define ICMP_PARAMPROB 12
#define ICMP_TSTAMP 13
#define ICMP_TSTAMPREPLY 14
#define ICMP_IREQ 15
#define ICMP_IREQREPLY 16
#define ICMP_MASKREQ 17
#define ICMP_MASKREPLY 18
#define ICMP_MAXTYPE 18

__VELA_END_DECLS

#endif
