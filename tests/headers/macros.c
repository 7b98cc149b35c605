/* The function-like macros of the headers compute what the peer's do:
 * wait-status decoding, file-type tests, fd_set and cpu_set_t bits,
 * control-message walking, byte order, device numbers, IPv6 address
 * classes, syslog masks, time-value arithmetic, ICMPv6 filters, ioctl
 * encoding, the BSD list macros and the <inttypes.h> conversions. */
// vela-test: diff
// vela-test: cflags=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64
#define _GNU_SOURCE 1
#include <stddef.h>
#include <inttypes.h>
#include <stdint.h>
#include <byteswap.h>
#include <endian.h>
#include <sched.h>
#include <syslog.h>
#include <unistd.h>
#include <arpa/inet.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/queue.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/wait.h>
#include "output.h"

// Runs the header macros on fixed inputs and prints each result as a labelled line. main() makes
// no pass or fail decision: it hands each value to show() or show_text() and returns 0, so a wrong
// macro shows only as a line that differs from the peer library's output. Labels and the order of
// calls are therefore part of the result. The blocks in main() are independent apart from the
// counter i, which each loop resets. The wide parameter lets one function print anything from a
// truth value to a 64-bit word.
static void show(const char *what, unsigned long long v)
{
	out_str(what);
	out_str(" ");
	out_unsigned(v);
	out_str("\n");
}

// The quotes mark where the text begins and ends, so an empty string or a stray space in a
// conversion would still show.
static void show_text(const char *what, const char *text)
{
	out_str(what);
	out_str(" \"");
	out_str(text);
	out_str("\"\n");
}

// Each item carries three separate link fields, so the same four items can sit on a tail queue, a
// list and a singly linked tail queue at once. Every list macro must be given the field that
// belongs to its list.
struct item {
	int value;
	TAILQ_ENTRY(item) link;
	LIST_ENTRY(item) node;
	STAILQ_ENTRY(item) next;
};
// The head needs a struct tag because TAILQ_FOREACH_REVERSE and TAILQ_LAST take that tag as an
// argument to find the previous element.
TAILQ_HEAD(item_queue, item);
LIST_HEAD(item_list, item);
STAILQ_HEAD(item_stailq, item);

