/* Standard input and output: streams, character, line, block and
 * formatted I/O, file names and temporary files. */
#ifndef _STDIO_H
#define _STDIO_H

#include <features.h>
#include <bits/types.h>

#include <bits/null.h>

#include <bits/size_t.h>

#include <bits/va_list.h>
#include <bits/gnuc_va_list.h>

#if defined(_POSIX_C_SOURCE) || defined(_DEFAULT_SOURCE)
#include <bits/ssize_t.h>
#include <bits/off_t.h>
#endif
#if defined(__VELA_LFS64)
#include <bits/types64.h>
#endif

/* The stream record is private to the library. */
#include <bits/file.h>

/* A stream position: the 64-bit offset and room for a conversion state. */
typedef union _G_fpos64_t {
	/* The union gives one 16-byte object three views; the long long and double members also force
	   their alignment on it. */
	char __opaque[16];
	__extension__ long long __lldata;
	double __align;
} fpos_t;
#if defined(__VELA_LFS64)
typedef fpos_t fpos64_t;
#endif

#define _IOFBF 0
#define _IOLBF 1
#define _IONBF 2

#define BUFSIZ 1024
/* Lies outside 0 to 255, the range in which fgetc returns bytes, so keep the result in an int
   until it has been compared. */
#define EOF (-1)

#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2

#define FOPEN_MAX 1000
#define FILENAME_MAX 4096
/* The buffer size tmpnam and its callers agree on, terminating null included. */
#define L_tmpnam 20
#define TMP_MAX 10000

#if defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
# define P_tmpdir "/tmp"
#endif
#if defined(_POSIX_C_SOURCE) || defined(_DEFAULT_SOURCE)
# define L_ctermid 20
#endif
#if defined(_GNU_SOURCE)
# define L_cuserid 20
#endif

__VELA_BEGIN_DECLS

extern FILE *const stdin;
extern FILE *const stdout;
extern FILE *const stderr;
/* Makes the name visible to #ifdef; the inner stdin is not expanded again and refers to the
   variable. */
#define stdin (stdin)
#define stdout (stdout)
#define stderr (stderr)

/* Opening and closing. */
FILE *fopen(const char *__VELA_RESTRICT, const char *__VELA_RESTRICT);
/* Closes the old file even if opening the new one fails, in which case the result is null. */
FILE *freopen(const char *__VELA_RESTRICT, const char *__VELA_RESTRICT, FILE *__VELA_RESTRICT);
/* Writes out buffered data first, so its result can report a late write error; the stream is
   unusable afterwards either way. */
int fclose(FILE *);

/* File names. */
int remove(const char *);
int rename(const char *, const char *);
FILE *tmpfile(void);
/* A null argument selects a static buffer; otherwise the caller supplies at least L_tmpnam bytes. */
char *tmpnam(char *);

/* Buffering. */
int fflush(FILE *);
void setbuf(FILE *__VELA_RESTRICT, char *__VELA_RESTRICT);
/* Call it after opening and before other operations on the stream. A buffer supplied here must
   stay valid until the stream is closed. */
int setvbuf(FILE *__VELA_RESTRICT, char *__VELA_RESTRICT, int, size_t);

/* Status. */
int feof(FILE *);
int ferror(FILE *);
void clearerr(FILE *);

/* Positioning. */
int fseek(FILE *, long, int);
/* A 32-bit long ends at 2147483647, so larger files need ftello or fgetpos. */
long ftell(FILE *);
void rewind(FILE *);
int fgetpos(FILE *__VELA_RESTRICT, fpos_t *__VELA_RESTRICT);
int fsetpos(FILE *, const fpos_t *);

/* Blocks. */
size_t fread(void *__VELA_RESTRICT, size_t, size_t, FILE *__VELA_RESTRICT);
/* Returns whole items, not bytes; fewer than asked means an error. After a short fread, feof and
   ferror tell the end of the file from a failure. */
size_t fwrite(const void *__VELA_RESTRICT, size_t, size_t, FILE *__VELA_RESTRICT);

/* Characters and lines. */
int fgetc(FILE *);
int getc(FILE *);
int getchar(void);
/* One byte of push-back is guaranteed, and a successful reposition discards it. */
int ungetc(int, FILE *);
int fputc(int, FILE *);
int putc(int, FILE *);
int putchar(int);
/* Stores at most one byte less than the size and keeps a newline that fits: size 4 on "abcdef"
   yields "abc". Null means nothing was read or an error occurred. */
char *fgets(char *__VELA_RESTRICT, int, FILE *__VELA_RESTRICT);
#if !defined(__cplusplus) && (!defined(__STDC_VERSION__) || __STDC_VERSION__ < 201112L) \
 || defined(_GNU_SOURCE) || defined(_DEFAULT_SOURCE)
