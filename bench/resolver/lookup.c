/* getaddrinfo of one name N times (argv[2]; 0 measures the program
 * around it), for bench/resolver.py: a name at the end of a 1,000-line
 * hosts file, or a name the DNS server answers. */
#include <netdb.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    int n = atoi(argv[2]);
    struct addrinfo hints;
    memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    for (int i = 0; i < n; i++) {
        struct addrinfo *res;
        if (getaddrinfo(argv[1], "80", &hints, &res))
            return 1;
        freeaddrinfo(res);
    }
    return 0;
}
