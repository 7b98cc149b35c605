# The loader's memory donation and the fork hook, white-box: hooks.cpp.
exec tests/lib/whitebox alloc/hooks.cpp
