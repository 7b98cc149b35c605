# The resolv.conf reader, white-box: config.cpp.
exec tests/lib/whitebox resolver/config.cpp
