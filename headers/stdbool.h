/*
 * Supplies bool, true and false for C before C23, where they became keywords.
 */
#ifndef _STDBOOL_H
#define _STDBOOL_H
#ifndef __cplusplus
# if !defined(__STDC_VERSION__) || __STDC_VERSION__ <= 201710L
#  define true 1
#  define false 0
#  define bool _Bool
# endif
#endif
#define __bool_true_false_are_defined 1
#endif
