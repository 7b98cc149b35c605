// fscanf, scanf, vfscanf, vscanf.
#include "streams/input/scan_entries.h"

VELA_STREAM_SCANF_ENTRIES(scanf, char)
