/* DNS message format: the constants, the parse handle and record of the
 * traditional resolver interface, and the classic header layout. */
#ifndef _ARPA_NAMESER_H
#define _ARPA_NAMESER_H

#include <features.h>
#include <stdint.h>
#include <sys/types.h>

__VELA_BEGIN_DECLS

#define __NAMESER 19991006
#define NS_PACKETSZ  512
#define NS_MAXDNAME  1025
#define NS_MAXMSG    65535
#define NS_MAXCDNAME 255
#define NS_MAXLABEL  63
#define NS_HFIXEDSZ  12
#define NS_QFIXEDSZ  4
#define NS_RRFIXEDSZ 10
#define NS_INT32SZ   4
#define NS_INT16SZ   2
#define NS_INT8SZ    1
#define NS_INADDRSZ  4
#define NS_IN6ADDRSZ 16
#define NS_CMPRSFLGS 0xc0
#define NS_DEFAULTPORT 53

typedef enum __ns_sect {
	/* Dynamic update messages reuse the four sections under other names, so zn, pr and ud equal
	   qd, an and ns. A switch cannot list both names of a pair. */
	ns_s_qd = 0,
	ns_s_zn = 0,
	ns_s_an = 1,
	ns_s_pr = 1,
	ns_s_ns = 2,
	ns_s_ud = 2,
	ns_s_ar = 3,
	/* Not a section but the number of them; it sizes the arrays in ns_msg. */
	ns_s_max = 4
} ns_sect;

/* Parse handle. */
typedef struct __ns_msg {
	/* The handle holds pointers into the message, not its bytes, so the message buffer must
	   outlive the handle. _eom points one past the last byte, which makes _eom - _msg the size. */
	const unsigned char *_msg, *_eom;
	uint16_t _id, _flags, _counts[ns_s_max];
	const unsigned char *_sections[ns_s_max];
	ns_sect _sect;
	int _rrnum;
	const unsigned char *_msg_ptr;
} ns_msg;

/* One entry per header flag, indexed by ns_flag: the table must keep the order of that enum, or
   ns_msg_getflag extracts the wrong bits. */
struct _ns_flagdata {
	int mask, shift;
};
extern const struct _ns_flagdata _ns_flagdata[];

/* The + 0 turns the field into a plain value, so these accessors can be read but not assigned to. */
#define ns_msg_id(handle) ((handle)._id + 0)
#define ns_msg_base(handle) ((handle)._msg + 0)
#define ns_msg_end(handle) ((handle)._eom + 0)
#define ns_msg_size(handle) ((handle)._eom - (handle)._msg)
#define ns_msg_count(handle, section) ((handle)._counts[section] + 0)
/* Masks first, then shifts the field down to bit 0. With mask 0x7800 and shift 11, a _flags of
   0x2800 gives 5, which is ns_o_update. The flag argument is expanded twice. */
#define ns_msg_getflag(handle, flag) \
	(((handle)._flags & _ns_flagdata[flag].mask) >> _ns_flagdata[flag].shift)

/* Parsed resource record. */
typedef struct __ns_rr {
	/* The name is stored in the record itself, which makes ns_rr larger than 1 KB; rdata is only a
	   pointer, so the bytes it refers to must stay alive while the record is used. */
	char name[NS_MAXDNAME];
	uint16_t type;
	uint16_t rr_class;
	uint32_t ttl;
	uint16_t rdlength;
	const unsigned char *rdata;
} ns_rr;

/* An empty name stands for the DNS root and reads as ".". The argument is expanded more than once,
   so it should have no side effects. */
#define ns_rr_name(rr) (((rr).name[0] != '\0') ? (rr).name : ".")
#define ns_rr_type(rr) ((ns_type)((rr).type + 0))
#define ns_rr_class(rr) ((ns_class)((rr).rr_class + 0))
#define ns_rr_ttl(rr) ((rr).ttl + 0)
#define ns_rr_rdlen(rr) ((rr).rdlength + 0)
#define ns_rr_rdata(rr) ((rr).rdata + 0)

/* The values are indexes into _ns_flagdata, not bit masks. */
typedef enum __ns_flag {
	ns_f_qr, ns_f_opcode, ns_f_aa, ns_f_tc, ns_f_rd, ns_f_ra, ns_f_z, ns_f_ad, ns_f_cd,
	ns_f_rcode, ns_f_max
} ns_flag;

