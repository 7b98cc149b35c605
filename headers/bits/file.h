/* FILE (the stream record stays opaque), for every header that defines it. */
#ifndef _VELA_FILE
#define _VELA_FILE
typedef struct _IO_FILE FILE;
#endif
