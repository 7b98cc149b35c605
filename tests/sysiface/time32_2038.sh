# The real-time clock past 2038 through the 32-bit-time entries,
# white-box: time32_2038.cpp.
exec tests/lib/whitebox sysiface/time32_2038.cpp
