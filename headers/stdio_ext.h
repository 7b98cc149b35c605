/* Inspection and control of stream buffers (Solaris and GNU extensions). */
#ifndef _STDIO_EXT_H
#define _STDIO_EXT_H

#include <stdio.h>

#define FSETLOCKING_QUERY 0
#define FSETLOCKING_INTERNAL 1
#define FSETLOCKING_BYCALLER 2

__VELA_BEGIN_DECLS

void _flushlbf(void);
int __fsetlocking(FILE *, int);
int __fwriting(FILE *);
int __freading(FILE *);
int __freadable(FILE *);
int __fwritable(FILE *);
int __flbf(FILE *);
size_t __fbufsize(FILE *);
size_t __fpending(FILE *);
int __fpurge(FILE *);
size_t __freadahead(FILE *);
const char *__freadptr(FILE *, size_t *);
/* Goes with __freadptr: a caller that took bytes straight from the returned buffer pointer moves
   the stream past them here, by no more than the size that __freadptr stored. */
void __freadptrinc(FILE *, size_t);
void __fseterr(FILE *);

__VELA_END_DECLS

#endif
