# The DT_RELR decoder, white-box: relr.cpp.
exec tests/lib/whitebox loader/relr.cpp
