#pragma once

// Energy-Efficient Ethernet (IEEE 802.3az) as the network adapters' drivers keep it, through
// ethtool's EEE get and set (SIOCETHTOOL), and the adapters of the calling thread's network
// namespace with the kind of each device. Shared by the program (which reads, as any user may)
// and velquor-helper (which sets, with CAP_NET_ADMIN).

#include <cstdint>
#include <string>
#include <vector>

namespace velquor_helper {

struct NetworkDevice {
  int index = 0;
  std::string name;
  // The kind of a software device as rtnetlink names it ("veth", "bridge", "tun", "vlan", ...);
  // empty for a device a hardware driver made.
  std::string kind;
  bool loopback = false;
  bool ethernet = false;
  bool has_hardware_address = false;
  // An Ethernet device of a hardware driver with an address of its own: the machine's adapters,
  // not the links software makes between namespaces, bridges, tunnels and VPNs.
  bool physical() const { return kind.empty() && !loopback && ethernet && has_hardware_address; }
};

// Every network device of the calling thread's network namespace, in the kernel's order; 0 or
// an error number.
int list_network_devices(std::vector<NetworkDevice>& devices);

struct EeeSettings {
  // The link modes in which the adapter can save power (0: it has no EEE to switch).
  std::uint32_t supported = 0;
  bool enabled = false;
  // The link partner agreed and the link saves power now.
  bool active = false;
};

// ETHTOOL_GEEE of the device `name`: 0, EOPNOTSUPP where its driver has no EEE, or another error
// number.
int read_eee(const std::string& name, EeeSettings& settings);
// ETHTOOL_SEEE: EEE of the device `name` on or off, its other settings as the driver has them;
// 0 or an error number (EPERM without CAP_NET_ADMIN).
int write_eee(const std::string& name, bool enable);

// One ethtool request (SIOCETHTOOL) for the device `name` with `data` (a struct ethtool_* whose
// first field is its command) on the socket `fd`; 0 or an error number.
int ethtool_request(int fd, const std::string& name, void* data);

}  // namespace velquor_helper
