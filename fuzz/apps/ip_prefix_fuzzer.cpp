// Prefix texts, one per line: every prefix that is added is found again, by its text and by its
// first address, and nothing is found in a set that holds nothing.
#include <boost/asio/ip/address.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "client/netbase/ip_prefix_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  IpPrefixSet set;
  std::vector<TriePrefix> added;
  std::size_t start = 0;
  while (start <= input.size()) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view line = input.substr(start, end - start);
    const int result = set.add(line, added.size());
    const auto parsed = parse_prefix_text(line);
    if ((result == IpPrefixSet::unparsable) != !parsed) __builtin_trap();
    if (parsed) {
      added.push_back(*parsed);
      if (!set.find_text(line)) __builtin_trap();
    }
    start = end + 1;
  }
  for (const TriePrefix& prefix : added) {
    boost::asio::ip::address address;
    if (prefix.family == AddressFamily::ipv4) {
      boost::asio::ip::address_v4::bytes_type bytes;
      std::copy_n(prefix.address.begin(), 4, bytes.begin());
      address = boost::asio::ip::address_v4(bytes);
    } else {
      address = boost::asio::ip::address_v6(prefix.address);
    }
    if (!set.find(address)) __builtin_trap();
  }
  if (added.empty() != set.empty()) __builtin_trap();
  IpPrefixSet copy = set;
  if (copy.empty() != set.empty()) __builtin_trap();
  return 0;
}
