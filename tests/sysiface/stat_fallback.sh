# The stat family without statx, white-box: stat_fallback.cpp.
exec tests/lib/whitebox sysiface/stat_fallback.cpp
