/* The function-like macros of the headers compute what the peer's do:
 * wait-status decoding, file-type tests, fd_set and cpu_set_t bits,
 * control-message walking, byte order, device numbers, IPv6 address
 * classes, syslog masks, time-value arithmetic, ICMPv6 filters, ioctl
 * encoding and the BSD list macros. */
// vela-test: diff
// vela-test: cflags=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64
#define _GNU_SOURCE 1
#include <stddef.h>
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

static void show(const char *what, unsigned long long v)
{
	out_str(what);
	out_str(" ");
	out_unsigned(v);
	out_str("\n");
}

struct item {
	int value;
	TAILQ_ENTRY(item) link;
	LIST_ENTRY(item) node;
	STAILQ_ENTRY(item) next;
};
TAILQ_HEAD(item_queue, item);
LIST_HEAD(item_list, item);
STAILQ_HEAD(item_stailq, item);

int main(void)
{
	/* Wait statuses: exit 3, killed by 9, killed by 11 with a core,
	 * stopped by 19, continued. */
	static const int statuses[] = { 0x0300, 0x0009, 0x008b, 0x137f, 0xffff, 0 };
	unsigned i;
	for (i = 0; i < sizeof statuses / sizeof statuses[0]; i++) {
		int s = statuses[i];
		show("status", (unsigned)s);
		show(" exited", !!WIFEXITED(s));
		show(" signaled", !!WIFSIGNALED(s));
		show(" stopped", !!WIFSTOPPED(s));
		show(" continued", !!WIFCONTINUED(s));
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
			show(" bits", S_ISREG(m) | S_ISDIR(m) << 1 | S_ISLNK(m) << 2 | S_ISCHR(m) << 3 |
			     S_ISBLK(m) << 4 | S_ISFIFO(m) << 5 | S_ISSOCK(m) << 6);
		}
	}

	{
		fd_set set;
		FD_ZERO(&set);
		FD_SET(0, &set);
		FD_SET(31, &set);
		FD_SET(32, &set);
		FD_SET(1023, &set);
		FD_CLR(31, &set);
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
		CPU_SET(5000, &cpus);
		CPU_CLR(0, &cpus);
		show("cpu isset 33", !!CPU_ISSET(33, &cpus));
		show("cpu isset 0", !!CPU_ISSET(0, &cpus));
		show("cpu alloc size 65", CPU_ALLOC_SIZE(65));
	}

	{
		/* Two descriptors and a credential record in one control buffer. */
		union { struct cmsghdr align; unsigned char b[256]; } control;
		struct msghdr msg;
		struct cmsghdr *c;
		unsigned count = 0;
		msg.msg_control = control.b;
		msg.msg_controllen = CMSG_SPACE(2 * sizeof(int)) + CMSG_SPACE(sizeof(struct ucred));
		c = CMSG_FIRSTHDR(&msg);
		c->cmsg_len = CMSG_LEN(2 * sizeof(int));
		c->cmsg_level = SOL_SOCKET;
		c->cmsg_type = SCM_RIGHTS;
		c = CMSG_NXTHDR(&msg, c);
		show("cmsg second", c != 0);
		c->cmsg_len = CMSG_LEN(sizeof(struct ucred));
		c->cmsg_level = SOL_SOCKET;
		c->cmsg_type = SCM_CREDENTIALS;
		for (c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c))
			count++;
		show("cmsg count", count);
		show("cmsg len 5", CMSG_LEN(5));
		show("cmsg space 5", CMSG_SPACE(5));
		show("cmsg data offset", (unsigned)(CMSG_DATA(CMSG_FIRSTHDR(&msg)) - control.b));
		msg.msg_controllen = sizeof(struct cmsghdr) - 1;
		show("cmsg none", CMSG_FIRSTHDR(&msg) == 0);
	}

	show("htonl", htonl(0x11223344));
	show("htons", htons(0x1122));
	show("htole32", htole32(0x11223344));
	show("be64toh", be64toh(0x1122334455667788ULL));
	show("bswap_16", bswap_16(0x1122));
	show("bswap_64", bswap_64(0x1122334455667788ULL));
	show("byte order", BYTE_ORDER == BIG_ENDIAN);

	{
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
			show("in6 class", IN6_IS_ADDR_UNSPECIFIED(&a) | IN6_IS_ADDR_LOOPBACK(&a) << 1 |
			     IN6_IS_ADDR_LINKLOCAL(&a) << 2 | IN6_IS_ADDR_SITELOCAL(&a) << 3 |
			     IN6_IS_ADDR_V4MAPPED(&a) << 4 | IN6_IS_ADDR_V4COMPAT(&a) << 5 |
			     IN6_IS_ADDR_MULTICAST(&a) << 6 | IN6_IS_ADDR_MC_LINKLOCAL(&a) << 7 |
			     IN6_IS_ADDR_MC_GLOBAL(&a) << 8 | IN6_ARE_ADDR_EQUAL(&a, &loopback) << 9);
		}
	}

	show("log mask", LOG_MASK(LOG_ERR));
	show("log upto", LOG_UPTO(LOG_NOTICE));
	show("log makepri", LOG_MAKEPRI(LOG_LOCAL3, LOG_INFO));
	show("log fac", LOG_FAC(LOG_LOCAL3 | LOG_INFO));
	show("log pri", LOG_PRI(LOG_LOCAL3 | LOG_INFO));

	{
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
		ICMP6_FILTER_SETPASS(ICMP6_ECHO_REPLY, &f);
		show("icmp6 pass", ICMP6_FILTER_WILLPASS(ICMP6_ECHO_REPLY, &f));
		show("icmp6 block", ICMP6_FILTER_WILLBLOCK(ICMP6_ECHO_REQUEST, &f));
		show("icmp6 word 4", f.icmp6_filt[4]);
	}

	show("ioc dir", _IOC_DIR(TIOCGWINSZ));
	show("ioc type", _IOC_TYPE(TIOCGWINSZ));
	show("ioc nr", _IOC_NR(TIOCGWINSZ));
	show("ioc size", _IOC_SIZE(TIOCGWINSZ));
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
		TAILQ_REMOVE(&q, &items[1], link);
		TAILQ_INSERT_HEAD(&q, &items[1], link);
		LIST_REMOVE(&items[2], node);
		STAILQ_REMOVE_HEAD(&s, next);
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

	out_flush();
	return 0;
}
