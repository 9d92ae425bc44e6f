#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "libvelquor/platform/icmp_echo.h"

namespace libvelquor {

// Finds per address family how this process may send ICMP echoes: an unprivileged ICMP datagram
// socket where the system allows it (net.ipv4.ping_group_range), else a raw socket (needs
// CAP_NET_RAW), else none at all. A kind that works is kept; none is asked again at every open, so
// that a permission the system grants later is used at once.
class IcmpSocketProvider {
 public:
  using SocketFunction = int (*)(int domain, int type, int protocol);

  struct Opened {
    int fd = -1;
    bool raw = false;
    // Neither kind of socket is permitted: echoes can only report no answer.
    bool unavailable = false;
    // errno of a failure that is not a missing permission.
    int error = 0;
  };

  explicit IcmpSocketProvider(SocketFunction socket_function);

  // A non-blocking socket for AF_INET or AF_INET6.
  Opened open(int family);
  // Whether a socket of either kind opens for `family` now; nothing is kept open.
  bool available(int family);

  // The provider of the real system, shared by the whole process.
  static IcmpSocketProvider& system();

 private:
  enum Mode : int { unknown = 0, datagram = 1, raw = 2, none = 3 };

  SocketFunction socket_;
  std::atomic<int> mode_v4_{unknown};
  std::atomic<int> mode_v6_{unknown};
  std::atomic<bool> unavailable_logged_{false};
};

// The echo a received ICMP message is judged against.
struct IcmpReplyFilter {
  int family = 0;  // AF_INET or AF_INET6
  bool raw = false;
  uint16_t identifier = 0;
  uint16_t sequence = 0;
  // The message came from the echo's target.
  bool sender_is_target = false;
};

// The outcome of our echo that a received message (`size` bytes as the socket delivered them)
// reports: its answer, or an error report quoting the request; empty for any other message,
// including truncated and malformed ones.
std::optional<IcmpReplyStatus> match_icmp_reply(const uint8_t* data, std::size_t size,
                                                const IcmpReplyFilter& filter);

// ICMP echo over the socket that the provider gives. Replies are awaited by the I/O context's
// reactor, so the handler runs on the I/O context's thread like any completion.
class LinuxIcmpEcho final : public IcmpEcho {
 public:
  explicit LinuxIcmpEcho(boost::asio::io_context& io_context,
                         IcmpSocketProvider& provider = IcmpSocketProvider::system());
  ~LinuxIcmpEcho() override;

  int open(uint8_t ip_version) override;
  IcmpSendOutcome send(const IcmpEchoRequest& request, Handler handler) override;

  struct State;

 private:
  boost::asio::io_context& io_context_;
  IcmpSocketProvider& provider_;
  std::shared_ptr<State> state_;
};

}  // namespace libvelquor
