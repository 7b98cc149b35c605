# DNS answers and resolv.conf files, generated and mutated, white-box:
# message_fuzz.cpp.
exec tests/lib/whitebox resolver/message_fuzz.cpp
