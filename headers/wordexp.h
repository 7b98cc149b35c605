/*
 * Declares shell-style word expansion, whose results wordexp stores in a wordexp_t until wordfree
 * releases them.
 */
#ifndef _WORDEXP_H
#define _WORDEXP_H

#include <features.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>

typedef struct {
	size_t we_wordc;
	char **we_wordv;
	/* Null slots reserved before the first word when WRDE_DOOFFS is set. */
	size_t we_offs;
} wordexp_t;

#define WRDE_DOOFFS  1
#define WRDE_APPEND  2
#define WRDE_NOCMD   4
#define WRDE_REUSE   8
#define WRDE_SHOWERR 16
#define WRDE_UNDEF   32

#define WRDE_NOSPACE 1
#define WRDE_BADCHAR 2
#define WRDE_BADVAL  3
#define WRDE_CMDSUB  4
#define WRDE_SYNTAX  5
#define WRDE_NOSYS   (-1)

int wordexp(const char *__VELA_RESTRICT, wordexp_t *__VELA_RESTRICT, int);
void wordfree(wordexp_t *);

__VELA_END_DECLS

#endif
