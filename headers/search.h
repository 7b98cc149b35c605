/*
 * Offers hash tables, linked queues, linear search and binary trees over caller-owned keys and
 * data. The plain hash calls share one table per process, while the _r forms work on a table the
 * caller names.
 */
#ifndef _SEARCH_H
#define _SEARCH_H

#include <features.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>

typedef enum { FIND, ENTER } ACTION;
typedef enum { preorder, postorder, endorder, leaf } VISIT;

typedef struct entry {
	char *key;
	void *data;
} ENTRY;

int hcreate(size_t);
void hdestroy(void);
ENTRY *hsearch(ENTRY, ACTION);

#if defined(_GNU_SOURCE)
/* Must be zeroed before the first hcreate_r. */
struct hsearch_data {
	struct __tab *__tab;
	unsigned int __unused1;
	unsigned int __unused2;
};
int hcreate_r(size_t, struct hsearch_data *);
void hdestroy_r(struct hsearch_data *);
int hsearch_r(ENTRY, ACTION, ENTRY **, struct hsearch_data *);
#endif

/* Both arguments are structures that start with a forward and a backward pointer, as qelem does. */
void insque(void *, void *);
void remque(void *);

/* Appends a missing key and raises the count, so the array needs room for one more element; lfind
   leaves both alone. */
void *lsearch(const void *, void *, size_t *, size_t, int (*)(const void *, const void *));
void *lfind(const void *, const void *, size_t *, size_t, int (*)(const void *, const void *));

void *tdelete(const void *__VELA_RESTRICT, void **__VELA_RESTRICT, int (*)(const void *, const void *));
void *tfind(const void *, void *const *, int (*)(const void *, const void *));
/* The result points to a node whose first word is the key pointer, so it takes one more
   dereference to reach the key. */
void *tsearch(const void *, void **, int (*)(const void *, const void *));
void twalk(const void *, void (*)(const void *, VISIT, int));

#if defined(_GNU_SOURCE)
struct qelem {
	struct qelem *q_forw, *q_back;
	char q_data[1];
};
void tdestroy(void *, void (*)(void *));
#endif

__VELA_END_DECLS

#endif
