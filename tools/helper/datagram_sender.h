#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <set>
#include <span>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// Sends a datagram that a selected process sent and the table diverted, as that process's socket
// would have: from its address and port to the destination the program decided on. Only from a
// UDP socket of the user this helper serves that lies in one of the helper's control groups or
// that carries the steering mark: the program cannot use it to send from anyone else's port.
// Towards such a socket it also hands on an answer from a server of this machine (a local
// resolver), whose address no transparent socket may take: that datagram carries the reply mark,
// with which the table lets it reach the selected sockets and nothing else.
class DatagramSender {
 public:
  DatagramSender();
  ~DatagramSender();
  DatagramSender(const DatagramSender&) = delete;
  DatagramSender& operator=(const DatagramSender&) = delete;

  Status send(const SendAs& datagram, uid_t uid, const std::set<std::uint64_t>& cgroups,
              std::uint32_t steer_mark, std::uint32_t reply_mark, int& detail);

 private:
  // `mark` 0: the sockets of the selected processes' datagrams; else those of the answers.
  int socket_for(std::uint8_t family, std::uint32_t mark, int& detail);

  int raw4_ = -1;
  int raw6_ = -1;
  int answers4_ = -1;
  int answers6_ = -1;
};

}  // namespace velquor_helper
