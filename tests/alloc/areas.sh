# Descriptor areas when the program break cannot be used, white-box:
# areas.cpp.
exec tests/lib/whitebox alloc/areas.cpp