typedef enum __ns_opcode {
	ns_o_query = 0,
	ns_o_iquery = 1,
	ns_o_status = 2,
	/* Value 3 is skipped, so ns_o_max is one past the largest opcode and not a count of them. */
	ns_o_notify = 4,
	ns_o_update = 5,
	ns_o_max = 6
} ns_opcode;

typedef enum __ns_rcode {
	ns_r_noerror = 0,
	ns_r_formerr = 1,
	ns_r_servfail = 2,
	ns_r_nxdomain = 3,
	ns_r_notimpl = 4,
	ns_r_refused = 5,
	ns_r_yxdomain = 6,
	ns_r_yxrrset = 7,
	ns_r_nxrrset = 8,
	ns_r_notauth = 9,
	ns_r_notzone = 10,
	/* Bounds only the codes up to 10. The ones below it start at 16 and do not fit the 4-bit rcode
	   field of the header. */
	ns_r_max = 11,
	/* Shares 16 with ns_r_badsig; which one is meant depends on the record that carried the code. */
	ns_r_badvers = 16,
	ns_r_badsig = 16,
	ns_r_badkey = 17,
	ns_r_badtime = 18
} ns_rcode;

/* Record type numbers as they stand on the wire. They have gaps, for example at 54 and between 109
   and 249, so they do not suit a densely filled table. */
typedef enum __ns_type {
	ns_t_invalid = 0,
	ns_t_a = 1,
	ns_t_ns = 2,
	ns_t_md = 3,
	ns_t_mf = 4,
	ns_t_cname = 5,
	ns_t_soa = 6,
	ns_t_mb = 7,
	ns_t_mg = 8,
	ns_t_mr = 9,
	ns_t_null = 10,
	ns_t_wks = 11,
	ns_t_ptr = 12,
	ns_t_hinfo = 13,
	ns_t_minfo = 14,
	ns_t_mx = 15,
	ns_t_txt = 16,
	ns_t_rp = 17,
	ns_t_afsdb = 18,
	ns_t_x25 = 19,
	ns_t_isdn = 20,
	ns_t_rt = 21,
	ns_t_nsap = 22,
	ns_t_nsap_ptr = 23,
	ns_t_sig = 24,
	ns_t_key = 25,
	ns_t_px = 26,
	ns_t_gpos = 27,
	ns_t_aaaa = 28,
	ns_t_loc = 29,
	ns_t_nxt = 30,
	ns_t_eid = 31,
	ns_t_nimloc = 32,
	ns_t_srv = 33,
	ns_t_atma = 34,
	ns_t_naptr = 35,
	ns_t_kx = 36,
	ns_t_cert = 37,
	ns_t_a6 = 38,
	ns_t_dname = 39,
	ns_t_sink = 40,
	ns_t_opt = 41,
	ns_t_apl = 42,
	ns_t_ds = 43,
	ns_t_sshfp = 44,
	ns_t_ipseckey = 45,
	ns_t_rrsig = 46,
	ns_t_nsec = 47,
	ns_t_dnskey = 48,
	ns_t_dhcid = 49,
	ns_t_nsec3 = 50,
	ns_t_nsec3param = 51,
	ns_t_tlsa = 52,
	ns_t_smimea = 53,
	ns_t_hip = 55,
	ns_t_ninfo = 56,
	ns_t_rkey = 57,
	ns_t_talink = 58,
	ns_t_cds = 59,
	ns_t_cdnskey = 60,
	ns_t_openpgpkey = 61,
	ns_t_csync = 62,
	ns_t_spf = 99,
	ns_t_uinfo = 100,
	ns_t_uid = 101,
	ns_t_gid = 102,
	ns_t_unspec = 103,
	ns_t_nid = 104,
	ns_t_l32 = 105,
	ns_t_l64 = 106,
	ns_t_lp = 107,
	ns_t_eui48 = 108,
	ns_t_eui64 = 109,
	ns_t_tkey = 249,
	ns_t_tsig = 250,
	ns_t_ixfr = 251,
	ns_t_axfr = 252,
	ns_t_mailb = 253,
	ns_t_maila = 254,
	ns_t_any = 255,
	ns_t_uri = 256,
	ns_t_caa = 257,
	ns_t_avc = 258,
	ns_t_ta = 32768,
	ns_t_dlv = 32769,
	/* One past the largest 16-bit value: no type field can hold it. */
	ns_t_max = 65536
} ns_type;

