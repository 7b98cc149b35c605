/*
 * Gives the socket option numbers and connection states to every includer, and the segment header,
 * TCP option codes and statistics record only under _DEFAULT_SOURCE. The header struct overlays
 * two naming styles on the same 20 bytes, so a value written through one can be read through the
 * other. The statistics record is the layout Linux fills in for TCP_INFO.
 */
#ifndef _NETINET_TCP_H
#define _NETINET_TCP_H

#include <features.h>
#include <stdint.h>

__VELA_BEGIN_DECLS

#define TCP_NODELAY      1
#define TCP_MAXSEG       2
#define TCP_CORK         3
#define TCP_KEEPIDLE     4
#define TCP_KEEPINTVL    5
#define TCP_KEEPCNT      6
#define TCP_SYNCNT       7
#define TCP_LINGER2      8
#define TCP_DEFER_ACCEPT 9
#define TCP_WINDOW_CLAMP 10
#define TCP_INFO         11
#define TCP_QUICKACK     12
#define TCP_CONGESTION   13
#define TCP_MD5SIG       14
#define TCP_THIN_LINEAR_TIMEOUTS 16
#define TCP_THIN_DUPACK  17
#define TCP_USER_TIMEOUT 18
#define TCP_REPAIR       19
#define TCP_REPAIR_QUEUE 20
#define TCP_QUEUE_SEQ    21
#define TCP_REPAIR_OPTIONS 22
#define TCP_FASTOPEN     23
#define TCP_TIMESTAMP    24
#define TCP_NOTSENT_LOWAT 25
#define TCP_CC_INFO      26
#define TCP_SAVE_SYN     27
#define TCP_SAVED_SYN    28
#define TCP_REPAIR_WINDOW 29
#define TCP_FASTOPEN_CONNECT 30
#define TCP_ULP          31
#define TCP_MD5SIG_EXT   32
#define TCP_FASTOPEN_KEY 33
#define TCP_FASTOPEN_NO_COOKIE 34
#define TCP_ZEROCOPY_RECEIVE 35
#define TCP_INQ          36
#define TCP_CM_INQ       TCP_INQ
#define TCP_TX_DELAY     37

#define TCP_ESTABLISHED 1
#define TCP_SYN_SENT    2
#define TCP_SYN_RECV    3
#define TCP_FIN_WAIT1   4
#define TCP_FIN_WAIT2   5
#define TCP_TIME_WAIT   6
#define TCP_CLOSE       7
#define TCP_CLOSE_WAIT  8
#define TCP_LAST_ACK    9
#define TCP_LISTEN      10
#define TCP_CLOSING     11

#if defined(_DEFAULT_SOURCE)
typedef uint32_t tcp_seq;

#define TH_FIN  0x01
#define TH_SYN  0x02
#define TH_RST  0x04
#define TH_PUSH 0x08
#define TH_ACK  0x10
/* These masks apply to th_flags: a SYN-ACK segment holds TH_SYN | TH_ACK = 0x12. */
#define TH_URG  0x20

/* The TCP header in both the BSD and the Linux naming, big-endian bit
 * order. */
struct tcphdr {
	/* The union and its structs are unnamed so that members of both styles are reached directly;
	   __extension__ quiets pedantic warnings about such constructs. */
	__extension__ union {
		struct {
			uint16_t th_sport;
			uint16_t th_dport;
			tcp_seq th_seq;
			tcp_seq th_ack;
			/* Header length in 4-byte words, held in the high half of the byte: 0x50 gives 5, or
			   20 bytes with no options. */
			__extension__ uint8_t th_off:4, th_x2:4;
			uint8_t th_flags;
			uint16_t th_win;
			uint16_t th_sum;
			uint16_t th_urp;
		};
		struct {
			uint16_t source;
			uint16_t dest;
			uint32_t seq;
			uint32_t ack_seq;
			/* Covers the same 16 bits as th_off, th_x2 and th_flags, from the top bit down. For
			   0x5012, doff is 5 and ack and syn are 1. Reordering these fields would break the
			   match with the TH_ masks. */
			__extension__ uint16_t doff:4, res1:4, cwr:1, ece:1, urg:1, ack:1, psh:1, rst:1, syn:1, fin:1;
			uint16_t window;
			uint16_t check;
			uint16_t urg_ptr;
		};
	};
};

