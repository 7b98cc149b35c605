/*
 * Declares klogctl, which reads and controls the kernel's message buffer.
 */
#ifndef _SYS_KLOG_H
#define _SYS_KLOG_H

#include <features.h>

__VELA_BEGIN_DECLS

int klogctl(int, char *, int);

__VELA_END_DECLS

#endif