typedef enum __ns_class {
	ns_c_invalid = 0,
	ns_c_in = 1,
	ns_c_2 = 2,
	ns_c_chaos = 3,
	ns_c_hs = 4,
	/* 254 and 255 are not classes of stored data: they serve update messages and queries. */
	ns_c_none = 254,
	ns_c_any = 255,
	ns_c_max = 65536
} ns_class;

/* Reads two bytes in network order, whatever the alignment, and moves cp past them: bytes 0x01
   0x02 give 0x0102, or 258. cp is evaluated twice and assigned to, so it must be a modifiable byte
   pointer without side effects; a wider element type would advance too far. */
#define NS_GET16(s, cp) do { \
	const unsigned char *__p = (const unsigned char *)(cp); \
	(s) = (uint16_t)(((uint16_t)__p[0] << 8) | __p[1]); (cp) += NS_INT16SZ; } while (0)
/* As NS_GET16 but four bytes. The casts to uint32_t come before the shifts because a byte of 0x80
   or more shifted left by 24 would overflow a signed int. */
#define NS_GET32(l, cp) do { \
	const unsigned char *__p = (const unsigned char *)(cp); \
	(l) = ((uint32_t)__p[0] << 24) | ((uint32_t)__p[1] << 16) | ((uint32_t)__p[2] << 8) | __p[3]; \
	(cp) += NS_INT32SZ; } while (0)
/* Keeps the low 16 bits of s and stores the high byte first, then advances cp by 2. s is evaluated
   once, before anything is stored. */
#define NS_PUT16(s, cp) do { \
	uint16_t __v = (uint16_t)(s); unsigned char *__p = (unsigned char *)(cp); \
	*__p++ = (unsigned char)(__v >> 8); *__p = (unsigned char)__v; (cp) += NS_INT16SZ; } while (0)
/* Stores the most significant byte first: 0x01020304 becomes 01 02 03 04. cp then moves on by 4,
   under the same conditions as in NS_GET16. */
#define NS_PUT32(l, cp) do { \
	uint32_t __v = (uint32_t)(l); unsigned char *__p = (unsigned char *)(cp); \
	*__p++ = (unsigned char)(__v >> 24); *__p++ = (unsigned char)(__v >> 16); \
	*__p++ = (unsigned char)(__v >> 8); *__p = (unsigned char)__v; (cp) += NS_INT32SZ; } while (0)

/* Unlike the macros, these four take the pointer by value, so the caller's cursor stays put and
   must be advanced separately. */
unsigned ns_get16(const unsigned char *);
unsigned long ns_get32(const unsigned char *);
void ns_put16(unsigned, unsigned char *);
void ns_put32(unsigned long, unsigned char *);
/* Must succeed before the handle is given to ns_parserr, which picks a record by section and
   zero-based index. Both return a negative value on failure. */
int ns_initparse(const unsigned char *, int, ns_msg *);
int ns_parserr(ns_msg *, ns_sect, int, ns_rr *);
/* Returns the number of bytes the given count of records occupies, or -1, so the caller adds the
   result to its own pointer. */
int ns_skiprr(const unsigned char *, const unsigned char *, ns_sect, int);
/* Takes the start of the message as well as the name, since compression pointers are offsets from
   that start. The result is the length of the compressed form at the source, not of the expanded
   text. */
int ns_name_uncompress(const unsigned char *, const unsigned char *, const unsigned char *,
                       char *, size_t);

/* The classic names. */
#define PACKETSZ  NS_PACKETSZ
#define MAXDNAME  NS_MAXDNAME
#define MAXCDNAME NS_MAXCDNAME
#define MAXLABEL  NS_MAXLABEL
#define HFIXEDSZ  NS_HFIXEDSZ
#define QFIXEDSZ  NS_QFIXEDSZ
#define RRFIXEDSZ NS_RRFIXEDSZ
#define INT32SZ   NS_INT32SZ
#define INT16SZ   NS_INT16SZ
#define INT8SZ    NS_INT8SZ
#define INADDRSZ  NS_INADDRSZ
#define IN6ADDRSZ NS_IN6ADDRSZ
#define INDIR_MASK NS_CMPRSFLGS
#define NAMESERVER_PORT NS_DEFAULTPORT

