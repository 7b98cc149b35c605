# The caller-buffer stream, white-box: caller_buffer.cpp.
exec tests/lib/whitebox streams/caller_buffer.cpp