/* C11 removed this function, so strict C11 builds do not see the declaration. */
char *gets(char *) __VELA_DEPRECATED;
#endif
int fputs(const char *__VELA_RESTRICT, FILE *__VELA_RESTRICT);
/* Adds a newline after the string; fputs does not. */
int puts(const char *);

/* Formatted output. */
int printf(const char *__VELA_RESTRICT, ...) __VELA_PRINTF(1, 2);
int fprintf(FILE *__VELA_RESTRICT, const char *__VELA_RESTRICT, ...) __VELA_PRINTF(2, 3);
int sprintf(char *__VELA_RESTRICT, const char *__VELA_RESTRICT, ...) __VELA_PRINTF(2, 3);
/* Returns the length the full text would have: "hello" with size 4 stores "hel" and returns 5, so
   a result at or above the size means truncation. */
int snprintf(char *__VELA_RESTRICT, size_t, const char *__VELA_RESTRICT, ...) __VELA_PRINTF(3, 4);
/* The 0 in the attribute says there are no arguments to check, just the format. The argument list
   must not be read again after the call without va_end and a new start. */
int vprintf(const char *__VELA_RESTRICT, __gnuc_va_list) __VELA_PRINTF(1, 0);
int vfprintf(FILE *__VELA_RESTRICT, const char *__VELA_RESTRICT, __gnuc_va_list) __VELA_PRINTF(2, 0);
int vsprintf(char *__VELA_RESTRICT, const char *__VELA_RESTRICT, __gnuc_va_list) __VELA_PRINTF(2, 0);
int vsnprintf(char *__VELA_RESTRICT, size_t, const char *__VELA_RESTRICT, __gnuc_va_list)
	__VELA_PRINTF(3, 0);

/* Formatted input. */
int scanf(const char *__VELA_RESTRICT, ...) __VELA_SCANF(1, 2);
/* Returns the number of items assigned, which can be fewer than asked, or EOF if input ends before
   the first conversion. */
int fscanf(FILE *__VELA_RESTRICT, const char *__VELA_RESTRICT, ...) __VELA_SCANF(2, 3);
int sscanf(const char *__VELA_RESTRICT, const char *__VELA_RESTRICT, ...) __VELA_SCANF(2, 3);
int vscanf(const char *__VELA_RESTRICT, __gnuc_va_list) __VELA_SCANF(1, 0);
int vfscanf(FILE *__VELA_RESTRICT, const char *__VELA_RESTRICT, __gnuc_va_list) __VELA_SCANF(2, 0);
int vsscanf(const char *__VELA_RESTRICT, const char *__VELA_RESTRICT, __gnuc_va_list)
	__VELA_SCANF(2, 0);

void perror(const char *);

/* POSIX. */
#if defined(_POSIX_C_SOURCE) || defined(_DEFAULT_SOURCE)
FILE *fdopen(int, const char *);
int fileno(FILE *);
FILE *popen(const char *, const char *);
/* Streams from popen must be closed here rather than with fclose, since this also waits for the
   command and returns its status. */
int pclose(FILE *);
int fseeko(FILE *, off_t, int);
off_t ftello(FILE *);
char *ctermid(char *);

/* The lock is counted per thread, so each call needs its own funlockfile. Holding it is what makes
   the _unlocked calls usable on a shared stream. */
void flockfile(FILE *);
int ftrylockfile(FILE *);
void funlockfile(FILE *);
int getc_unlocked(FILE *);
int getchar_unlocked(void);
int putc_unlocked(int, FILE *);
int putchar_unlocked(int);

int dprintf(int, const char *__VELA_RESTRICT, ...) __VELA_PRINTF(2, 3);
int vdprintf(int, const char *__VELA_RESTRICT, __gnuc_va_list) __VELA_PRINTF(2, 0);

/* Grows the malloc buffer behind the first pointer and updates the size; start with null and 0.
   The caller frees the buffer, even after a failure. The returned length includes the delimiter,
   and -1 means end or error. */
ssize_t getdelim(char **__VELA_RESTRICT, size_t *__VELA_RESTRICT, int, FILE *__VELA_RESTRICT);
ssize_t getline(char **__VELA_RESTRICT, size_t *__VELA_RESTRICT, FILE *__VELA_RESTRICT);

FILE *fmemopen(void *__VELA_RESTRICT, size_t, const char *__VELA_RESTRICT);
/* The pointer and size are up to date after fflush or fclose; the caller frees the buffer once the
   stream is closed. */
FILE *open_memstream(char **, size_t *);

