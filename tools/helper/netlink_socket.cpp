/*
 * Builds netlink requests as raw bytes, sends them to the kernel and reads the answers. A message
 * is filled in wire order (header, fixed part, attributes), its total length kept current as it
 * grows. The socket stamps each request with a fresh sequence number, by which receive picks out
 * its answers and hands them to a callback. Results are 0 or a positive errno value. The answers
 * live in the socket's one buffer, so a callback must not start another request on the same
 * socket.
 */
#include "tools/helper/netlink_socket.h"

#include <linux/sock_diag.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velquor_helper {

namespace {

constexpr std::size_t kAlign = 4;

// Rounds up to a multiple of 4: 5 gives 8, 8 stays 8.
std::size_t aligned(std::size_t size) { return (size + kAlign - 1) & ~(kAlign - 1); }

}  // namespace

NetlinkMessage::NetlinkMessage(std::uint16_t type, std::uint16_t flags) {
  nlmsghdr header{};
  header.nlmsg_type = type;
  header.nlmsg_flags = static_cast<std::uint16_t>(flags | NLM_F_REQUEST);
  append(&header, sizeof(header));
}

void NetlinkMessage::append(const void* data, std::size_t size) {
  const std::size_t at = bytes_.size();
  bytes_.resize(at + size);
  // An empty payload may come with a null pointer, which memcpy must not be given.
  if (size) std::memcpy(bytes_.data() + at, data, size);
  // The header is looked up again after the resize, which may have moved the bytes.
  header()->nlmsg_len = static_cast<std::uint32_t>(bytes_.size());
}

void NetlinkMessage::align() {
  bytes_.resize(aligned(bytes_.size()), 0);
  header()->nlmsg_len = static_cast<std::uint32_t>(bytes_.size());
}

void NetlinkMessage::attribute(std::uint16_t type, const void* data, std::size_t size) {
  align();
  nlattr attribute{};
  // The length counts the attribute's header and value but not the padding: a 2-byte value gives
  // 6, though the attribute takes 8 bytes of the message.
  attribute.nla_len = static_cast<std::uint16_t>(sizeof(nlattr) + size);
  attribute.nla_type = type;
  append(&attribute, sizeof(attribute));
  append(data, size);
  align();
}

void NetlinkMessage::attribute_string(std::uint16_t type, const std::string& text) {
  // The terminating NUL is sent as part of the value.
  attribute(type, text.c_str(), text.size() + 1);
}

void NetlinkMessage::begin_nested(std::uint16_t type) {
  align();
  // An offset, not a pointer, since later appends may reallocate the bytes. The length stays 0
  // until end_nested fills it in.
  nested_.push_back(bytes_.size());
  nlattr attribute{};
  attribute.nla_type = static_cast<std::uint16_t>(type | NLA_F_NESTED);
  append(&attribute, sizeof(attribute));
}

void NetlinkMessage::end_nested() {
  if (nested_.empty()) return;
  align();
  const std::size_t at = nested_.back();
  nested_.pop_back();
  nlattr attribute;
  std::memcpy(&attribute, bytes_.data() + at, sizeof(attribute));
  // Everything appended since begin_nested counts, the nest's own header included: one 4-byte
  // attribute inside gives 4 + 8 = 12.
  attribute.nla_len = static_cast<std::uint16_t>(bytes_.size() - at);
  std::memcpy(bytes_.data() + at, &attribute, sizeof(attribute));
}

// Indexes the attributes as views into the caller's bytes, which must outlive this object. A
// malformed length ends the walk and keeps what was read before it; a repeated type keeps its last
// value.
NetlinkAttributes::NetlinkAttributes(const void* data, std::size_t size) {
  const auto* at = static_cast<const std::uint8_t*>(data);
  std::size_t left = size;
  while (left >= sizeof(nlattr)) {
    nlattr attribute;
    std::memcpy(&attribute, at, sizeof(attribute));
    if (attribute.nla_len < sizeof(nlattr) || attribute.nla_len > left) break;
    // The flag bits are masked off, so a nested attribute is found under its plain type.
    const std::uint16_t type = attribute.nla_type & NLA_TYPE_MASK;
    if (type >= by_type_.size()) by_type_.resize(type + 1);
    by_type_[type] = {at + sizeof(nlattr), attribute.nla_len - sizeof(nlattr)};
    const std::size_t step = aligned(attribute.nla_len);
    // The last attribute may come without its padding; subtracting the rounded step would then
    // wrap the unsigned `left`.
    if (step >= left) break;
    at += step;
    left -= step;
  }
}

std::span<const std::uint8_t> NetlinkAttributes::get(std::uint16_t type) const {
  // An absent attribute and one without a payload look the same here, and has() is false for both.
  return type < by_type_.size() ? by_type_[type] : std::span<const std::uint8_t>();
}

std::string NetlinkAttributes::string(std::uint16_t type) const {
  const auto bytes = get(type);
  std::string text(bytes.begin(), bytes.end());
  if (const auto end = text.find('\0'); end != std::string::npos) text.resize(end);
  return text;
}

