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
class DatagramSender {
 public:
  DatagramSender();
  ~DatagramSender();
  DatagramSender(const DatagramSender&) = delete;
  DatagramSender& operator=(const DatagramSender&) = delete;

  Status send(const SendAs& datagram, uid_t uid, const std::set<std::uint64_t>& cgroups,
              std::uint32_t steer_mark, int& detail);

 private:
  int socket_for(std::uint8_t family, int& detail);

  int raw4_ = -1;
  int raw6_ = -1;
};

}  // namespace velquor_helper