/* These and the names below expand to enumerators, which the preprocessor reads as 0: compare them
   in C code, not in #if. */
#define QUERY     ns_o_query
#define IQUERY    ns_o_iquery
#define STATUS    ns_o_status
#define NS_NOTIFY_OP ns_o_notify
#define NS_UPDATE_OP ns_o_update

#define NOERROR  ns_r_noerror
#define FORMERR  ns_r_formerr
#define SERVFAIL ns_r_servfail
#define NXDOMAIN ns_r_nxdomain
#define NOTIMP   ns_r_notimpl
#define REFUSED  ns_r_refused
#define YXDOMAIN ns_r_yxdomain
#define YXRRSET  ns_r_yxrrset
#define NXRRSET  ns_r_nxrrset
#define NOTAUTH  ns_r_notauth
#define NOTZONE  ns_r_notzone

#define T_A     ns_t_a
#define T_NS    ns_t_ns
#define T_CNAME ns_t_cname
#define T_SOA   ns_t_soa
#define T_MB    ns_t_mb
#define T_MG    ns_t_mg
#define T_MR    ns_t_mr
#define T_NULL  ns_t_null
#define T_WKS   ns_t_wks
#define T_PTR   ns_t_ptr
#define T_HINFO ns_t_hinfo
#define T_MINFO ns_t_minfo
#define T_MX    ns_t_mx
#define T_TXT   ns_t_txt
#define T_RP    ns_t_rp
#define T_AFSDB ns_t_afsdb
#define T_SIG   ns_t_sig
#define T_KEY   ns_t_key
#define T_AAAA  ns_t_aaaa
#define T_LOC   ns_t_loc
#define T_NXT   ns_t_nxt
#define T_SRV   ns_t_srv
#define T_NAPTR ns_t_naptr
#define T_CERT  ns_t_cert
#define T_A6    ns_t_a6
#define T_DNAME ns_t_dname
#define T_OPT   ns_t_opt
#define T_TSIG  ns_t_tsig
#define T_IXFR  ns_t_ixfr
#define T_AXFR  ns_t_axfr
#define T_MAILB ns_t_mailb
#define T_MAILA ns_t_maila
#define T_ANY   ns_t_any

#define C_IN    ns_c_in
#define C_CHAOS ns_c_chaos
#define C_HS    ns_c_hs
#define C_NONE  ns_c_none
#define C_ANY   ns_c_any

#define GETSHORT(s, cp) NS_GET16(s, cp)
/* LONG here means 32 bits on the wire, whatever the size of long. */
#define GETLONG(l, cp)  NS_GET32(l, cp)
#define PUTSHORT(s, cp) NS_PUT16(s, cp)
#define PUTLONG(l, cp)  NS_PUT32(l, cp)

/* The message header with its flag bits, big-endian bit order. */
typedef struct {
	/* The fields add up to 96 bits, the 12 bytes of NS_HFIXEDSZ. Bit-fields fill from the top bit
	   on this target, so declaration order is wire order and reordering breaks the overlay. Flag
	   bytes 0x81 0x80 read as qr, rd and ra set, with opcode and rcode 0. A buffer viewed through
	   this type needs the alignment of unsigned int. */
	__extension__ unsigned id:16;
	__extension__ unsigned qr:1;
	__extension__ unsigned opcode:4;
	__extension__ unsigned aa:1;
	__extension__ unsigned tc:1;
	__extension__ unsigned rd:1;
	__extension__ unsigned ra:1;
	__extension__ unsigned unused:1;
	__extension__ unsigned ad:1;
	__extension__ unsigned cd:1;
	__extension__ unsigned rcode:4;
	__extension__ unsigned qdcount:16;
	__extension__ unsigned ancount:16;
	__extension__ unsigned nscount:16;
	__extension__ unsigned arcount:16;
} HEADER;

__VELA_END_DECLS

#endif
