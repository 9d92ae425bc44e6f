/*
 * Sends one ethtool request per offload feature through a single socket, each with the value 0,
 * and gathers the outcome into one result.
 */
#include "client/platform/linux/net_offload.h"

#include <errno.h>
#include <linux/ethtool.h>
#include <net/if.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

#include "tools/helper/ethernet_eee.h"

bool disable_interface_offloads(const std::string& name, std::string& error) {
  // IFNAMSIZ counts the closing null, so the longest name accepted has 15 characters.
  if (name.empty() || name.size() >= IFNAMSIZ) {
    error = "bad interface name: " + name;
    return false;
  }
  // No data passes through this socket; it only carries the requests.
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::string("socket: ") + ::strerror(errno);
    return false;
  }
  // Receive-coalescing and segmentation first: the kernel refuses to drop scatter-gather or
  // checksumming while a feature that depends on them is on.
  const std::pair<std::uint32_t, const char*> commands[] = {
      {ETHTOOL_SGRO, "generic-receive-offload"},  {ETHTOOL_SGSO, "generic-segmentation-offload"},
      {ETHTOOL_STSO, "tcp-segmentation-offload"}, {ETHTOOL_SSG, "scatter-gather"},
      {ETHTOOL_STXCSUM, "tx-checksumming"},       {ETHTOOL_SRXCSUM, "rx-checksumming"},
  };
  bool ok = true;
  for (const auto& [command, feature] : commands) {
    ethtool_value value{};
    value.cmd = command;
    value.data = 0;
    const int refused = velquor_helper::ethtool_request(fd, name, &value);
    // A device without the feature counts as success. After a real refusal the loop still tries
    // the rest, and the error keeps the first one.
    if (refused != 0 && refused != EOPNOTSUPP) {
      if (ok) error = name + ": cannot switch off " + feature + ": " + ::strerror(refused);
      ok = false;
    }
  }
  ::close(fd);
  return ok;
}
