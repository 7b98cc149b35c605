/* int8_t, int16_t, int32_t and int64_t, for every header that defines them. */
#ifndef _VELA_INTN_T
#define _VELA_INTN_T
typedef signed char int8_t;
typedef short int16_t;
typedef int int32_t;
__extension__ typedef long long int64_t;
#endif
