# Released group mappings kept for later groups, white-box: kept_maps.cpp.
exec tests/lib/whitebox alloc/kept_maps.cpp
