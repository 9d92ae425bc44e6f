#pragma once

// rtnetlink and sock_diag answers built byte by byte, as the kernel lays them out: a message
// header, its body and attributes, each aligned to four bytes. For tests of the readers and their
// fuzz seeds.

#include <arpa/inet.h>
#include <linux/if_addr.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/nexthop.h>
#include <linux/rtnetlink.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace velquor_test::netlink {

using Bytes = std::vector<std::uint8_t>;

inline void pad(Bytes& bytes) {
  while (bytes.size() % NLMSG_ALIGNTO != 0) bytes.push_back(0);
}

template <typename T>
void append(Bytes& bytes, const T& value) {
  const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
  bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

// One attribute with `payload` (of any length: a test may give one that does not fit its type).
inline Bytes attribute(unsigned short type, const Bytes& payload) {
  Bytes bytes;
  rtattr header{};
  header.rta_type = type;
  header.rta_len = static_cast<unsigned short>(RTA_LENGTH(payload.size()));
  append(bytes, header);
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  pad(bytes);
  return bytes;
}

template <typename T>
Bytes value_attribute(unsigned short type, const T& value) {
  Bytes payload;
  append(payload, value);
  return attribute(type, payload);
}

// A message of `type` answering `sequence` with `body` and the attributes after it.
template <typename Body>
Bytes message(std::uint16_t type, std::uint32_t sequence, const Body& body,
              const std::vector<Bytes>& attributes = {}) {
  Bytes bytes(sizeof(nlmsghdr), 0);
  append(bytes, body);
  pad(bytes);
  for (const Bytes& one : attributes) bytes.insert(bytes.end(), one.begin(), one.end());
  nlmsghdr header{};
  header.nlmsg_len = static_cast<std::uint32_t>(bytes.size());
  header.nlmsg_type = type;
  header.nlmsg_flags = NLM_F_MULTI;
  header.nlmsg_seq = sequence;
  std::memcpy(bytes.data(), &header, sizeof(header));
  return bytes;
}

inline Bytes done(std::uint32_t sequence) { return message(NLMSG_DONE, sequence, int(0)); }

// An error message whose error field holds `field` as it stands (the kernel writes a negated
// errno there; a reader must also survive values it never writes).
inline Bytes error_message(std::uint32_t sequence, int field) {
  nlmsgerr body{};
  body.error = field;
  return message(NLMSG_ERROR, sequence, body);
}

inline Bytes refusal(std::uint32_t sequence, int error) { return error_message(sequence, -error); }

inline rtmsg route_body(unsigned char family, unsigned char prefix_length) {
  rtmsg body{};
  body.rtm_family = family;
  body.rtm_dst_len = prefix_length;
  body.rtm_table = RT_TABLE_MAIN;
  body.rtm_protocol = RTPROT_BOOT;
  body.rtm_scope = RT_SCOPE_UNIVERSE;
  body.rtm_type = RTN_UNICAST;
  return body;
}

// The body of a sock_diag answer's message about one socket (ports in host order, addresses as
// the kernel gives them: IPv4 in the first four bytes).
inline inet_diag_msg diag_socket(unsigned char family, unsigned char state,
                                 std::uint16_t local_port, std::uint16_t remote_port,
                                 const std::array<std::uint8_t, 16>& local,
                                 const std::array<std::uint8_t, 16>& remote, std::uint32_t inode) {
  inet_diag_msg body{};
  body.idiag_family = family;
  body.idiag_state = state;
  body.id.idiag_sport = htons(local_port);
  body.id.idiag_dport = htons(remote_port);
  std::memcpy(body.id.idiag_src, local.data(), 16);
  std::memcpy(body.id.idiag_dst, remote.data(), 16);
  body.idiag_inode = inode;
  return body;
}

inline Bytes join(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace velquor_test::netlink
