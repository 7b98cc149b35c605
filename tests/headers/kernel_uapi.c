/* Programs include the kernel's own headers beside ours: the sysroot
 * carries asm/, asm-generic/ and linux/, and the networking headers, when
 * included first, keep the kernel's from defining their records again. */
// vela-test: cflags=-Wextra -Werror
#include <sys/socket.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <netinet/in.h>
#include <net/if.h>
#include <linux/types.h>
#include <linux/in.h>
#include <linux/in6.h>
#include <linux/if.h>
#include <linux/if_packet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sockios.h>
#include <linux/futex.h>
#include <linux/fs.h>
#include <linux/input.h>
#include <linux/xattr.h>
#include <linux/capability.h>
#include <asm/byteorder.h>
#include "check.h"

int main(void)
{
	struct sockaddr_nl nl;
	struct ifreq ifr;
	struct nlmsghdr h;
	CHECK_INT(sizeof nl, 12);
	CHECK_INT(sizeof ifr, 32);
	CHECK_INT(sizeof h, 16);
	CHECK_INT(FUTEX_WAIT, 0);
	CHECK_INT(NETLINK_ROUTE, 0);
	CHECK_INT(BLKGETSIZE64 != 0, 1);
#ifndef __BIG_ENDIAN_BITFIELD
	CHECK(0);
#endif
	return check_done();
}
