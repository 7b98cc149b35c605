# The internal locks, white-box: internal_lock.cpp.
exec tests/lib/whitebox threading/internal_lock.cpp
