/*
 * Declares a key and value store kept in files, with datum carrying both keys and values as
 * pointer and length.
 */
#ifndef _NDBM_H
#define _NDBM_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/mode_t.h>

typedef struct {
	void *dptr;
	size_t dsize;
} datum;

typedef struct __vela_dbm DBM;

#define DBM_INSERT  0
#define DBM_REPLACE 1

int dbm_clearerr(DBM *);
void dbm_close(DBM *);
int dbm_delete(DBM *, datum);
int dbm_error(DBM *);
datum dbm_fetch(DBM *, datum);
datum dbm_firstkey(DBM *);
/* A null dptr marks the end of the walk. */
datum dbm_nextkey(DBM *);
DBM *dbm_open(const char *, int, mode_t);
int dbm_store(DBM *, datum, datum, int);

__VELA_END_DECLS

#endif
