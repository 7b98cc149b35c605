/* The public records and constants, printed, so that the same program
 * built against the peer C library (with its 64-bit off_t and time_t)
 * must print the same.  S() prints a size, O() an offset, C() a constant
 * (the list in peer_facts.h, made by tools/gen-peer-facts); D() marks a fact
 * where this library deliberately differs, with the reason, and prints
 * only its name. */
// vela-test: diff
// vela-test: cflags=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64 -Wno-pointer-to-int-cast -Wno-int-to-pointer-cast
#define _GNU_SOURCE 1
#include "all_headers.h"
#include "output.h"

// Puts one "name value" line into the shared output buffer, so S(int) gives "sizeof int 4" where
// int has four bytes. Nothing is judged here: a mismatch shows up only when the outputs of the two
// builds are compared.
static void fact(const char *name, long long v)
{
	out_str(name);
	out_str(" ");
	out_signed(v);
	out_str("\n");
}

// Takes no value, so the line is the same in both builds however far the two libraries disagree.
// The reason is part of the printed line.
static void differs(const char *name, const char *why)
{
	out_str(name);
	out_str(": differs (");
	out_str(why);
	out_str(")\n");
}

// The # operator keeps the argument as spelled, so a type that is a macro is still printed under
// its public name.
#define S(type) fact("sizeof " #type, (long long)sizeof(type))
// The field is printed as written but macro-expanded inside offsetof, so names such as si_pid work
// even where a header defines them as paths into a union.
#define O(type, field) fact("offsetof " #type " " #field, (long long)offsetof(type, field))
// The name is only turned into text, never evaluated. It may therefore be something that is no
// valid expression, such as struct shmid_ds.shm_segsz, and BUFSIZ prints as its name, not its
// number.
#define D(name, why) differs(#name, why)

