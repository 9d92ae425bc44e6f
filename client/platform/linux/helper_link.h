#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include <boost/asio/ip/address.hpp>

#include "tools/helper/protocol/helper_protocol.h"

// An address and port as the helper's requests carry them (an IPv4-mapped address as IPv4).
velquor_helper::Endpoint helper_endpoint_of(boost::asio::ip::address address, std::uint16_t port);

// The program's connection to velquor-helper, the small privileged helper that does what needs
// root on this system (its nftables tables, a policy route, control groups, transparent sockets,
// traffic classes, memory cleanups). One connection for the program's life: the helper undoes
// everything it set up for the program when the connection ends, however the program ends.
// Thread-safe; each call waits for its answer.
class HelperLink {
 public:
  struct Options {
    // Where the helper listens: the user's runtime folder, as the helper derives it.
    std::string socket_path;
    // The helper program started through pkexec when nothing listens; empty: never started (a
    // test's own helper, or a system service that must be enabled).
    std::string helper_program;
    // How long the authorisation prompt and the helper's start may take.
    std::chrono::milliseconds start_wait{std::chrono::seconds(120)};
  };
  struct Result {
    velquor_helper::Status status = velquor_helper::Status::failed;
    std::int32_t detail = 0;
    std::vector<std::uint8_t> payload;
    // Owned by the caller from here on.
    std::vector<int> fds;
    bool ok() const { return status == velquor_helper::Status::ok; }
  };

  // The options of this system: /run/user/<uid>/velquor/helper.socket, and the helper installed
  // beside the program (../libexec/velquor/velquor-helper from the program's folder, or the
  // build tree's), unless VELQUOR_HELPER names another.
  static Options system_options();

  explicit HelperLink(Options options);

  // Whether connect() can work at all: the helper listens, or can be started, and the system has
  // a cgroup v2 tree. Asks nothing of the user.
  bool available() const;
  ~HelperLink();
  HelperLink(const HelperLink&) = delete;
  HelperLink& operator=(const HelperLink&) = delete;

  // Connects, starting the helper through pkexec when nothing listens yet, and checks that root
  // answers in the protocol's version. Empty on success; otherwise what is wrong, in words for
  // the user (what is missing, what to install, authorisation refused).
  std::string connect();
  bool connected() const;
  // The helper's version as hello answered it; 0 before.
  std::uint32_t helper_version() const { return helper_version_; }
  // The features hello named (velquor_helper::kFeature...); 0 before.
  std::uint32_t helper_features() const { return helper_features_; }
  void disconnect();

  Result call(velquor_helper::Command command, std::span<const std::uint8_t> body = {});

  // The helper's notices (processes that started a program, by id) that have come since the last
  // take, and whether the connection has ended meanwhile (the helper is gone: every call fails
  // from then on until connect() succeeds again). Never waits.
  struct Notices {
    std::vector<std::uint32_t> started;
    bool lost = false;
  };
  Notices take_notices();
  // The connection's descriptor, to wait on for notices (readable) and for its end; -1 while not
  // connected. Valid until the next connect() or disconnect().
  int descriptor() const;
  // Runs (on the calling thread, outside the link's lock) when a call read a notice that waits to
  // be taken.
  void set_notice_waiting(std::function<void()> waiting);

  // A sentence for the user from a failed result.
  static std::string explain(const Result& result);

 private:
  std::string connect_locked();
  // Keeps a notice that came in `bytes`; false when the message is none.
  bool keep_notice(std::span<const std::uint8_t> bytes);
  void lose_connection_locked();
  Result call_locked(velquor_helper::Command command, std::span<const std::uint8_t> body);
  std::string start_helper();
  // Starts the helper and waits for its socket; empty with `fd` connected, or why not.
  std::string start_and_connect(int& fd);
  int try_connect(std::string& error);

  const Options options_;
  mutable std::mutex mutex_;
  int fd_ = -1;
  std::uint32_t sequence_ = 0;
  std::uint32_t helper_version_ = 0;
  std::uint32_t helper_features_ = 0;
  pid_t starter_ = -1;
  // A start that failed (authorisation refused, no helper) is not tried again at once: a
  // cleanup asking for each process would prompt the user each time.
  std::string start_failure_;
  std::chrono::steady_clock::time_point start_failed_at_{};
  std::vector<std::uint8_t> buffer_;
  std::vector<std::uint32_t> started_;
  bool lost_ = false;
  bool notice_waiting_ = false;
  std::function<void()> waiting_;
};
