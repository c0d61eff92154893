/* Keeps a server program that a test starts on this machine's loopback
** address, for servers that have no setting for the address they listen on
** (Debian 12's Orthanc binds its HTTP and DICOM ports to every address).
**
** Loaded with LD_PRELOAD=libveltrin_loopbackonly.so, it stands in front of
** the C library's bind(): an IPv4 address outside 127.0.0.0/8 (the "any"
** address 0.0.0.0 above all) becomes 127.0.0.1, an IPv6 address other than
** ::1 or an IPv4-mapped loopback one becomes ::1, with the port asked for.
** Other families (Unix, netlink) pass unchanged. A program that calls the
** kernel directly, not through the C library, is not covered: the test
** checks the listening sockets of the server it started.
*/
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <netinet/in.h>
#include <stddef.h>
#include <string.h>
#include <sys/socket.h>

typedef int (*bind_fn)(int, const struct sockaddr *, socklen_t);

/* The C library's bind(), looked up when the library is loaded, before the
** program's own threads start; looked up on first use by a bind() that
** comes earlier still (another library's constructor). Null only if the C
** library has none.
*/
static bind_fn nextBind;

__attribute__((constructor)) static void findNextBind(void)
{
    __atomic_store_n(&nextBind, (bind_fn)dlsym(RTLD_NEXT, "bind"), __ATOMIC_RELEASE);
}

/* Whether an IPv6 address is ::1 or ::ffff:127.x.y.z. */
static int isLoopback6(const struct in6_addr *a)
{
    return IN6_IS_ADDR_LOOPBACK(a) || (IN6_IS_ADDR_V4MAPPED(a) && a->s6_addr[12] == 127);
}

/* bind() with the address moved to loopback as said above; its return and
** errno are those of the C library's bind().
*/
int bind(int fd, const struct sockaddr *addr, socklen_t len)
{
    if (!__atomic_load_n(&nextBind, __ATOMIC_ACQUIRE))
        findNextBind();
    const bind_fn next = __atomic_load_n(&nextBind, __ATOMIC_ACQUIRE);
    if (!next) {
        errno = ENOSYS;
        return -1;
    }
    if (addr && addr->sa_family == AF_INET && len >= (socklen_t)sizeof(struct sockaddr_in)) {
        struct sockaddr_in in4;
        memcpy(&in4, addr, sizeof in4);
        if ((ntohl(in4.sin_addr.s_addr) >> 24) != 127) {
            in4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            return next(fd, (const struct sockaddr *)&in4, sizeof in4);
        }
    } else if (addr && addr->sa_family == AF_INET6 && len >= (socklen_t)sizeof(struct sockaddr_in6)) {
        struct sockaddr_in6 in6;
        memcpy(&in6, addr, sizeof in6);
        if (!isLoopback6(&in6.sin6_addr)) {
            in6.sin6_addr = in6addr_loopback;
            in6.sin6_scope_id = 0;
            return next(fd, (const struct sockaddr *)&in6, sizeof in6);
        }
    }
    return next(fd, addr, len);
}