int main(void)
{
	/* Wait statuses: exit 3, killed by 9, killed by 11 with a core,
	 * stopped by 19, continued. */
	static const int statuses[] = { 0x0300, 0x0009, 0x008b, 0x137f, 0xffff, 0 };
	unsigned i;
	// The last status, 0, is a normal exit with code 0.
	for (i = 0; i < sizeof statuses / sizeof statuses[0]; i++) {
		int s = statuses[i];
		show("status", (unsigned)s);
		// The standard promises only zero or nonzero from these tests, so !! reduces them to 0 or
		// 1 and two libraries with different true values still agree.
		show(" exited", !!WIFEXITED(s));
		show(" signaled", !!WIFSIGNALED(s));
		show(" stopped", !!WIFSTOPPED(s));
		show(" continued", !!WIFCONTINUED(s));
		// The extractors run even where the matching test is false, which compares their raw bit
		// handling. For 0x137f both exitstatus and stopsig give 0x13, that is 19.
		show(" exitstatus", WEXITSTATUS(s));
		show(" termsig", WTERMSIG(s));
		show(" stopsig", WSTOPSIG(s));
		show(" coredump", !!WCOREDUMP(s));
	}

	{
		static const unsigned modes[] = { S_IFREG | 0644, S_IFDIR | 0755, S_IFLNK | 0777,
		                                  S_IFCHR, S_IFBLK, S_IFIFO, S_IFSOCK };
		for (i = 0; i < sizeof modes / sizeof modes[0]; i++) {
			unsigned m = modes[i];
			show("mode", m);
			// Each test gets its own bit, so a directory prints 2 and a socket 64. The type is a
			// code and not a set of flags: S_IFSOCK contains the bits of S_IFREG and S_IFDIR, so a
			// macro that tested bits without comparing the whole type field would set extra bits
			// here.
			show(" bits", S_ISREG(m) | S_ISDIR(m) << 1 | S_ISLNK(m) << 2 | S_ISCHR(m) << 3 |
			     S_ISBLK(m) << 4 | S_ISFIFO(m) << 5 | S_ISSOCK(m) << 6);
		}
	}

	{
		fd_set set;
		FD_ZERO(&set);
		FD_SET(0, &set);
		// 31 and 32 lie on either side of a 32-bit word boundary, and 1023 is the last descriptor
		// a set of 1024 can hold.
		FD_SET(31, &set);
		FD_SET(32, &set);
		FD_SET(1023, &set);
		FD_CLR(31, &set);
		// With 32-bit words both words print 1: descriptor 0 is left in the first once 31 is
		// cleared, and 32 is the lowest bit of the second. This pins the bit order the kernel
		// reads, which FD_ISSET alone would not.
		show("fd_set word 0", set.fds_bits[0]);
		show("fd_set word 1", set.fds_bits[1]);
		show("fd_set isset 1023", !!FD_ISSET(1023, &set));
		show("fd_set isset 31", !!FD_ISSET(31, &set));
	}

	{
		cpu_set_t cpus;
		CPU_ZERO(&cpus);
		CPU_SET(0, &cpus);
		CPU_SET(33, &cpus);
		// CPU 5000 is beyond the 1024 bits of cpu_set_t. The GNU macro checks the index against
		// the size of the set and ignores it, so nothing past the set is written.
		CPU_SET(5000, &cpus);
		CPU_CLR(0, &cpus);
		show("cpu isset 33", !!CPU_ISSET(33, &cpus));
		show("cpu isset 0", !!CPU_ISSET(0, &cpus));
		// The size is rounded up to whole mask words: 65 CPUs need three 32-bit words, 12 bytes.
		show("cpu alloc size 65", CPU_ALLOC_SIZE(65));
	}

	{
		/* Two descriptors and a credential record in one control buffer. */
		union { struct cmsghdr align; unsigned char b[256]; } control;
		// Only the control pointer and length are filled in, as the walking macros use no other
		// field.
		struct msghdr msg;
		struct cmsghdr *c;
		unsigned count = 0;
		msg.msg_control = control.b;
		// CMSG_SPACE counts the padding after each record, CMSG_LEN does not. With a 12-byte
		// header and 4-byte alignment this is 20 + 24 = 44 bytes.
		msg.msg_controllen = CMSG_SPACE(2 * sizeof(int)) + CMSG_SPACE(sizeof(struct ucred));
		c = CMSG_FIRSTHDR(&msg);
		c->cmsg_len = CMSG_LEN(2 * sizeof(int));
		c->cmsg_level = SOL_SOCKET;
		c->cmsg_type = SCM_RIGHTS;
		// The step to the next header is computed from cmsg_len of the current one, so the first
		// record's length must be set before this call.
		c = CMSG_NXTHDR(&msg, c);
		show("cmsg second", c != 0);
		c->cmsg_len = CMSG_LEN(sizeof(struct ucred));
		c->cmsg_level = SOL_SOCKET;
		c->cmsg_type = SCM_CREDENTIALS;
		// Walks the finished buffer from the start; the end is found from msg_controllen, and the
		// count should be 2.
		for (c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c))
			count++;
		show("cmsg count", count);
		// Five data bytes show the difference between the two macros: the length is 12 + 5 = 17,
		// the space is 12 + 8 = 20.
		show("cmsg len 5", CMSG_LEN(5));
		show("cmsg space 5", CMSG_SPACE(5));
		show("cmsg data offset", (unsigned)(CMSG_DATA(CMSG_FIRSTHDR(&msg)) - control.b));
		// One byte too short for a header, so CMSG_FIRSTHDR must give a null pointer and the line
		// prints 1.
		msg.msg_controllen = sizeof(struct cmsghdr) - 1;
		show("cmsg none", CMSG_FIRSTHDR(&msg) == 0);
	}

	// On a big-endian processor the network and big-endian conversions return their argument
	// unchanged, while htole32 swaps it to 0x44332211.
	show("htonl", htonl(0x11223344));
	show("htons", htons(0x1122));
	show("htole32", htole32(0x11223344));
	show("be64toh", be64toh(0x1122334455667788ULL));
	show("bswap_16", bswap_16(0x1122));
	show("bswap_64", bswap_64(0x1122334455667788ULL));
	show("byte order", BYTE_ORDER == BIG_ENDIAN);

	{
		// Both numbers are too big for the low fields of the encoding (12 bits of major, 8 of
		// minor), so their upper bits go elsewhere in the 64-bit value: 0x12000678345ab. major()
		// and minor() must join the pieces again.
		dev_t d = makedev(0x12345, 0x678ab);
		show("makedev", d);
		show("major", major(d));
		show("minor", minor(d));
	}

	{
		static const unsigned char addrs[][16] = {
			{ 0 },
			{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 },
			{ 0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 },
			{ 0xfe, 0xc0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 },
			{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 10, 0, 0, 1 },
			{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 1 },
			{ 0xff, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 },
			{ 0xff, 0x0e, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 },
		};
		static const struct in6_addr loopback = IN6ADDR_LOOPBACK_INIT;
		for (i = 0; i < sizeof addrs / sizeof addrs[0]; i++) {
			struct in6_addr a;
			unsigned j;
			for (j = 0; j < 16; j++)
				a.s6_addr[j] = addrs[i][j];
			// One bit per class, so overlaps show. The loopback row prints 2 + 512 = 514, as it
			// also equals the constant; the link-local multicast row prints 64 + 128 = 192. The
			// all-zero and loopback rows must not count as IPv4-compatible, though their first 12
			// bytes are zero too.
			show("in6 class", IN6_IS_ADDR_UNSPECIFIED(&a) | IN6_IS_ADDR_LOOPBACK(&a) << 1 |
			     IN6_IS_ADDR_LINKLOCAL(&a) << 2 | IN6_IS_ADDR_SITELOCAL(&a) << 3 |
			     IN6_IS_ADDR_V4MAPPED(&a) << 4 | IN6_IS_ADDR_V4COMPAT(&a) << 5 |
			     IN6_IS_ADDR_MULTICAST(&a) << 6 | IN6_IS_ADDR_MC_LINKLOCAL(&a) << 7 |
			     IN6_IS_ADDR_MC_GLOBAL(&a) << 8 | IN6_ARE_ADDR_EQUAL(&a, &loopback) << 9);
		}
	}

	// A mask has one bit per priority: LOG_ERR is 3, giving 8, and everything up to LOG_NOTICE (5)
	// gives 63.
	show("log mask", LOG_MASK(LOG_ERR));
	show("log upto", LOG_UPTO(LOG_NOTICE));
	// Facility constants are already shifted left by 3, so LOG_LOCAL3 is 152 and the combined
	// value 158; LOG_FAC shifts back to 19.
	show("log makepri", LOG_MAKEPRI(LOG_LOCAL3, LOG_INFO));
	show("log fac", LOG_FAC(LOG_LOCAL3 | LOG_INFO));
	show("log pri", LOG_PRI(LOG_LOCAL3 | LOG_INFO));

	{
		// The microseconds are chosen to force a carry and a borrow: the sum is 8500000 and the
		// difference 2900000. For timercmp, the larger time has the smaller microseconds, so
		// seconds must decide and the result is 1.
		struct timeval a = { 5, 700000 }, b = { 2, 800000 }, r;
		timeradd(&a, &b, &r);
		show("timeradd", (unsigned long long)r.tv_sec * 1000000 + r.tv_usec);
		timersub(&a, &b, &r);
		show("timersub", (unsigned long long)r.tv_sec * 1000000 + r.tv_usec);
		show("timercmp", timercmp(&a, &b, >) | timercmp(&a, &b, <) << 1);
		timerclear(&r);
		show("timerisset", timerisset(&r));
	}

	{
		struct icmp6_filter f;
		ICMP6_FILTER_SETBLOCKALL(&f);
		// A set bit in the filter means blocked, so passing a type clears its bit. Echo reply is
		// type 129, word 4 bit 1, which leaves 0xfffffffd in that word; echo request, 128, is the
		// neighbouring bit and stays blocked.
		ICMP6_FILTER_SETPASS(ICMP6_ECHO_REPLY, &f);
		show("icmp6 pass", ICMP6_FILTER_WILLPASS(ICMP6_ECHO_REPLY, &f));
		show("icmp6 block", ICMP6_FILTER_WILLBLOCK(ICMP6_ECHO_REQUEST, &f));
		show("icmp6 word 4", f.icmp6_filt[4]);
	}

	show("ioc dir", _IOC_DIR(TIOCGWINSZ));
	show("ioc type", _IOC_TYPE(TIOCGWINSZ));
	show("ioc nr", _IOC_NR(TIOCGWINSZ));
	show("ioc size", _IOC_SIZE(TIOCGWINSZ));
	// The reverse of the four lines above: packs both directions, the size of struct winsize, the
	// type letter and the number into one request.
	show("iowr", _IOWR('x', 7, struct winsize));

	{
		struct item items[4];
		struct item_queue q;
		struct item_list l;
		struct item_stailq s;
		struct item *it;
		unsigned long long order = 0;
		TAILQ_INIT(&q);
		LIST_INIT(&l);
		STAILQ_INIT(&s);
		for (i = 0; i < 4; i++) {
			items[i].value = (int)i + 1;
			TAILQ_INSERT_TAIL(&q, &items[i], link);
			LIST_INSERT_HEAD(&l, &items[i], node);
			STAILQ_INSERT_TAIL(&s, &items[i], next);
		}
		// Moves item 2 to the front, giving 2 1 3 4. The list was built by head insertion as 4 3 2
		// 1 and loses 3 from its middle; the third queue loses its first item.
		TAILQ_REMOVE(&q, &items[1], link);
		TAILQ_INSERT_HEAD(&q, &items[1], link);
		LIST_REMOVE(&items[2], node);
		STAILQ_REMOVE_HEAD(&s, next);
		// Each walk gathers the values as decimal digits, which works because they are all below
		// 10. Expected are 2134, 4312 in reverse, 421 and 234.
		TAILQ_FOREACH(it, &q, link)
			order = order * 10 + (unsigned)it->value;
		show("tailq", order);
		order = 0;
		TAILQ_FOREACH_REVERSE(it, &q, item_queue, link)
			order = order * 10 + (unsigned)it->value;
		show("tailq reverse", order);
		order = 0;
		LIST_FOREACH(it, &l, node)
			order = order * 10 + (unsigned)it->value;
		show("list", order);
		order = 0;
		STAILQ_FOREACH(it, &s, next)
			order = order * 10 + (unsigned)it->value;
		show("stailq", order);
		show("tailq last", (unsigned)TAILQ_LAST(&q, item_queue)->value);
	}

	/* The format conversions of <inttypes.h>. */
	show_text("PRId8", PRId8);
	show_text("PRId16", PRId16);
	show_text("PRId32", PRId32);
	show_text("PRId64", PRId64);
	show_text("PRIdLEAST8", PRIdLEAST8);
	show_text("PRIdLEAST16", PRIdLEAST16);
	show_text("PRIdLEAST32", PRIdLEAST32);
	show_text("PRIdLEAST64", PRIdLEAST64);
	// The fast types may be wider than their names say, so their strings can differ from those of
	// the exact-width types.
	show_text("PRIdFAST8", PRIdFAST8);
	show_text("PRIdFAST16", PRIdFAST16);
	show_text("PRIdFAST32", PRIdFAST32);
	show_text("PRIdFAST64", PRIdFAST64);
	show_text("PRIi8", PRIi8);
	show_text("PRIi16", PRIi16);
	show_text("PRIi32", PRIi32);
	show_text("PRIi64", PRIi64);
	show_text("PRIiLEAST8", PRIiLEAST8);
	show_text("PRIiLEAST16", PRIiLEAST16);
	show_text("PRIiLEAST32", PRIiLEAST32);
	show_text("PRIiLEAST64", PRIiLEAST64);
	show_text("PRIiFAST8", PRIiFAST8);
	show_text("PRIiFAST16", PRIiFAST16);
	show_text("PRIiFAST32", PRIiFAST32);
	show_text("PRIiFAST64", PRIiFAST64);
	show_text("PRIo8", PRIo8);
	show_text("PRIo16", PRIo16);
	show_text("PRIo32", PRIo32);
	show_text("PRIo64", PRIo64);
	show_text("PRIoLEAST8", PRIoLEAST8);
	show_text("PRIoLEAST16", PRIoLEAST16);
	show_text("PRIoLEAST32", PRIoLEAST32);
	show_text("PRIoLEAST64", PRIoLEAST64);
	show_text("PRIoFAST8", PRIoFAST8);
	show_text("PRIoFAST16", PRIoFAST16);
	show_text("PRIoFAST32", PRIoFAST32);
	show_text("PRIoFAST64", PRIoFAST64);
	show_text("PRIu8", PRIu8);
	show_text("PRIu16", PRIu16);
	show_text("PRIu32", PRIu32);
	show_text("PRIu64", PRIu64);
	show_text("PRIuLEAST8", PRIuLEAST8);
	show_text("PRIuLEAST16", PRIuLEAST16);
	show_text("PRIuLEAST32", PRIuLEAST32);
	show_text("PRIuLEAST64", PRIuLEAST64);
	show_text("PRIuFAST8", PRIuFAST8);
	show_text("PRIuFAST16", PRIuFAST16);
	show_text("PRIuFAST32", PRIuFAST32);
	show_text("PRIuFAST64", PRIuFAST64);
	show_text("PRIx8", PRIx8);
	show_text("PRIx16", PRIx16);
	show_text("PRIx32", PRIx32);
	show_text("PRIx64", PRIx64);
	show_text("PRIxLEAST8", PRIxLEAST8);
	show_text("PRIxLEAST16", PRIxLEAST16);
	show_text("PRIxLEAST32", PRIxLEAST32);
	show_text("PRIxLEAST64", PRIxLEAST64);
	show_text("PRIxFAST8", PRIxFAST8);
	show_text("PRIxFAST16", PRIxFAST16);
	show_text("PRIxFAST32", PRIxFAST32);
	show_text("PRIxFAST64", PRIxFAST64);
	show_text("PRIX8", PRIX8);
	show_text("PRIX16", PRIX16);
	show_text("PRIX32", PRIX32);
	show_text("PRIX64", PRIX64);
	show_text("PRIXLEAST8", PRIXLEAST8);
	show_text("PRIXLEAST16", PRIXLEAST16);
	show_text("PRIXLEAST32", PRIXLEAST32);
	show_text("PRIXLEAST64", PRIXLEAST64);
	show_text("PRIXFAST8", PRIXFAST8);
	show_text("PRIXFAST16", PRIXFAST16);
	show_text("PRIXFAST32", PRIXFAST32);
	show_text("PRIXFAST64", PRIXFAST64);
	show_text("PRIdMAX", PRIdMAX);
	show_text("PRIiMAX", PRIiMAX);
	show_text("PRIoMAX", PRIoMAX);
	show_text("PRIuMAX", PRIuMAX);
	show_text("PRIxMAX", PRIxMAX);
	show_text("PRIXMAX", PRIXMAX);
	// These follow the width of a pointer, not that of the widest integer.
	show_text("PRIdPTR", PRIdPTR);
	show_text("PRIiPTR", PRIiPTR);
	show_text("PRIoPTR", PRIoPTR);
	show_text("PRIuPTR", PRIuPTR);
	show_text("PRIxPTR", PRIxPTR);
	show_text("PRIXPTR", PRIXPTR);
	// The scanf strings are separate from the printf ones because scanf stores through a pointer:
	// the length modifier must match the object's size, or neighbouring bytes are overwritten.
	// printf receives small integers already promoted to int.
	show_text("SCNd8", SCNd8);
	show_text("SCNd16", SCNd16);
	show_text("SCNd32", SCNd32);
	show_text("SCNd64", SCNd64);
	show_text("SCNdLEAST8", SCNdLEAST8);
	show_text("SCNdLEAST16", SCNdLEAST16);
	show_text("SCNdLEAST32", SCNdLEAST32);
	show_text("SCNdLEAST64", SCNdLEAST64);
	show_text("SCNdFAST8", SCNdFAST8);
	show_text("SCNdFAST16", SCNdFAST16);
	show_text("SCNdFAST32", SCNdFAST32);
	show_text("SCNdFAST64", SCNdFAST64);
	show_text("SCNi8", SCNi8);
	show_text("SCNi16", SCNi16);
	show_text("SCNi32", SCNi32);
	show_text("SCNi64", SCNi64);
	show_text("SCNiLEAST8", SCNiLEAST8);
	show_text("SCNiLEAST16", SCNiLEAST16);
	show_text("SCNiLEAST32", SCNiLEAST32);
	show_text("SCNiLEAST64", SCNiLEAST64);
	show_text("SCNiFAST8", SCNiFAST8);
	show_text("SCNiFAST16", SCNiFAST16);
	show_text("SCNiFAST32", SCNiFAST32);
	show_text("SCNiFAST64", SCNiFAST64);
	show_text("SCNo8", SCNo8);
	show_text("SCNo16", SCNo16);
	show_text("SCNo32", SCNo32);
	show_text("SCNo64", SCNo64);
	show_text("SCNoLEAST8", SCNoLEAST8);
	show_text("SCNoLEAST16", SCNoLEAST16);
	show_text("SCNoLEAST32", SCNoLEAST32);
	show_text("SCNoLEAST64", SCNoLEAST64);
	show_text("SCNoFAST8", SCNoFAST8);
	show_text("SCNoFAST16", SCNoFAST16);
	show_text("SCNoFAST32", SCNoFAST32);
	show_text("SCNoFAST64", SCNoFAST64);
	show_text("SCNu8", SCNu8);
	show_text("SCNu16", SCNu16);
	show_text("SCNu32", SCNu32);
	show_text("SCNu64", SCNu64);
	show_text("SCNuLEAST8", SCNuLEAST8);
	show_text("SCNuLEAST16", SCNuLEAST16);
	show_text("SCNuLEAST32", SCNuLEAST32);
	show_text("SCNuLEAST64", SCNuLEAST64);
	show_text("SCNuFAST8", SCNuFAST8);
	show_text("SCNuFAST16", SCNuFAST16);
	show_text("SCNuFAST32", SCNuFAST32);
	show_text("SCNuFAST64", SCNuFAST64);
	show_text("SCNx8", SCNx8);
	show_text("SCNx16", SCNx16);
	show_text("SCNx32", SCNx32);
	show_text("SCNx64", SCNx64);
	show_text("SCNxLEAST8", SCNxLEAST8);
	show_text("SCNxLEAST16", SCNxLEAST16);
	show_text("SCNxLEAST32", SCNxLEAST32);
	show_text("SCNxLEAST64", SCNxLEAST64);
	show_text("SCNxFAST8", SCNxFAST8);
	show_text("SCNxFAST16", SCNxFAST16);
	show_text("SCNxFAST32", SCNxFAST32);
	show_text("SCNxFAST64", SCNxFAST64);
	show_text("SCNdMAX", SCNdMAX);
	show_text("SCNiMAX", SCNiMAX);
	show_text("SCNoMAX", SCNoMAX);
	show_text("SCNuMAX", SCNuMAX);
	show_text("SCNxMAX", SCNxMAX);
	show_text("SCNdPTR", SCNdPTR);
	show_text("SCNiPTR", SCNiPTR);
	show_text("SCNoPTR", SCNoPTR);
	show_text("SCNuPTR", SCNuPTR);
	show_text("SCNxPTR", SCNxPTR);
	out_flush();
	return 0;
}
