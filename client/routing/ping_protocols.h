#pragma once

#include <QString>

#include <cstdint>
#include <utility>

class DiskStorage;

// Names of the routing library's ping protocol codes. Lower (IP layer): 0 automatic "auto",
// 1 "ipv4", 2 "ipv4_and_ipv6". Upper (transport): 0 "auto", 1 "icmp", 2 "tcp", 3 "udp",
// 4 "tcp_udp". The user's choice is stored as these names.

// Exact, case-sensitive names; any other text (also "auto" and the empty text) gives 0.
uint32_t lower_ping_protocol_from_string(const QString& text);
uint32_t upper_ping_protocol_from_string(const QString& text);

// The stored name of a code; another code throws std::logic_error "Cannot serialize unknown
// lower ping protocol" / "Cannot serialize unknown upper ping protocol".
QString lower_ping_protocol_to_string(uint32_t code);
QString upper_ping_protocol_to_string(uint32_t code);

// What the user reads: 0 "Automatic", 1 "ICMP", 2 "TCP", 3 "UDP", 4 "TCP/UDP"; empty otherwise.
QString upper_ping_protocol_display_name(uint32_t code);
// 0 "Automatic", 1 "IPv4", 2 "IPv4/IPv6"; empty otherwise.
QString lower_ping_protocol_display_name(uint32_t code);

// The protocol a rate-limited ping run moves on to: ICMP -> TCP -> UDP -> TCP/UDP -> ICMP; 0 for
// any other code.
uint32_t next_upper_ping_protocol(uint32_t code);

// The transport the library uses: the user's code when set, else the service's, else ICMP.
uint32_t effective_upper_ping_protocol();

// {upper, lower} parsed from the user's stored choice; both 0 without a storage.
std::pair<uint32_t, uint32_t> read_user_ping_protocols(DiskStorage* storage);
