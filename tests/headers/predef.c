/* <stdc-predef.h> is ours and is read before every translation unit. */
#include <stddef.h>
#include "check.h"

#ifndef _STDC_PREDEF_H
# error stdc-predef.h of this library was not read
#endif
#if !defined(__STDC_ISO_10646__) || __STDC_ISO_10646__ < 201103L
# error wchar_t is not declared to hold ISO 10646 code points
#endif
#ifndef __STDC_IEC_559__
# error IEC 60559 arithmetic not announced
#endif

int main(void)
{
	CHECK_INT(sizeof(wchar_t), 4);
	return check_done();
}
