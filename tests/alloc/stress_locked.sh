# The allocator stress test with locks in use, white-box: stress_locked.cpp.
exec tests/lib/whitebox -DSTRESS_LOCKED alloc/stress_locked.cpp alloc/stress.c
