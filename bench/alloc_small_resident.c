/* Small malloc/free pairs beside a resident set: 256 blocks of 1 to 256
 * bytes stay allocated (as in any program that holds some data) while
 * the 200000 pairs of alloc_small run.  The groups serving the pairs then
 * never become entirely free, so this shows the cost of the common paths
 * rather than of building and releasing groups. */
#define RESIDENT 256
#include "alloc_small.c"