int renameat(int, const char *, int, const char *);
#endif

#if defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
char *tempnam(const char *, const char *);
#endif

/* BSD, SVID and GNU extensions. */
#if defined(_DEFAULT_SOURCE)
void setbuffer(FILE *, char *, size_t);
void setlinebuf(FILE *);
int getw(FILE *);
int putw(int, FILE *);
/* The line is not null-terminated, so use the returned length; it stays valid until the next
   operation on the stream. */
char *fgetln(FILE *, size_t *);
int fpurge(FILE *);
/* Allocates a string of the right size, which the caller frees; -1 means failure. */
int asprintf(char **, const char *, ...) __VELA_PRINTF(2, 3);
int vasprintf(char **, const char *, __gnuc_va_list) __VELA_PRINTF(2, 0);

void clearerr_unlocked(FILE *);
int feof_unlocked(FILE *);
int ferror_unlocked(FILE *);
int fileno_unlocked(FILE *);
int fflush_unlocked(FILE *);
int fgetc_unlocked(FILE *);
int fputc_unlocked(int, FILE *);
size_t fread_unlocked(void *, size_t, size_t, FILE *);
size_t fwrite_unlocked(const void *, size_t, size_t, FILE *);
char *fgets_unlocked(char *, int, FILE *);
int fputs_unlocked(const char *, FILE *);
#endif

#if defined(_GNU_SOURCE)
/* These name function types, not pointers, hence the stars on the members below. */
typedef ssize_t cookie_read_function_t(void *, char *, size_t);
typedef ssize_t cookie_write_function_t(void *, const char *, size_t);
/* Receives the wanted offset through the pointer and writes the resulting position back there. */
typedef int cookie_seek_function_t(void *, off_t *, int);
typedef int cookie_close_function_t(void *);

typedef struct _IO_cookie_io_functions_t {
	cookie_read_function_t *read;
	cookie_write_function_t *write;
	cookie_seek_function_t *seek;
	cookie_close_function_t *close;
} cookie_io_functions_t;

/* The first argument is handed unchanged to each callback; the mode string follows fopen. */
FILE *fopencookie(void *, const char *, cookie_io_functions_t);
#endif

#if defined(__VELA_LFS64)
FILE *fopen64(const char *__VELA_RESTRICT, const char *__VELA_RESTRICT);
FILE *freopen64(const char *__VELA_RESTRICT, const char *__VELA_RESTRICT, FILE *__VELA_RESTRICT);
FILE *tmpfile64(void);
/* Takes the same off_t as fseeko, and fpos64_t is fpos_t, so the 64 names use no wider types. */
int fseeko64(FILE *, off_t, int);
off_t ftello64(FILE *);
int fgetpos64(FILE *__VELA_RESTRICT, fpos64_t *__VELA_RESTRICT);
int fsetpos64(FILE *, const fpos64_t *);
#endif

/* Names other C libraries' headers expand their macros to. */
int __overflow(FILE *, int);
int __uflow(FILE *);
int _IO_getc(FILE *);
int _IO_putc(int, FILE *);
int _IO_feof_unlocked(FILE *);
int _IO_ferror_unlocked(FILE *);
int _IO_getc_unlocked(FILE *);
int _IO_putc_unlocked(int, FILE *);
/* Uses the internal type name because ssize_t is included conditionally above. */
__vela_ssize_t __getdelim(char **, size_t *, int, FILE *);
#ifdef __cplusplus
/* In C++ wchar_t is a type of its own, so the parameter must name it; C code gets the compiler's
   underlying type without needing a wchar_t typedef. */
__vela_wint_t __fputwc_unlocked(wchar_t, FILE *);
#else
__vela_wint_t __fputwc_unlocked(__WCHAR_TYPE__, FILE *);
#endif
__vela_wint_t __fgetwc_unlocked(FILE *);
/* Carries no format attribute, so its arguments are not checked at compile time as those of scanf
   are. */
int __isoc99_scanf(const char *__VELA_RESTRICT, ...);
int __isoc99_fscanf(FILE *__VELA_RESTRICT, const char *__VELA_RESTRICT, ...);
int __isoc99_sscanf(const char *__VELA_RESTRICT, const char *__VELA_RESTRICT, ...);
int __isoc99_vscanf(const char *__VELA_RESTRICT, __gnuc_va_list);
int __isoc99_vfscanf(FILE *__VELA_RESTRICT, const char *__VELA_RESTRICT, __gnuc_va_list);
int __isoc99_vsscanf(const char *__VELA_RESTRICT, const char *__VELA_RESTRICT, __gnuc_va_list);

__VELA_END_DECLS

#endif
