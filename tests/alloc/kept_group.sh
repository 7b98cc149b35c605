# The last nested group of a class is kept when emptied, white-box:
# kept_group.cpp.
exec tests/lib/whitebox alloc/kept_group.cpp
