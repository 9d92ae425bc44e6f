#include "tools/helper/ethernet_eee.h"

// glibc's interface header first: the kernel's then leaves out what glibc defines.
#include <net/if.h>

#include <linux/ethtool.h>
#include <linux/if_arp.h>
#include <linux/if_link.h>
#include <linux/rtnetlink.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "tools/helper/netlink_socket.h"

namespace velquor_helper {

namespace {

// A datagram socket for ethtool's requests, closed with its scope.
class EthtoolSocket {
 public:
  EthtoolSocket() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
  ~EthtoolSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  EthtoolSocket(const EthtoolSocket&) = delete;
  EthtoolSocket& operator=(const EthtoolSocket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

int ethtool_request(int fd, const std::string& name, void* data) {
  if (name.empty() || name.size() >= IFNAMSIZ) return ENODEV;
  if (fd < 0) return EBADF;
  ifreq request{};
  std::memcpy(request.ifr_name, name.data(), name.size());
  request.ifr_data = static_cast<char*>(data);
  return ::ioctl(fd, SIOCETHTOOL, &request) == 0 ? 0 : errno;
}

int list_network_devices(std::vector<NetworkDevice>& devices) {
  devices.clear();
  NetlinkSocket socket(NETLINK_ROUTE);
  if (!socket.is_open()) return errno ? errno : EIO;
  NetlinkMessage request(RTM_GETLINK, 0);
  request.put(ifinfomsg{});
  return socket.dump(request, [&](const nlmsghdr& header) {
    if (header.nlmsg_type != RTM_NEWLINK || header.nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg))) {
      return;
    }
    ifinfomsg info;
    std::memcpy(&info, NLMSG_DATA(&header), sizeof(info));
    const std::size_t fixed = NLMSG_ALIGN(sizeof(ifinfomsg));
    const std::size_t body = header.nlmsg_len - NLMSG_LENGTH(0);
    const NetlinkAttributes attributes(
        static_cast<const std::uint8_t*>(NLMSG_DATA(&header)) + fixed,
        body > fixed ? body - fixed : 0);
    NetworkDevice device;
    device.index = info.ifi_index;
    device.name = attributes.string(IFLA_IFNAME);
    device.loopback = (info.ifi_flags & IFF_LOOPBACK) != 0;
    device.ethernet = info.ifi_type == ARPHRD_ETHER;
    const auto address = attributes.get(IFLA_ADDRESS);
    device.has_hardware_address =
        std::any_of(address.begin(), address.end(), [](std::uint8_t byte) { return byte != 0; });
    const auto link_info = attributes.get(IFLA_LINKINFO);
    if (!link_info.empty()) {
      device.kind = NetlinkAttributes(link_info.data(), link_info.size()).string(IFLA_INFO_KIND);
    }
    devices.push_back(std::move(device));
  });
}

int read_eee(const std::string& name, EeeSettings& settings) {
  const EthtoolSocket socket;
  ethtool_eee eee{};
  eee.cmd = ETHTOOL_GEEE;
  if (const int error = ethtool_request(socket.fd(), name, &eee)) return error;
  settings.supported = eee.supported;
  settings.enabled = eee.eee_enabled != 0;
  settings.active = eee.eee_active != 0;
  return 0;
}

int write_eee(const std::string& name, bool enable) {
  const EthtoolSocket socket;
  // The driver's other settings (advertised modes, the idle timer) go back as they are.
  ethtool_eee eee{};
  eee.cmd = ETHTOOL_GEEE;
  if (const int error = ethtool_request(socket.fd(), name, &eee)) return error;
  eee.cmd = ETHTOOL_SEEE;
  eee.eee_enabled = enable ? 1 : 0;
  return ethtool_request(socket.fd(), name, &eee);
}

}  // namespace velquor_helper
