#pragma once

// A bare client of velquor-helper's socket for tests: one request, one answer, with the file
// descriptors it carries; nothing of the program's own client, so that the helper's checks are
// seen as a stranger would meet them. Its socket belongs to the network namespace of the thread
// that makes it.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/helper_process.h"
#include "tests/support/test_netns.h"
#include "tools/helper/nft_ruleset.h"
#include "tools/helper/protocol/helper_protocol.h"

namespace helper_test {

struct Answer {
  velquor_helper::Status status = velquor_helper::Status::failed;
  int detail = 0;
  std::vector<std::uint8_t> payload;
  std::vector<int> fds;
  bool closed = false;  // the helper ended the connection instead
};

class Client {
 public:
  explicit Client(const std::string& path) {
    fd_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
      error_ = errno;
      ::close(fd_);
      fd_ = -1;
    }
  }
  Client(Client&& other) noexcept
      : fd_(std::exchange(other.fd_, -1)), error_(other.error_), sequence_(other.sequence_) {}
  ~Client() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool connected() const { return fd_ >= 0; }
  int error() const { return error_; }

  Answer raw(std::span<const std::uint8_t> message) {
    Answer answer;
    if (fd_ < 0) {
      answer.closed = true;
      return answer;
    }
    // A helper that turns the caller away speaks first and hangs up: its word is still there to
    // read when the request finds the line closed.
    ::send(fd_, message.data(), message.size(), MSG_NOSIGNAL);
    return read();
  }
  Answer call(velquor_helper::Command command, std::span<const std::uint8_t> body = {}) {
    return raw(velquor_helper::encode(static_cast<std::uint16_t>(command), ++sequence_, body));
  }
  template <typename T>
  Answer call(velquor_helper::Command command, const T& body) {
    return call(command, velquor_helper::bytes_of(body));
  }
  Answer read() {
    Answer answer;
    std::vector<std::uint8_t> buffer(velquor_helper::kMaxMessage);
    alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(int) * 8)];
    iovec part{buffer.data(), buffer.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    timeval limit{10, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    const ssize_t n = ::recvmsg(fd_, &message, MSG_CMSG_CLOEXEC);
    velquor_helper::Header header{};
    if (n >= static_cast<ssize_t>(sizeof(header)))
      std::memcpy(&header, buffer.data(), sizeof(header));
    // The helper's notices (a program started) answer nothing.
    if (n >= static_cast<ssize_t>(sizeof(header)) &&
        (header.command & velquor_helper::kNoticeBit) &&
        !(header.command & velquor_helper::kReplyBit)) {
      return read();
    }
    if (n < static_cast<ssize_t>(sizeof(velquor_helper::Header) +
                                 sizeof(velquor_helper::ReplyStatus))) {
      answer.closed = true;
      return answer;
    }
    for (cmsghdr* cmsg = CMSG_FIRSTHDR(&message); cmsg; cmsg = CMSG_NXTHDR(&message, cmsg)) {
      if (cmsg->cmsg_type != SCM_RIGHTS) continue;
      const std::size_t count = (cmsg->cmsg_len - CMSG_LEN(0)) / sizeof(int);
      for (std::size_t i = 0; i < count; ++i) {
        int fd;
        std::memcpy(&fd, CMSG_DATA(cmsg) + i * sizeof(int), sizeof(int));
        answer.fds.push_back(fd);
      }
    }
    velquor_helper::ReplyStatus status;
    std::memcpy(&status, buffer.data() + sizeof(velquor_helper::Header), sizeof(status));
    answer.status = static_cast<velquor_helper::Status>(status.status);
    answer.detail = status.detail;
    answer.payload.assign(buffer.begin() + sizeof(velquor_helper::Header) + sizeof(status),
                          buffer.begin() + n);
    return answer;
  }

 private:
  int fd_ = -1;
  int error_ = 0;
  std::uint32_t sequence_ = 0;
};

// A client whose socket is made in `ns`, as the sockets of a program of that namespace are: the
// helper serves only callers of its own namespace.
inline Client connect_in(const testns::Namespace& ns, const std::string& path) {
  std::optional<Client> client;
  ns.run([&] { client.emplace(path); });
  return std::move(*client);
}

// The log of a helper started while it lives: the helper writes it to the standard error it
// inherits, here a file of the object's own, which goes with it.
class HelperLog {
 public:
  HelperLog() : fd_(::mkstemp(path_)) {}
  ~HelperLog() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(path_);
  }
  HelperLog(const HelperLog&) = delete;
  HelperLog& operator=(const HelperLog&) = delete;

  // A helper in `ns` that writes its log here; null with the reason in `error`.
  std::unique_ptr<velquor_test::HelperProcess> start(const testns::Namespace& ns,
                                                     std::string& error) {
    if (fd_ < 0) {
      error = "no file for the helper's log";
      return nullptr;
    }
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(fd_, STDERR_FILENO);
    auto helper = velquor_test::HelperProcess::start(ns, error);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    return helper;
  }
  // What the helper wrote so far.
  std::string text() const {
    std::ifstream file(path_);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

 private:
  char path_[32] = "/tmp/vq-helper-log-XXXXXX";
  int fd_ = -1;
};

// The nftables tables of `ns`, as the rule language lists them.
inline std::string tables_in(const testns::Namespace& ns) {
  std::string listing, error;
  ns.run([&] {
    velquor_helper::NftRuleset nft;
    nft.query("list tables", listing, error);
  });
  return listing;
}

}  // namespace helper_test
