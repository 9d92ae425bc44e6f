#include "client/routing/ping_protocols.h"

#include <array>
#include <stdexcept>

#include "client/settings/disk_storage.h"
#include "libvelquor/network_map/ping_protocols.h"

namespace {

constexpr std::array<const char*, 3> kLowerNames = {"auto", "ipv4", "ipv4_and_ipv6"};
constexpr std::array<const char*, 5> kUpperNames = {"auto", "icmp", "tcp", "udp", "tcp_udp"};
constexpr std::array<const char*, 3> kLowerDisplay = {"Automatic", "IPv4", "IPv4/IPv6"};
constexpr std::array<const char*, 5> kUpperDisplay = {"Automatic", "ICMP", "TCP", "UDP",
                                                      "TCP/UDP"};

template <std::size_t N>
uint32_t code_of(const std::array<const char*, N>& names, const QString& text) {
  for (std::size_t i = 1; i < N; ++i) {
    if (text == QLatin1String(names[i])) return static_cast<uint32_t>(i);
  }
  return 0;
}

template <std::size_t N>
QString name_of(const std::array<const char*, N>& names, uint32_t code) {
  return code < N ? QString::fromLatin1(names[code]) : QString();
}

}  // namespace

uint32_t lower_ping_protocol_from_string(const QString& text) {
  return code_of(kLowerNames, text);
}

uint32_t upper_ping_protocol_from_string(const QString& text) {
  return code_of(kUpperNames, text);
}

QString lower_ping_protocol_to_string(uint32_t code) {
  if (code >= kLowerNames.size()) {
    throw std::logic_error("Cannot serialize unknown lower ping protocol");
  }
  return name_of(kLowerNames, code);
}

QString upper_ping_protocol_to_string(uint32_t code) {
  if (code >= kUpperNames.size()) {
    throw std::logic_error("Cannot serialize unknown upper ping protocol");
  }
  return name_of(kUpperNames, code);
}

QString upper_ping_protocol_display_name(uint32_t code) { return name_of(kUpperDisplay, code); }

QString lower_ping_protocol_display_name(uint32_t code) { return name_of(kLowerDisplay, code); }

uint32_t next_upper_ping_protocol(uint32_t code) {
  if (code < 1 || code > 4) return 0;
  return code % 4 + 1;
}

uint32_t effective_upper_ping_protocol() {
  using libvelquor::UpperPingProtocols;
  if (const auto user = UpperPingProtocols::m_user_protocols.load()) return user;
  if (const auto remote = UpperPingProtocols::m_remote_protocols.load()) return remote;
  return UpperPingProtocols::icmp;
}

std::pair<uint32_t, uint32_t> read_user_ping_protocols(DiskStorage* storage) {
  if (!storage) return {0, 0};
  return {upper_ping_protocol_from_string(storage->routes.upper_ping_protocols.value()),
          lower_ping_protocol_from_string(storage->routes.lower_ping_protocols.value())};
}
