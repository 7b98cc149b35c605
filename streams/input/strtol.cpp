// strtol, strtoul, strtoll, strtoull, strtoimax, strtoumax, their _l forms
// and the __strto*_internal names.
#include "streams/input/number_entries.h"
#include <inttypes.h>
#include <stdlib.h>

VELA_INTEGER_ENTRIES(str, char)
