/*
 * Names an interface by whichever of its two addresses is set, where an address of all zero bytes
 * counts as not set. The lambdas put off formatting until a return needs that address.
 */
#include "libvelquor/network_map/interface_description.h"

#include <algorithm>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <boost/endian/conversion.hpp>
#include <fmt/format.h>

#include "libvelquor/network_map/network_interface.h"

namespace libvelquor {

std::string describe_network_interface(const NetworkInterface& network_interface) {
  const bool v4 = network_interface.ipv4 != 0;
  const bool v6 = std::any_of(network_interface.ipv6.begin(), network_interface.ipv6.end(),
                              [](uint8_t byte) { return byte != 0; });
  // The IPv4 address is kept in network order.
  const auto ipv4_text = [&] {
    return boost::asio::ip::address_v4(boost::endian::big_to_native(network_interface.ipv4))
        .to_string();
  };
  const auto ipv6_text = [&] {
    boost::asio::ip::address_v6::bytes_type bytes;
    std::copy(network_interface.ipv6.begin(), network_interface.ipv6.end(), bytes.begin());
    return boost::asio::ip::address_v6(bytes).to_string();
  };
  if (v4 && v6) return fmt::format("{} or {}", ipv4_text(), ipv6_text());
  if (v4) return ipv4_text();
  if (v6) return ipv6_text();
  return "default interface";
}

}  // namespace libvelquor
