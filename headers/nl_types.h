/* X/Open message catalogues: catopen, catgets, catclose. */
#ifndef _NL_TYPES_H
#define _NL_TYPES_H

#include <features.h>

__VELA_BEGIN_DECLS

/* The default set number of a catalogue source. */
#define NL_SETD 1
/* catopen's flag: take the language from the LC_MESSAGES locale rather
 * than from LANG. */
#define NL_CAT_LOCALE 1

typedef int nl_item;
/* A catalogue descriptor; catopen returns (nl_catd)-1 on failure. */
typedef void *nl_catd;

nl_catd catopen(const char *, int);
char *catgets(nl_catd, int, int, const char *);
int catclose(nl_catd);

__VELA_END_DECLS

#endif
