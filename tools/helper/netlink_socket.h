#pragma once

#include <linux/inet_diag.h>
#include <linux/netlink.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace velquor_helper {

// One netlink request under construction: the message header, a fixed part and attributes,
// nested ones included.
class NetlinkMessage {
 public:
  NetlinkMessage(std::uint16_t type, std::uint16_t flags);

  // Appends the fixed part of the message (ifinfomsg, tcmsg, ...).
  template <typename T>
  void put(const T& fixed) {
    append(&fixed, sizeof(T));
  }
  void attribute(std::uint16_t type, const void* data, std::size_t size);
  template <typename T>
  void attribute(std::uint16_t type, const T& value) {
    attribute(type, &value, sizeof(T));
  }
  void attribute_string(std::uint16_t type, const std::string& text);
  // Starts a nested attribute; end_nested closes the innermost one.
  void begin_nested(std::uint16_t type);
  void end_nested();

  nlmsghdr* header() { return reinterpret_cast<nlmsghdr*>(bytes_.data()); }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  void append(const void* data, std::size_t size);
  void align();

  std::vector<std::uint8_t> bytes_;
  std::vector<std::size_t> nested_;
};

// The attributes of a received message (or of a nested attribute), by type.
class NetlinkAttributes {
 public:
  NetlinkAttributes(const void* data, std::size_t size);
  std::span<const std::uint8_t> get(std::uint16_t type) const;
  bool has(std::uint16_t type) const { return !get(type).empty(); }
  template <typename T>
  bool read(std::uint16_t type, T& value) const {
    const auto bytes = get(type);
    if (bytes.size() < sizeof(T)) return false;
    std::memcpy(&value, bytes.data(), sizeof(T));
    return true;
  }
  std::string string(std::uint16_t type) const;

 private:
  std::vector<std::span<const std::uint8_t>> by_type_;
};

// A netlink socket of one protocol (NETLINK_ROUTE, NETLINK_SOCK_DIAG) in the calling thread's
// network namespace.
class NetlinkSocket {
 public:
  explicit NetlinkSocket(int protocol);
  ~NetlinkSocket();
  NetlinkSocket(const NetlinkSocket&) = delete;
  NetlinkSocket& operator=(const NetlinkSocket&) = delete;

  bool is_open() const { return fd_ >= 0; }
  // For a socket that also hears the kernel unasked (a packet log's): to wait on and read.
  int fd() const { return fd_; }
  // Sends a request with NLM_F_ACK and waits for its acknowledgement: 0 or the kernel's error
  // number (positive).
  int request(NetlinkMessage& message);
  // Sends a dump request and calls `each` for every message of the answer; 0 or an error
  // number.
  int dump(NetlinkMessage& message, const std::function<void(const nlmsghdr&)>& each);
  // Sends a request that the kernel answers with messages of its own and then acknowledges (an
  // exact lookup), calling `each` for every one of them; 0 or the kernel's error number.
  int query(NetlinkMessage& message, const std::function<void(const nlmsghdr&)>& each);

 private:
  int send(NetlinkMessage& message);
  // Reads the answers to `sequence` until its acknowledgement (each null) or the end of the dump.
  int receive(std::uint32_t sequence, const std::function<void(const nlmsghdr&)>* each);

  int fd_ = -1;
  std::uint32_t sequence_ = 1;
  std::vector<std::uint8_t> buffer_;
};

// Every socket of one family (AF_INET, AF_INET6) and protocol (IPPROTO_TCP, IPPROTO_UDP) that the
// kernel's socket diagnostics list, in any state, with the attributes that follow each; 0 or an
// error number.
int dump_inet_sockets(
    NetlinkSocket& diag, int family, int protocol,
    const std::function<void(const inet_diag_msg&, const NetlinkAttributes&)>& each);

}  // namespace velquor_helper
