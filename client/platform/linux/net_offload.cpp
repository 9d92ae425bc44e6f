#include "client/platform/linux/net_offload.h"

#include <errno.h>
#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

bool disable_interface_offloads(const std::string& name, std::string& error) {
  if (name.empty() || name.size() >= IFNAMSIZ) {
    error = "bad interface name: " + name;
    return false;
  }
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
    ifreq request{};
    ::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    request.ifr_data = reinterpret_cast<char*>(&value);
    if (::ioctl(fd, SIOCETHTOOL, &request) != 0 && errno != EOPNOTSUPP) {
      if (ok) error = name + ": cannot switch off " + feature + ": " + ::strerror(errno);
      ok = false;
    }
  }
  ::close(fd);
  return ok;
}
