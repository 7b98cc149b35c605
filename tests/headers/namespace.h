/* What each feature-test selection must make visible, checked by the
 * preprocessor (and by declarations in the including test). */
#if !defined(CLOCKS_PER_SEC) || !defined(SIGINT) || !defined(EXIT_SUCCESS) || \
    !defined(LC_ALL) || !defined(INT_MAX) || !defined(ERANGE) || !defined(EILSEQ)
# error ISO C names missing
#endif

#if defined(_POSIX_C_SOURCE)
# if !defined(CLOCK_MONOTONIC) || !defined(SA_SIGINFO) || !defined(O_CLOEXEC) || \
     !defined(O_DIRECTORY) || !defined(SIGEV_THREAD) || !defined(PTHREAD_MUTEX_INITIALIZER) || \
     !defined(SEM_FAILED) || !defined(MAP_FAILED) || !defined(POLLIN) || !defined(FD_SETSIZE) || \
     !defined(AF_INET6) || !defined(IPPROTO_TCP) || !defined(EAI_NONAME) || !defined(GLOB_NOMATCH) || \
     !defined(REG_EXTENDED) || !defined(FNM_PATHNAME) || !defined(WEXITSTATUS) || \
     !defined(PATH_MAX) || !defined(_POSIX_VERSION) || !defined(LC_ALL_MASK) || \
     !defined(CODESET) || !defined(S_ISDIR) || !defined(TCSANOW) || !defined(SIG_SETMASK)
#  error POSIX names missing
# endif
#endif

#if defined(_XOPEN_SOURCE)
# if !defined(SA_ONSTACK) || !defined(SS_DISABLE) || !defined(MINSIGSTKSZ) || !defined(FTW_PHYS) || \
     !defined(LOG_PID) || !defined(IPC_CREAT) || !defined(RLIMIT_NOFILE) || !defined(WNOWAIT)
#  error XSI names missing
# endif
#endif

#if defined(_DEFAULT_SOURCE)
# if !defined(NSIG) || !defined(MAP_ANON) || !defined(S_IREAD) || !defined(timeradd) || \
     !defined(DT_DIR) || !defined(LOCK_EX) || !defined(IFF_UP) || !defined(LITTLE_ENDIAN) || \
     !defined(htobe32) || !defined(MADV_DONTNEED) || !defined(WCOREDUMP)
#  error BSD and common Linux names missing
# endif
#endif

#if defined(_GNU_SOURCE)
# if !defined(F_SETPIPE_SZ) || !defined(CPU_SETSIZE) || !defined(CLONE_VM) || \
     !defined(MREMAP_MAYMOVE) || !defined(AT_STATX_SYNC_AS_STAT) || !defined(SCHED_BATCH) || \
     !defined(POLLRDHUP) || !defined(RWF_NOWAIT) || !defined(PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP)
#  error GNU names missing
# endif
#endif

#if defined(_LARGEFILE64_SOURCE)
# if !defined(open64) || !defined(stat64) || !defined(lseek64) || !defined(mmap64) || \
     !defined(F_GETLK64)
#  error large-file names missing
# endif
#endif
