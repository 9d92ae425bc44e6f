#include "client/platform/flow_divert.h"

#include <cstring>

namespace {

void put16_host(FlowSocketAddress& record, std::size_t at, std::uint16_t value) {
  std::memcpy(record.data() + at, &value, 2);
}

std::uint16_t get16_host(const FlowSocketAddress& record, std::size_t at) {
  std::uint16_t value;
  std::memcpy(&value, record.data() + at, 2);
  return value;
}

}  // namespace

FlowSocketAddress make_flow_socket_address(const boost::asio::ip::address& address,
                                           std::uint16_t port) {
  FlowSocketAddress record{};
  set_flow_socket_address_ip(record, address);
  set_flow_socket_address_port(record, port);
  return record;
}

std::uint16_t flow_socket_address_family(const FlowSocketAddress& record) {
  return get16_host(record, 0);
}

std::uint16_t flow_socket_address_port(const FlowSocketAddress& record) {
  return static_cast<std::uint16_t>((record[2] << 8) | record[3]);
}

boost::asio::ip::address flow_socket_address_ip(const FlowSocketAddress& record) {
  if (flow_socket_address_family(record) == kFlowFamilyIpv6) {
    boost::asio::ip::address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), record.data() + 8, 16);
    std::uint32_t scope;
    std::memcpy(&scope, record.data() + 24, 4);
    return boost::asio::ip::address_v6(bytes, scope);
  }
  if (flow_socket_address_family(record) == kFlowFamilyIpv4) {
    boost::asio::ip::address_v4::bytes_type bytes;
    std::memcpy(bytes.data(), record.data() + 4, 4);
    return boost::asio::ip::address_v4(bytes);
  }
  return boost::asio::ip::address_v4::any();
}

void set_flow_socket_address_ip(FlowSocketAddress& record,
                                const boost::asio::ip::address& address) {
  if (address.is_v6()) {
    const auto v6 = address.to_v6();
    if (flow_socket_address_family(record) != kFlowFamilyIpv6) {
      std::memset(record.data() + 4, 0, record.size() - 4);
    }
    put16_host(record, 0, kFlowFamilyIpv6);
    const auto bytes = v6.to_bytes();
    std::memcpy(record.data() + 8, bytes.data(), 16);
    const std::uint32_t scope = static_cast<std::uint32_t>(v6.scope_id());
    std::memcpy(record.data() + 24, &scope, 4);
    return;
  }
  std::memset(record.data() + 4, 0, record.size() - 4);
  put16_host(record, 0, kFlowFamilyIpv4);
  const auto bytes = address.to_v4().to_bytes();
  std::memcpy(record.data() + 4, bytes.data(), 4);
}

void set_flow_socket_address_port(FlowSocketAddress& record, std::uint16_t port) {
  record[2] = static_cast<std::uint8_t>(port >> 8);
  record[3] = static_cast<std::uint8_t>(port & 0xff);
}

const char* flow_status_name(int status) {
  switch (status) {
    case 0:
      return "SUCCESS";
    case -1:
      return "FAIL";
    case -2:
      return "INVALID_ENDPOINT_ID";
    case -3:
      return "NOT_INITIALIZED";
    case -4:
      return "IO_ERROR";
    case -5:
      return "REBOOT_REQUIRED";
    default:
      return "UNKNOWN";
  }
}

const char* flow_status_name(FlowStatus status) {
  return flow_status_name(static_cast<int>(status));
}
