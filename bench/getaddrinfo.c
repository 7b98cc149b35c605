/* getaddrinfo of a numeric host and port, with freeaddrinfo, 10,000 times:
 * the parse, the service record and the one allocation of the result. */
#include <netdb.h>
#include <string.h>
#include <sys/socket.h>

int main(void)
{
    static volatile const char *host = "192.0.2.1", *port = "80";
    struct addrinfo hints;
    memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    unsigned sum = 0;
    for (int i = 0; i < 10000; i++) {
        struct addrinfo *res;
        if (getaddrinfo((const char *)host, (const char *)port, &hints, &res))
            return 1;
        sum += res->ai_addrlen;
        freeaddrinfo(res);
    }
    return sum == 10000u * 16 ? 0 : 1;
}
