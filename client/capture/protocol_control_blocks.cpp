#include "client/capture/protocol_control_blocks.h"

#include <boost/container_hash/hash.hpp>

std::size_t TcpControlBlockKeyHash::operator()(const TcpControlBlockKey& key) const noexcept {
  std::size_t seed = 0;
  boost::hash_combine(seed, static_cast<std::uint8_t>(key.is_ipv4));
  boost::hash_combine(seed, key.local_port);
  return seed;
}

std::size_t UdpControlBlockKeyHash::operator()(const UdpControlBlockKey& key) const noexcept {
  std::size_t seed = address_hash(key.remote_address);
  boost::hash_combine(seed, key.local_port);
  boost::hash_combine(seed, key.remote_port);
  return seed;
}

ProtocolControlBlocks::ProtocolControlBlocks() : tcp_blocks(8), udp_blocks(8) {
  tcp_blocks.max_load_factor(1.0f);
  udp_blocks.max_load_factor(1.0f);
}
