// A program's start files define _init and _fini; these empty ones stand in
// for programs linked without them, and are what the shared library exports.
#include "runtime/base.h"

VELA_EXPORT void _init() {}
VELA_EXPORT void _fini() {}
