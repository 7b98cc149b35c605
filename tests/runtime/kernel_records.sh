# The constants and records that runtime/kernel states itself, because the
# public headers do not carry them, against the kernel's own UAPI headers.
# The two sets of headers never meet: each side is a translation unit of
# its own that lays the facts out as an array of 64-bit numbers, and the
# check compares the arrays' bytes.  (RWF_NOAPPEND and fchmodat2's number
# are newer than the UAPI headers installed here; they are not compared.)
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# label | ours (the kernel layer) | the kernel's
facts='
futex wait                | kFutexWait                             | FUTEX_WAIT
futex wake                | kFutexWake                             | FUTEX_WAKE
futex private flag        | kFutexPrivate                          | FUTEX_PRIVATE_FLAG
sizeof stat64             | sizeof(KernelStat64)                   | sizeof(struct stat64)
stat64 size               | offsetof(KernelStat64, size)           | offsetof(struct stat64, st_size)
stat64 blocks             | offsetof(KernelStat64, blocks)         | offsetof(struct stat64, st_blocks)
stat64 mtime              | offsetof(KernelStat64, mtime)          | offsetof(struct stat64, st_mtime)
stat64 mode               | offsetof(KernelStat64, mode)           | offsetof(struct stat64, st_mode)
sizeof sigaction          | sizeof(KernelSigaction)                | sizeof(struct sigaction)
sigaction flags           | offsetof(KernelSigaction, flags)       | offsetof(struct sigaction, sa_flags)
sigaction restorer        | offsetof(KernelSigaction, restorer)    | offsetof(struct sigaction, sa_restorer)
sigaction mask            | offsetof(KernelSigaction, mask)        | offsetof(struct sigaction, sa_mask)
sizeof sigset             | sizeof(KernelSigset)                   | sizeof(sigset_t)
sizeof time64             | sizeof(KernelTime64)                   | sizeof(struct __kernel_timespec)
time64 nsec               | offsetof(KernelTime64, nsec)           | offsetof(struct __kernel_timespec, tv_nsec)
sizeof time32             | sizeof(KernelTime32)                   | sizeof(struct __kernel_old_timespec)
sizeof timeval32          | sizeof(KernelTimeval32)                | sizeof(struct __kernel_old_timeval)
sizeof itimerspec64       | sizeof(KernelItimerspec64)             | sizeof(struct __kernel_itimerspec)
sizeof sigevent           | sizeof(KernelSigevent)                 | sizeof(struct sigevent)
sigevent notify           | offsetof(KernelSigevent, notify)       | offsetof(struct sigevent, sigev_notify)
sigevent tid              | offsetof(KernelSigevent, tid)          | offsetof(struct sigevent, _sigev_un._tid)
sizeof timex64            | sizeof(KernelTimex64)                  | sizeof(struct __kernel_timex)
timex64 time              | offsetof(KernelTimex64, time_sec)      | offsetof(struct __kernel_timex, time)
timex64 tick              | offsetof(KernelTimex64, tick)          | offsetof(struct __kernel_timex, tick)
timex64 shift             | offsetof(KernelTimex64, shift)         | offsetof(struct __kernel_timex, shift)
timex64 stabil            | offsetof(KernelTimex64, stabil)        | offsetof(struct __kernel_timex, stabil)
timex64 tai               | offsetof(KernelTimex64, tai)           | offsetof(struct __kernel_timex, tai)
socketcall socket         | kSysSocket                             | SYS_SOCKET
socketcall bind           | kSysBind                               | SYS_BIND
socketcall connect        | kSysConnect                            | SYS_CONNECT
socketcall sendto         | kSysSendto                             | SYS_SENDTO
socketcall recvfrom       | kSysRecvfrom                           | SYS_RECVFROM
socketcall listen         | kSysListen                             | SYS_LISTEN
socketcall accept         | kSysAccept                             | SYS_ACCEPT
socketcall getsockname    | kSysGetsockname                        | SYS_GETSOCKNAME
socketcall getpeername    | kSysGetpeername                        | SYS_GETPEERNAME
socketcall socketpair     | kSysSocketpair                         | SYS_SOCKETPAIR
socketcall shutdown       | kSysShutdown                           | SYS_SHUTDOWN
socketcall setsockopt     | kSysSetsockopt                         | SYS_SETSOCKOPT
socketcall getsockopt     | kSysGetsockopt                         | SYS_GETSOCKOPT
socketcall sendmsg        | kSysSendmsg                            | SYS_SENDMSG
socketcall recvmsg        | kSysRecvmsg                            | SYS_RECVMSG
socketcall accept4        | kSysAccept4                            | SYS_ACCEPT4
old SO_TIMESTAMP          | kSoTimestampOld                        | SO_TIMESTAMP_OLD
old SO_TIMESTAMPNS        | kSoTimestampnsOld                      | SO_TIMESTAMPNS_OLD
netlink route             | kNetlinkRoute                          | NETLINK_ROUTE
sizeof nlmsghdr           | sizeof(NetlinkHeader)                  | sizeof(struct nlmsghdr)
nlmsghdr seq              | offsetof(NetlinkHeader, seq)           | offsetof(struct nlmsghdr, nlmsg_seq)
NLMSG_ERROR               | kNlmsgError                            | NLMSG_ERROR
NLMSG_DONE                | kNlmsgDone                             | NLMSG_DONE
RTM_NEWLINK               | kRtmNewLink                            | RTM_NEWLINK
RTM_GETLINK               | kRtmGetLink                            | RTM_GETLINK
RTM_NEWADDR               | kRtmNewAddr                            | RTM_NEWADDR
RTM_GETADDR               | kRtmGetAddr                            | RTM_GETADDR
NLM_F_REQUEST             | kNlmFRequest                           | NLM_F_REQUEST
NLM_F_DUMP                | kNlmFDump                              | NLM_F_DUMP
NLMSG_ALIGNTO             | kNetlinkAlign                          | NLMSG_ALIGNTO
sizeof ifinfomsg          | sizeof(IfInfoMessage)                  | sizeof(struct ifinfomsg)
ifinfomsg index           | offsetof(IfInfoMessage, index)         | offsetof(struct ifinfomsg, ifi_index)
ifinfomsg flags           | offsetof(IfInfoMessage, flags)         | offsetof(struct ifinfomsg, ifi_flags)
sizeof ifaddrmsg          | sizeof(IfAddrMessage)                  | sizeof(struct ifaddrmsg)
ifaddrmsg index           | offsetof(IfAddrMessage, index)         | offsetof(struct ifaddrmsg, ifa_index)
sizeof rtattr             | sizeof(RouteAttr)                      | sizeof(struct rtattr)
IFLA_ADDRESS              | kIflaAddress                           | IFLA_ADDRESS
IFLA_BROADCAST            | kIflaBroadcast                         | IFLA_BROADCAST
IFLA_IFNAME               | kIflaIfname                            | IFLA_IFNAME
IFLA_STATS                | kIflaStats                             | IFLA_STATS
IFA_ADDRESS               | kIfaAddress                            | IFA_ADDRESS
IFA_LOCAL                 | kIfaLocal                              | IFA_LOCAL
IFA_LABEL                 | kIfaLabel                              | IFA_LABEL
IFA_BROADCAST             | kIfaBroadcast                          | IFA_BROADCAST
sizeof itimerval32        | sizeof(KernelItimerval32)              | sizeof(struct itimerval)
itimerval32 value         | offsetof(KernelItimerval32, value)     | offsetof(struct itimerval, it_value)
saved program counter     | kSavedPc                               | PT_NIP
'
field() { echo "$facts" | awk -F'|' -v f="$1" 'NF == 3 { gsub(/^ +| +$/, "", $f); print $f "," }'; }

