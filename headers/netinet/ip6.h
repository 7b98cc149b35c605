/*
 * Describes the fixed 40-byte IPv6 header and the extension headers that can follow it, where the
 * first byte of each header struct after the fixed one tells what comes next. The macros hide the
 * nested union so callers can use short field names.
 */
#ifndef _NETINET_IP6_H
#define _NETINET_IP6_H

#include <features.h>
#include <stdint.h>
#include <netinet/in.h>

__VELA_BEGIN_DECLS

struct ip6_hdr {
	union {
		struct ip6_hdrctl {
			uint32_t ip6_un1_flow;
			uint16_t ip6_un1_plen;
			uint8_t ip6_un1_nxt;
			uint8_t ip6_un1_hlim;
		} ip6_un1;
		/* Overlays the top byte of ip6_un1_flow: a flow word of 0x60000000 reads here as 0x60,
		   version 6 in the high half. */
		uint8_t ip6_un2_vfc;
	} ip6_ctlun;
	struct in6_addr ip6_src;
	struct in6_addr ip6_dst;
};
#define ip6_vfc  ip6_ctlun.ip6_un2_vfc
#define ip6_flow ip6_ctlun.ip6_un1.ip6_un1_flow
#define ip6_plen ip6_ctlun.ip6_un1.ip6_un1_plen
#define ip6_nxt  ip6_ctlun.ip6_un1.ip6_un1_nxt
#define ip6_hlim ip6_ctlun.ip6_un1.ip6_un1_hlim
#define ip6_hops ip6_ctlun.ip6_un1.ip6_un1_hlim

struct ip6_ext {
	uint8_t ip6e_nxt;
	/* Counts 8-byte units beyond the first 8 bytes, so 0 means 8 bytes and 2 means 24. */
	uint8_t ip6e_len;
};
struct ip6_hbh {
	uint8_t ip6h_nxt;
	uint8_t ip6h_len;
};
struct ip6_dest {
	uint8_t ip6d_nxt;
	uint8_t ip6d_len;
};
struct ip6_rthdr {
	uint8_t ip6r_nxt;
	uint8_t ip6r_len;
	uint8_t ip6r_type;
	uint8_t ip6r_segleft;
};
struct ip6_rthdr0 {
	uint8_t ip6r0_nxt;
	uint8_t ip6r0_len;
	uint8_t ip6r0_type;
	uint8_t ip6r0_segleft;
	uint8_t ip6r0_reserved;
	uint8_t ip6r0_slmap[3];
	struct in6_addr ip6r0_addr[1];
};
struct ip6_frag {
	uint8_t ip6f_nxt;
	uint8_t ip6f_reserved;
	uint16_t ip6f_offlg;
	uint32_t ip6f_ident;
};

/* The offset sits above three low bits, so masking alone yields bytes: 0x05a9 is offset 0x05a8 =
   1448 with IP6F_MORE_FRAG set. */
#define IP6F_OFF_MASK      0xfff8
#define IP6F_RESERVED_MASK 0x0006
#define IP6F_MORE_FRAG     0x0001
#define IP6OPT_PAD1 0
#define IP6OPT_PADN 1
#define IP6OPT_JUMBO 0xc2
#define IP6OPT_ROUTER_ALERT 5

__VELA_END_DECLS

#endif
