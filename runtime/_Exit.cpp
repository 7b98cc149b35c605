/*
 * Last step of exit, also callable directly to skip exit handlers.
 */
#include "runtime/kernel/process.h"

VELA_EXPORT [[noreturn]] void _Exit(int status) { vela::exit_process(status); }
VELA_ALIAS(_Exit, _exit);
