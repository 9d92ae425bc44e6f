#pragma once

#include <QHostAddress>

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "client/netbase/socket_address.h"
#include "libvelquor/api/types.h"

struct ParsedPacket;

// Conversions between the address forms of the packet path, Qt, the platform layer and the
// routing library. IPv4 "network order" is the 32-bit value whose bytes in memory are the address
// bytes in order; "host order" has the first byte most significant, as QHostAddress takes it.

boost::asio::ip::address_v4 ipv4_from_raw(uint32_t network_order) noexcept;
// The network-order value of an IPv4 address; 0 for any other address.
uint32_t ipv4_to_raw(const boost::asio::ip::address& address) noexcept;
boost::asio::ip::address_v6 ipv6_from_bytes(const uint8_t* bytes) noexcept;
uint32_t ipv4_swap_byte_order(uint32_t value) noexcept;
void write_ipv4_bytes(const boost::asio::ip::address_v4& address, uint8_t* destination) noexcept;
void write_ipv6_bytes(const boost::asio::ip::address_v6& address, uint8_t* destination) noexcept;

enum class PacketEnd { source = 1, destination = 2 };

// The source or destination address of the packet's IPv4 header, else of its IPv6 header (scope
// id 0); 0.0.0.0 for a packet with neither.
boost::asio::ip::address packet_address(const ParsedPacket& packet, PacketEnd which) noexcept;

// IPv6 scope ids are not carried over.
QHostAddress to_qhostaddress(const boost::asio::ip::address& address);
// A null address gives 0.0.0.0; the any-address of both families is refused with "Unknown type of
// source address".
bool qhostaddress_to_address(const QHostAddress& q, boost::asio::ip::address& out,
                             std::string* error = nullptr);
// Fills the family and address only; callers clear the record first.
bool qhostaddress_to_socket_address(const QHostAddress& q, SocketAddress& out);
bool socket_address_to_qhostaddress(const SocketAddress& address, QHostAddress& out);
bool host_address_to_address(const VELQUOR_HOST_ADDRESS& host, boost::asio::ip::address& out);

bool prefix_contains_ipv4(const AddressPrefix& prefix, uint32_t network_order) noexcept;
bool prefix_contains_ipv6(const AddressPrefix& prefix, const uint8_t* bytes) noexcept;

std::string ipv4_to_std_string(uint32_t host_order);
std::string ipv4_net_to_std_string(uint32_t network_order);
uint32_t qhostaddress_to_ipv4_raw(const QHostAddress& q, uint32_t* out = nullptr);
std::array<uint8_t, 16> qhostaddress_to_ipv6_bytes(const QHostAddress& q);
