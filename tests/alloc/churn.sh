# The churn counters keep a class's last group, white-box: churn.cpp.
exec tests/lib/whitebox alloc/churn.cpp
