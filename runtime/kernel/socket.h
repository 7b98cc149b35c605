// Sockets at the kernel edge: the public socket constants, the call
// numbers of the old socketcall multiplexer, and the netlink route records
// the interface enumeration reads; the public headers carry neither
// (<linux/net.h>, <linux/netlink.h>, <linux/rtnetlink.h>, <linux/if_link.h>,
// <linux/if_addr.h>; tests/runtime/kernel_records.sh compares them).
#pragma once

#include "runtime/syscall.h"
#include <sys/socket.h>
#include <sys/un.h>

namespace vela __attribute__((visibility("hidden"))) {

enum SocketCall : int {
    kSysSocket = 1,
    kSysBind = 2,
    kSysConnect = 3,
    kSysListen = 4,
    kSysAccept = 5,
    kSysGetsockname = 6,
    kSysGetpeername = 7,
    kSysSocketpair = 8,
    kSysSendto = 11,
    kSysRecvfrom = 12,
    kSysShutdown = 13,
    kSysSetsockopt = 14,
    kSysGetsockopt = 15,
    kSysSendmsg = 16,
    kSysRecvmsg = 17,
    kSysAccept4 = 18,
};

// The argument block socketcall takes: six words.
constexpr int kSocketCallWords = 6;

// The time-stamp control messages of the kernel's 32-bit-time options,
// which a program built before 64-bit time may still have switched on.
constexpr int kSoTimestampOld = 29;
constexpr int kSoTimestampnsOld = 35;

// ---- Netlink route sockets ------------------------------------------------

constexpr int kNetlinkRoute = 0;

struct NetlinkHeader {
    uint32_t len;
    uint16_t type;
    uint16_t flags;
    uint32_t seq;
    uint32_t pid;
};
static_assert(sizeof(NetlinkHeader) == 16);

enum NetlinkType : uint16_t {
    kNlmsgError = 2,
    kNlmsgDone = 3,
    kRtmNewLink = 16,
    kRtmGetLink = 18,
    kRtmNewAddr = 20,
    kRtmGetAddr = 22,
};
constexpr uint16_t kNlmFRequest = 0x1;
constexpr uint16_t kNlmFDump = 0x300;  // root | match
constexpr uint32_t kNetlinkAlign = 4;

// struct ifinfomsg and struct ifaddrmsg.
struct IfInfoMessage {
    uint8_t family;
    uint8_t pad;
    uint16_t type;
    int32_t index;
    uint32_t flags;
    uint32_t change;
};
static_assert(sizeof(IfInfoMessage) == 16);

struct IfAddrMessage {
    uint8_t family;
    uint8_t prefixlen;
    uint8_t flags;
    uint8_t scope;
    uint32_t index;
};
static_assert(sizeof(IfAddrMessage) == 8);

// struct rtattr: a length that counts this header, then the type.
struct RouteAttr {
    uint16_t len;
    uint16_t type;
};
static_assert(sizeof(RouteAttr) == 4);

enum LinkAttr : uint16_t { kIflaAddress = 1, kIflaBroadcast = 2, kIflaIfname = 3, kIflaStats = 7 };
enum AddrAttr : uint16_t { kIfaAddress = 1, kIfaLocal = 2, kIfaLabel = 3, kIfaBroadcast = 4 };

} // namespace vela
