/*
 * Maps noreturn to the C11 keyword _Noreturn, except in C++.
 */
#ifndef _STDNORETURN_H
#define _STDNORETURN_H
#ifndef __cplusplus
# define noreturn _Noreturn
#endif
#endif
