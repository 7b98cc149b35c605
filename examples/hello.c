/* The smallest program that shows the library at work: it reaches the
 * kernel through vela's write and exits through vela's exit. */
#include <string.h>
#include <unistd.h>

int main(void)
{
    static const char msg[] = "Hello from vela!\n";
    return write(STDOUT_FILENO, msg, strlen(msg)) == (ssize_t)strlen(msg) ? 0 : 1;
}