#define TCPOPT_EOL        0
#define TCPOPT_NOP        1
#define TCPOPT_MAXSEG     2
#define TCPOPT_WINDOW     3
#define TCPOPT_SACK_PERMITTED 4
#define TCPOPT_SACK       5
#define TCPOPT_TIMESTAMP  8
/* The TCPOLEN_ values include the kind and length bytes: 1 + 1 + 2 for the segment size makes 4. */
#define TCPOLEN_MAXSEG    4
#define TCPOLEN_WINDOW    3
#define TCPOLEN_SACK_PERMITTED 2
#define TCPOLEN_TIMESTAMP 10
#define TCP_MAXWIN   65535
/* The largest scaled window is thus 65535 << 14 = 1073725440 bytes. */
#define TCP_MAX_WINSHIFT 14
#define SOL_TCP 6

#define TCPI_OPT_TIMESTAMPS 1
#define TCPI_OPT_SACK       2
#define TCPI_OPT_WSCALE     4
#define TCPI_OPT_ECN        8

enum tcp_ca_state {
	TCP_CA_Open = 0,
	TCP_CA_Disorder = 1,
	TCP_CA_CWR = 2,
	TCP_CA_Recovery = 3,
	TCP_CA_Loss = 4
};

/* Field order and widths are a kernel interface, so nothing may be moved or resized. An older
   kernel can fill in less than the whole struct; the length getsockopt hands back shows how much
   is valid. */
struct tcp_info {
	uint8_t tcpi_state;
	uint8_t tcpi_ca_state;
	uint8_t tcpi_retransmits;
	uint8_t tcpi_probes;
	uint8_t tcpi_backoff;
	/* A set of TCPI_OPT_ bits; the two window scales below matter only when TCPI_OPT_WSCALE is
	   set. */
	uint8_t tcpi_options;
	__extension__ uint8_t tcpi_snd_wscale:4, tcpi_rcv_wscale:4;
	__extension__ uint8_t tcpi_delivery_rate_app_limited:1, tcpi_fastopen_client_fail:2;
	uint32_t tcpi_rto;
	uint32_t tcpi_ato;
	uint32_t tcpi_snd_mss;
	uint32_t tcpi_rcv_mss;
	uint32_t tcpi_unacked;
	uint32_t tcpi_sacked;
	uint32_t tcpi_lost;
	uint32_t tcpi_retrans;
	uint32_t tcpi_fackets;
	uint32_t tcpi_last_data_sent;
	uint32_t tcpi_last_ack_sent;
	uint32_t tcpi_last_data_recv;
	uint32_t tcpi_last_ack_recv;
	uint32_t tcpi_pmtu;
	uint32_t tcpi_rcv_ssthresh;
	/* Smoothed round-trip time in microseconds, as is the variance after it. */
	uint32_t tcpi_rtt;
	uint32_t tcpi_rttvar;
	uint32_t tcpi_snd_ssthresh;
	uint32_t tcpi_snd_cwnd;
	uint32_t tcpi_advmss;
	uint32_t tcpi_reordering;
	uint32_t tcpi_rcv_rtt;
	uint32_t tcpi_rcv_space;
	uint32_t tcpi_total_retrans;
	/* Eight single bytes and 24 words precede this, 8 + 96 = 104, so it is 8-byte aligned without
	   padding. */
	uint64_t tcpi_pacing_rate;
	uint64_t tcpi_max_pacing_rate;
	uint64_t tcpi_bytes_acked;
	uint64_t tcpi_bytes_received;
	uint32_t tcpi_segs_out;
	uint32_t tcpi_segs_in;
	uint32_t tcpi_notsent_bytes;
	uint32_t tcpi_min_rtt;
	uint32_t tcpi_data_segs_in;
	uint32_t tcpi_data_segs_out;
	uint64_t tcpi_delivery_rate;
	uint64_t tcpi_busy_time;
	uint64_t tcpi_rwnd_limited;
	uint64_t tcpi_sndbuf_limited;
	uint32_t tcpi_delivered;
	uint32_t tcpi_delivered_ce;
	uint64_t tcpi_bytes_sent;
	uint64_t tcpi_bytes_retrans;
	uint32_t tcpi_dsack_dups;
	uint32_t tcpi_reord_seen;
	uint32_t tcpi_rcv_ooopack;
	uint32_t tcpi_snd_wnd;
};
#endif

__VELA_END_DECLS

#endif
