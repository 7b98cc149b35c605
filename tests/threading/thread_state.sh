# Thread creation and exit against the library's state, white-box:
# thread_state.cpp.
exec tests/lib/whitebox threading/thread_state.cpp
