# The signalled stand-in for the expedited memory barrier, white-box:
# barrier_emulation.cpp.
exec tests/lib/whitebox threading/barrier_emulation.cpp