{
    echo '#include "runtime/kernel/files.h"'
    echo '#include "runtime/kernel/futex.h"'
    echo '#include "runtime/kernel/signal.h"'
    echo '#include "runtime/kernel/socket.h"'
    echo '#include "runtime/kernel/time.h"'
    echo 'using namespace vela;'
    echo 'extern "C" const long long facts[] = {'
    field 2
    echo '};'
} > "$work/ours.cpp"
{
    echo '#include <stddef.h>'
    echo '#include <linux/futex.h>'
    echo '#include <linux/time_types.h>'
    echo '#include <asm/stat.h>'
    echo '#include <asm/signal.h>'
    echo '#include <asm-generic/siginfo.h>'
    echo '#include <linux/timex.h>'
    echo '#include <linux/net.h>'
    echo '#include <asm/socket.h>'
    echo '#include <linux/netlink.h>'
    echo '#include <linux/rtnetlink.h>'
    echo '#include <asm/ptrace.h>'
    echo '#include <linux/time.h>'
    echo 'const long long facts[] = {'
    field 3
    echo '};'
} > "$work/kernel.c"

powerpc-linux-gnu-g++ -std=c++20 -ffreestanding -nostdinc -isystem "$root/headers" -I "$root" \
    -D__VELA_LIBRARY_BUILD -O2 -c -o "$work/ours.o" "$work/ours.cpp" || exit 1
powerpc-linux-gnu-gcc -O2 -c -o "$work/kernel.o" "$work/kernel.c" || exit 1
for side in ours kernel; do
    powerpc-linux-gnu-objcopy -O binary --only-section=.rodata "$work/$side.o" "$work/$side.bin"
    od -An -v -t d8 --endian=big "$work/$side.bin" | tr -s ' ' '\n' | sed '/^$/d' > "$work/$side.txt"
done
n=$(echo "$facts" | awk -F'|' 'NF == 3' | wc -l)
[ "$(wc -l < "$work/ours.txt")" -eq "$n" ] || { echo "expected $n facts, read $(wc -l < "$work/ours.txt")"; exit 1; }
fail=0
i=0
while IFS='|' read -r label ours kernel; do
    i=$((i + 1))
    a=$(sed -n "${i}p" "$work/ours.txt")
    b=$(sed -n "${i}p" "$work/kernel.txt")
    if [ "$a" != "$b" ]; then
        echo "$(echo $label): the kernel layer has $a, the kernel $b"
        fail=1
    fi
done <<< "$(echo "$facts" | awk -F'|' 'NF == 3')"
exit $fail
