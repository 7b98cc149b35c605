# The allocator's structures after the first allocations, white-box:
# layout.cpp.
exec tests/lib/whitebox alloc/layout.cpp
