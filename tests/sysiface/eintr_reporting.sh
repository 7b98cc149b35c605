# The EINTR-reporting flag and the handler set, white-box: eintr_reporting.cpp.
exec tests/lib/whitebox sysiface/eintr_reporting.cpp
