/*
 * Compiles a POSIX pattern with regcomp, matches it with regexec and releases it with regfree.
 * Errors from either step are numbers that regerror turns into text.
 */
#ifndef _REGEX_H
#define _REGEX_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>

typedef int regoff_t;

/* Only re_nsub is public; the rest holds the compiled automaton. */
typedef struct re_pattern_buffer {
	size_t re_nsub;
	void *__automaton;
	void *__reserved[6];
} regex_t;

/* Byte offsets into the subject, the end being one past the match: b+ on "abbc" gives 1 and 3. An
   unused slot holds -1 in both. */
typedef struct {
	regoff_t rm_so;
	regoff_t rm_eo;
} regmatch_t;

#define REG_EXTENDED 1
#define REG_ICASE    2
#define REG_NEWLINE  4
#define REG_NOSUB    8

/* These go to regexec and reuse the values of the regcomp flags above: 1 is REG_EXTENDED there and
   REG_NOTBOL here. */
#define REG_NOTBOL 1
#define REG_NOTEOL 2

#define REG_OK       0
#define REG_NOMATCH  1
#define REG_BADPAT   2
#define REG_ECOLLATE 3
#define REG_ECTYPE   4
#define REG_EESCAPE  5
#define REG_ESUBREG  6
#define REG_EBRACK   7
#define REG_EPAREN   8
#define REG_EBRACE   9
#define REG_BADBR    10
#define REG_ERANGE   11
#define REG_ESPACE   12
#define REG_BADRPT   13
#define REG_ENOSYS   (-1)

int regcomp(regex_t *__VELA_RESTRICT, const char *__VELA_RESTRICT, int);
int regexec(const regex_t *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t,
            regmatch_t *__VELA_RESTRICT, int);
void regfree(regex_t *);
/* Returns the size the whole message needs, terminator included, even when the buffer is smaller. */
size_t regerror(int, const regex_t *__VELA_RESTRICT, char *__VELA_RESTRICT, size_t);

__VELA_END_DECLS

#endif
