// strtof, strtod, strtold, their _l forms and the __strto*_internal names.
#include "streams/input/number_entries.h"
#include <stdlib.h>

VELA_FLOAT_ENTRIES(str, char)