int main(void)
{
	S(char);
	S(short);
	S(int);
	S(long);
	S(long long);
	S(void *);
	S(long double);
	S(wchar_t);
	// Prints 1 where plain char is signed. Where it is unsigned, (char)-1 becomes 255 and the
	// result is 0.
	fact("char signed", (char)-1 < 0);
	S(size_t);
	S(off_t);
	S(time_t);
	S(clock_t);
	S(clockid_t);
	S(pid_t);
	S(uid_t);
	S(dev_t);
	S(ino_t);
	S(nlink_t);
	S(mode_t);
	S(blksize_t);
	S(blkcnt_t);
	S(fsblkcnt_t);
	S(fsfilcnt_t);
	D(suseconds_t, "the type of tv_usec, which is 64 bits like the kernel's 64-bit timeval");
	S(socklen_t);
	S(nfds_t);
	S(rlim_t);
	S(sig_atomic_t);
	S(pthread_t);

	S(struct timespec);
	// The size alone cannot show where padding lies: with an 8-byte tv_sec, a 4-byte tv_nsec could
	// sit at 8 or at 12 in the same 16 bytes.
	O(struct timespec, tv_nsec);
	S(struct timeval);
	O(struct timeval, tv_usec);
	S(struct itimerspec);
	S(struct itimerval);
	S(struct timezone);
	S(struct tm);
	O(struct tm, tm_gmtoff);
	O(struct tm, tm_zone);
	S(struct tms);
	S(struct timeb);
	S(struct utimbuf);

	D(struct stat, "152 bytes: the 32-bit time pairs of the 32-bit-time interface kept before the 64-bit times");
	S(struct statvfs);
	O(struct statvfs, f_blocks);
	O(struct statvfs, f_flag);
	D(struct statfs, "the kernel's statfs64 record");
	S(struct flock);
	O(struct flock, l_start);
	O(struct flock, l_pid);
	// The inode and offset take 8 bytes each, the record length 2 and the type 1, which puts
	// d_name at 19. With 256 name bytes that makes 275, rounded up to 280 for 8-byte alignment.
	D(struct dirent, "the kernel's getdents64 record: d_name at 19, 280 bytes");

	S(sigset_t);
	D(struct sigaction, "handler, mask, flags, restorer: our own order");
	S(siginfo_t);
	O(siginfo_t, si_pid);
	O(siginfo_t, si_status);
	O(siginfo_t, si_addr);
	O(siginfo_t, si_value);
	S(struct sigevent);
	O(struct sigevent, sigev_notify);
	O(struct sigevent, sigev_notify_function);
	S(stack_t);
	O(stack_t, ss_size);
	S(ucontext_t);
	O(ucontext_t, uc_sigmask);
	O(ucontext_t, uc_mcontext);
	O(ucontext_t, uc_mcontext.uc_regs);
	S(mcontext_t);
	D(jmp_buf, "our jump buffer: registers up to byte 448, then the signal-mask words");

	// Callers allocate these objects themselves and treat them as opaque, so only their sizes are
	// compared.
	S(pthread_attr_t);
	S(pthread_mutex_t);
	S(pthread_mutexattr_t);
	S(pthread_cond_t);
	S(pthread_condattr_t);
	S(pthread_rwlock_t);
	S(pthread_rwlockattr_t);
	S(pthread_barrier_t);
	S(pthread_barrierattr_t);
	S(pthread_spinlock_t);
	S(pthread_once_t);
	S(pthread_key_t);
	S(sem_t);
	S(mtx_t);
	S(cnd_t);
	S(once_flag);
	S(struct sched_param);
	S(cpu_set_t);
	D(posix_spawnattr_t, "336 bytes with full signal sets and the execution routine");
	D(posix_spawn_file_actions_t, "our own action list record");
	D(struct aiocb, "our own request words");
	S(struct mq_attr);

	D(struct termios, "the kernel's own record (19 control characters, then the line discipline), passed to TCGETS as it is");
	S(struct winsize);
	S(struct pollfd);
	S(fd_set);
	S(struct iovec);
	S(struct rlimit);
	S(struct rusage);
	O(struct rusage, ru_maxrss);
	S(struct utsname);
	S(struct sysinfo);
	S(struct epoll_event);
	S(struct signalfd_siginfo);
	// The name is a flexible array member and adds nothing to the size.
	S(struct inotify_event);
	S(struct ipc_perm);
	S(struct msqid_ds);
	O(struct msqid_ds, msg_qnum);
	S(struct semid_ds);
	S(struct shmid_ds);
	// Only this field's layout is exempt; the size of the whole record is still compared by the S
	// line above.
	D(struct shmid_ds.shm_segsz, "the kernel's 64-bit record, whose (high, low) time words read as one time_t on this big-endian processor");
	S(struct sembuf);

	S(struct sockaddr);
	S(struct sockaddr_storage);
	S(struct sockaddr_in);
	S(struct sockaddr_in6);
	O(struct sockaddr_in6, sin6_scope_id);
	S(struct sockaddr_un);
	S(struct sockaddr_ll);
	S(struct in6_addr);
	S(struct msghdr);
	O(struct msghdr, msg_control);
	O(struct msghdr, msg_flags);
	S(struct cmsghdr);
	S(struct mmsghdr);
	S(struct linger);
	S(struct ucred);
	S(struct ip_mreq);
	S(struct ip_mreqn);
	S(struct ipv6_mreq);
	S(struct in_pktinfo);
	S(struct in6_pktinfo);
	S(struct ifreq);
	S(struct ifconf);
	S(struct ifaddrs);
	S(struct if_nameindex);
	S(struct addrinfo);
	// Both of these are pointers, so swapping them would leave the size unchanged; only the
	// offsets reveal their order.
	O(struct addrinfo, ai_addr);
	O(struct addrinfo, ai_canonname);
	S(struct hostent);
	S(struct servent);
	S(struct protoent);
	S(struct netent);
	S(struct iphdr);
	S(struct ip);
	S(struct tcphdr);
	S(struct udphdr);
	S(struct icmphdr);
	S(struct icmp6_hdr);
	S(struct ip6_hdr);
	S(struct ether_header);
	S(struct ether_addr);
	S(struct ethhdr);
	S(struct arphdr);
	S(struct arpreq);
	S(struct rtentry);
	D(struct tcp_info, "the kernel's current record, 232 bytes");
	S(HEADER);
	S(ns_msg);
	S(ns_rr);

	S(struct passwd);
	S(struct group);
	S(struct spwd);
	D(struct utmpx, "the 384-byte file format with 32-bit seconds that the login files of 32-bit programs share");
	S(struct lastlog);
	S(struct mntent);
	S(struct lconv);
	S(glob_t);
	S(wordexp_t);
	D(regex_t, "re_nsub and the compiled automaton: our own record");
	S(regmatch_t);
	S(struct option);
	S(ENTRY);
	S(struct FTW);
	S(struct winsize);
	S(div_t);
	S(ldiv_t);
	S(lldiv_t);
	S(struct sysinfo);

	/* Constants this library chooses otherwise, on purpose. */
	D(BUFSIZ, "1024, the size of the library's own stream buffers");
	D(FOPEN_MAX, "1000: streams are allocated one by one, from no fixed table");
	D(TMP_MAX, "10000, the library's own figure");
	D(MINSIGSTKSZ, "sigaltstack refuses stacks below 4096 bytes, so MINSIGSTKSZ is 4096");
	// With MINSIGSTKSZ at 4096 this comes to 10240.
	D(SIGSTKSZ, "MINSIGSTKSZ plus 6144, as sysconf(_SC_SIGSTKSZ) reports");
	D(NCCS, "the kernel's 19 control characters: struct termios is the kernel's record");
	D(FTW_F, "the ftw type codes are numbered from 1: FTW_F 1 to FTW_SLN 7");
	D(MB_LEN_MAX, "4: the longest UTF-8 character");
	D(LINE_MAX, "4096");
	D(NGROUPS_MAX, "32, as sysconf reports");
	D(HOST_NAME_MAX, "255, as sysconf reports");
	D(CHARCLASS_NAME_MAX, "14, the POSIX minimum");
	D(COLL_WEIGHTS_MAX, "2, the POSIX minimum");
	D(RE_DUP_MAX, "255, as sysconf and the regular-expression compiler use");
	D(NL_ARGMAX, "the message-catalogue limits are the library's own");
	D(PTHREAD_KEYS_MAX, "128 thread-specific slots");
	D(PTHREAD_STACK_MIN, "2048, the smallest stack pthread_attr_setstacksize accepts");
	D(LC_ALL_MASK, "the six categories this library has");
	D(PTHREAD_MUTEX_ADAPTIVE_NP, "no adaptive kind: the same as a normal mutex");
	D(TCGETS, "the termios requests encode the size of the kernel's record");
	D(CBAUDEX, "the kernel's value on PowerPC, 0");
	D(_POSIX_MONOTONIC_CLOCK, "the clock options are supported outright, not decided at run time");
	D(_POSIX_CHOWN_RESTRICTED, "1, as pathconf reports");
	// With 64 as the highest signal, the range 35 to 64 holds 30 signals.
	D(RTSIG_MAX, "30: signals 32 to 34 are kept by the library");
	D(SIGRTMIN, "signals 32-34 are kept by the library, so the range starts at 35");

// Must be defined before the include, whose C() lines expand to statements inside main. Widening
// keeps the constant's own signedness: an unsigned 0x80000000 prints as 2147483648, an int of the
// same bits as -2147483648. A name given to D above must not also appear as C(), or its differing
// value would be printed after all.
#define C(name) fact(#name, (long long)(name))
#include "peer_facts.h"

	// The buffer empties itself only when it is full, so without this call the last facts would
	// never be written.
	out_flush();
	return 0;
}
