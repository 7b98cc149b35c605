#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// Set by the dynamic loader before it enters the program.  A static program
// starts with it clear and sets up its own TLS and thread pointer.
extern bool loaded_dynamically;

// Provided by the loader (absent from static programs): the constructor
// queue and the destructors of every module.
void run_constructor_queue() __attribute__((weak));
void run_module_destructors() __attribute__((weak));
// Provided by the stream layer when a program uses it: flushes every stream.
void stdio_exit() __attribute__((weak));

// Provided by asynchronous I/O when a program uses it: finishes with a
// descriptor's requests before close releases it.
void aio_close(int fd) __attribute__((weak));

void run_static_constructors();
void run_static_destructors();

} // namespace vela