NetlinkSocket::NetlinkSocket(int protocol) : buffer_(1 << 16) {
  fd_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, protocol);
  if (fd_ < 0) return;
  sockaddr_nl local{};
  local.nl_family = AF_NETLINK;
  // With a port id of 0 the kernel picks a unique one for this socket.
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  const int on = 1;
  // Errors of a request come back with the request itself, not only its header.
  ::setsockopt(fd_, SOL_NETLINK, NETLINK_EXT_ACK, &on, sizeof(on));
}

NetlinkSocket::~NetlinkSocket() {
  if (fd_ >= 0) ::close(fd_);
}

int NetlinkSocket::send(NetlinkMessage& message) {
  if (fd_ < 0) return EBADF;
  // A new number for each send, so a message sent twice does not take the first one's answers for
  // its own.
  message.header()->nlmsg_seq = ++sequence_;
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  const auto bytes = message.bytes();
  const ssize_t sent = ::sendto(fd_, bytes.data(), bytes.size(), 0,
                                reinterpret_cast<sockaddr*>(&kernel), sizeof(kernel));
  if (sent < 0) return errno;
  return sent == static_cast<ssize_t>(bytes.size()) ? 0 : EIO;
}

int NetlinkSocket::request(NetlinkMessage& message) {
  // Without this flag a successful change gets no answer, and receive would block.
  message.header()->nlmsg_flags |= NLM_F_ACK;
  if (const int error = send(message)) return error;
  return receive(message.header()->nlmsg_seq, nullptr);
}

int NetlinkSocket::dump(NetlinkMessage& message, const std::function<void(const nlmsghdr&)>& each) {
  message.header()->nlmsg_flags |= NLM_F_DUMP;
  if (const int error = send(message)) return error;
  return receive(message.header()->nlmsg_seq, &each);
}

int NetlinkSocket::query(NetlinkMessage& message,
                         const std::function<void(const nlmsghdr&)>& each) {
  message.header()->nlmsg_flags |= NLM_F_ACK;
  if (const int error = send(message)) return error;
  return receive(message.header()->nlmsg_seq, &each);
}

int NetlinkSocket::receive(std::uint32_t sequence,
                           const std::function<void(const nlmsghdr&)>* each) {
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer_.data(), buffer_.size(), 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    std::size_t left = static_cast<std::size_t>(n);
    const auto* at = buffer_.data();
    while (left >= sizeof(nlmsghdr)) {
      const auto* header = reinterpret_cast<const nlmsghdr*>(at);
      if (header->nlmsg_len < sizeof(nlmsghdr) || header->nlmsg_len > left) break;
      // Answers to other requests, such as leftovers of an earlier one, are passed over.
      if (header->nlmsg_seq == sequence) {
        if (header->nlmsg_type == NLMSG_ERROR) {
          // A request's acknowledgement (error 0, which a dump never gets), or the failure of
          // any.
          if (header->nlmsg_len < sizeof(nlmsghdr) + sizeof(nlmsgerr)) return EIO;
          nlmsgerr error;
          std::memcpy(&error, at + sizeof(nlmsghdr), sizeof(error));
          // The kernel reports errors negated: -2 (ENOENT) is returned as 2, and an
          // acknowledgement's 0 stays 0.
          return -error.error;
        } else if (each && header->nlmsg_type == NLMSG_DONE) {
          return 0;
        } else if (each) {
          (*each)(*header);
        }
      }
      const std::size_t step = NLMSG_ALIGN(header->nlmsg_len);
      if (step >= left) break;
      at += step;
      left -= step;
    }
  }
}

int dump_inet_sockets(
    NetlinkSocket& diag, int family, int protocol,
    const std::function<void(const inet_diag_msg&, const NetlinkAttributes&)>& each) {
  NetlinkMessage message(SOCK_DIAG_BY_FAMILY, 0);
  inet_diag_req_v2 request{};
  request.sdiag_family = static_cast<std::uint8_t>(family);
  request.sdiag_protocol = static_cast<std::uint8_t>(protocol);
  // One bit per socket state; all set asks for every state.
  request.idiag_states = ~0u;
  message.put(request);
  return diag.dump(message, [&](const nlmsghdr& header) {
    // Too short to hold the fixed part: skipped, which also keeps the attribute length below from
    // wrapping.
    if (header.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) return;
    inet_diag_msg socket;
    std::memcpy(&socket, NLMSG_DATA(&header), sizeof(socket));
    const NetlinkAttributes attributes(
        static_cast<const std::uint8_t*>(NLMSG_DATA(&header)) + sizeof(inet_diag_msg),
        header.nlmsg_len - NLMSG_LENGTH(sizeof(inet_diag_msg)));
    // The attributes point into the socket's receive buffer: `each` must copy what it wants to
    // keep.
    each(socket, attributes);
  });
}

}  // namespace velquor_helper
