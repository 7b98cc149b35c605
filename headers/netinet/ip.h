/*
 * Describes the fixed 20-byte IPv4 header in two naming styles with the same layout, so one packet
 * can be viewed through either struct. The masks and option numbers then pick apart the fields and
 * whatever options follow. Multi-byte fields need no swapping on a big-endian host, since that is
 * also network order.
 */
#ifndef _NETINET_IP_H
#define _NETINET_IP_H

#include <features.h>
#include <stdint.h>
#include <netinet/in.h>
#include <netinet/in_systm.h>

__VELA_BEGIN_DECLS

/* The IPv4 header, big-endian bit order, in the Linux naming ... */
struct iphdr {
	/* The first bit-field takes the high bits, so a first byte of 0x45 reads as version 4 and a
	   length of 5 words, or 20 bytes. */
	__extension__ unsigned int version:4, ihl:4;
	uint8_t tos;
	uint16_t tot_len;
	uint16_t id;
	uint16_t frag_off;
	uint8_t ttl;
	uint8_t protocol;
	uint16_t check;
	uint32_t saddr;
	uint32_t daddr;
};

/* ... and in the BSD one. */
struct ip {
	__extension__ unsigned int ip_v:4, ip_hl:4;
	uint8_t ip_tos;
	uint16_t ip_len;
	uint16_t ip_id;
	uint16_t ip_off;
	uint8_t ip_ttl;
	uint8_t ip_p;
	uint16_t ip_sum;
	struct in_addr ip_src, ip_dst;
};

#define IP_RF 0x8000
#define IP_DF 0x4000
#define IP_MF 0x2000
/* The offset counts 8-byte units: ip_off 0x2001 is IP_MF plus a payload offset of 1 * 8 = 8 bytes. */
#define IP_OFFMASK 0x1fff
#define IP_MAXPACKET 65535
#define IPVERSION 4
#define MAXTTL 255
#define IPDEFTTL 64

#define IPTOS_TOS_MASK    0x1e
#define IPTOS_TOS(tos)    ((tos) & IPTOS_TOS_MASK)
#define IPTOS_LOWDELAY    0x10
#define IPTOS_THROUGHPUT  0x08
#define IPTOS_RELIABILITY 0x04
/* Shares bit 0x02 with IPTOS_ECN_ECT0, so the two readings of the byte cannot be mixed. */
#define IPTOS_LOWCOST     0x02
#define IPTOS_MINCOST     IPTOS_LOWCOST
#define IPTOS_ECN_MASK    0x03
#define IPTOS_ECN(x)      ((x) & IPTOS_ECN_MASK)
#define IPTOS_ECN_NOT_ECT 0x00
#define IPTOS_ECN_ECT1    0x01
#define IPTOS_ECN_ECT0    0x02
#define IPTOS_ECN_CE      0x03
#define IPTOS_DSCP_MASK   0xfc
#define IPTOS_DSCP(x)     ((x) & IPTOS_DSCP_MASK)
#define IPTOS_PREC_MASK   0xe0
#define IPTOS_PREC(tos)   ((tos) & IPTOS_PREC_MASK)
#define IPTOS_PREC_NETCONTROL      0xe0
#define IPTOS_PREC_INTERNETCONTROL 0xc0
#define IPTOS_PREC_CRITIC_ECP      0xa0
#define IPTOS_PREC_FLASHOVERRIDE   0x80
#define IPTOS_PREC_FLASH           0x60
#define IPTOS_PREC_IMMEDIATE       0x40
#define IPTOS_PREC_PRIORITY        0x20
#define IPTOS_PREC_ROUTINE         0x00
#define IPTOS_CLASS_CS0 0x00
#define IPTOS_CLASS_CS1 0x20
#define IPTOS_CLASS_CS2 0x40
#define IPTOS_CLASS_CS3 0x60
#define IPTOS_CLASS_CS4 0x80
#define IPTOS_CLASS_CS5 0xa0
#define IPTOS_CLASS_CS6 0xc0
#define IPTOS_CLASS_CS7 0xe0

#define IPOPT_EOL 0
#define IPOPT_NOP 1
#define IPOPT_RR  7
#define IPOPT_TS  68
#define IPOPT_SECURITY 130
#define IPOPT_LSRR 131
#define IPOPT_SATID 136
#define IPOPT_SSRR 137
#define IPOPT_RA  148
#define IPOPT_OPTVAL 0
#define IPOPT_OLEN   1
#define IPOPT_OFFSET 2
#define IPOPT_MINOFF 4
/* A 4-bit length reaches 15 words at most: 60 - 20 = 40 bytes. */
#define MAX_IPOPTLEN 40

__VELA_END_DECLS

#endif
