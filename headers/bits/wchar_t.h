/* wchar_t, for every header that defines it (in C++ it is a keyword). */
#if !defined(__cplusplus) && !defined(_VELA_WCHAR_T)
#define _VELA_WCHAR_T
typedef __WCHAR_TYPE__ wchar_t;
#endif
