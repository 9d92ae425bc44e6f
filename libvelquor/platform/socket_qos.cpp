/*
 * Sets the traffic class and then the priority of a socket, stopping at the first failure, so a
 * refused priority leaves the traffic class set.
 */
#include "libvelquor/platform/socket_qos.h"

#include <netinet/in.h>
#include <netinet/ip.h>
#include <sys/socket.h>

#include <cerrno>

namespace libvelquor {

namespace {

// Expedited forwarding (DSCP 46) in the upper six bits of the TOS / traffic-class byte.
constexpr int kExpeditedForwarding = 46 << 2;
// Priorities above 6 need CAP_NET_ADMIN.
constexpr int kUnprivilegedTopPriority = 6;

}  // namespace

int set_socket_qualitative_qos(int native_socket) {
  sockaddr_storage local = {};
  socklen_t length = sizeof(local);
  if (::getsockname(native_socket, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    return errno;
  }
  const int traffic_class = kExpeditedForwarding;
  // The local address's family decides which option applies. The value is 46 << 2 = 184, which
  // leaves the lower two (ECN) bits at 0.
  const int result =
      local.ss_family == AF_INET6
          ? ::setsockopt(native_socket, IPPROTO_IPV6, IPV6_TCLASS, &traffic_class,
                         sizeof(traffic_class))
          : ::setsockopt(native_socket, IPPROTO_IP, IP_TOS, &traffic_class, sizeof(traffic_class));
  if (result != 0) return errno;
  // Set last, because on Linux IP_TOS also changes the socket's priority.
  const int priority = kUnprivilegedTopPriority;
  if (::setsockopt(native_socket, SOL_SOCKET, SO_PRIORITY, &priority, sizeof(priority)) != 0) {
    return errno;
  }
  return 0;
}

}  // namespace libvelquor
