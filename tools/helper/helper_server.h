#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tools/helper/helper_session.h"

namespace velquor_helper {

struct ServerOptions {
  // The one user this helper serves.
  uid_t uid = 0;
  gid_t gid = 0;
  // The user's runtime folder; the socket is "velquor/helper.socket" inside it.
  std::string runtime_folder;
  // The folder was named by the unprivileged caller (through pkexec) rather than derived here or
  // given by the service: it must be the user's own, not merely one root owns.
  bool runtime_folder_from_caller = false;
  // Ends after the first session (started through polkit for one run of the program), or after
  // `idle_seconds` without one.
  bool once = false;
  int idle_seconds = 120;
  SessionSetup setup;
};

// The helper's Unix socket in the user's runtime folder and its loop: one session at a time,
// only for the user it serves (SO_PEERCRED), every session's changes undone when its connection
// ends, and all of them when the helper is told to stop, but the order of the network interfaces:
// that stays as the program set it until the program gives it back, and the log says so.
class HelperServer {
 public:
  // Null with `error` when the folder or the socket cannot be made safely, or another helper
  // already serves this user here.
  static std::unique_ptr<HelperServer> open(ServerOptions options, std::string& error);
  ~HelperServer();
  HelperServer(const HelperServer&) = delete;
  HelperServer& operator=(const HelperServer&) = delete;

  const std::string& socket_path() const { return socket_path_; }
  // Serves until SIGTERM, SIGINT or SIGHUP (or the end of the one session); the exit status.
  int run();

 private:
  explicit HelperServer(ServerOptions options) : options_(std::move(options)) {}
  void accept_one();
  // Whether the connection `fd` of the process `pid` comes from the helper's network namespace.
  bool of_own_network_namespace(int fd, pid_t pid) const;
  // False when the session's connection has ended.
  bool serve_one();
  // Ends the session and undoes what it set up: what was undone and what could not be, for the
  // log ("everything set up is undone (routing)", or what was and what was not, with why).
  std::string end_session();
  // What of the sessions' changes stays by design (the order of the interfaces), for the log:
  // empty, or a clause that names each route.
  std::string what_stays() const;

  ServerOptions options_;
  // The order of the interfaces, for every session of this helper.
  std::unique_ptr<RouteMetrics> route_metrics_;
  std::unique_ptr<AdapterEeeChanges> eee_changes_;
  std::unique_ptr<CommandBounds> bounds_;
  int folder_fd_ = -1;
  int lock_fd_ = -1;
  int listen_fd_ = -1;
  int signal_fd_ = -1;
  int session_fd_ = -1;
  std::string socket_path_;
  // The helper's network namespace as the kernel names a socket's; nothing where it does not.
  std::optional<std::uint64_t> own_namespace_cookie_;
  std::unique_ptr<HelperSession> session_;
  bool served_once_ = false;
};

// What is wrong with `path` as the runtime folder of `uid`, in words for the user; empty when it
// is an absolute path of a real folder (not a symbolic link) that nobody but its owner may write
// to, owned by `uid` (or, unless `caller_named`, by root). On success `fd` is the folder, opened.
std::string runtime_folder_problem(const std::string& path, uid_t uid, bool caller_named, int& fd);

// Sends one message with file descriptors; false when the peer is gone.
bool send_message(int fd, std::span<const std::uint8_t> bytes, std::span<const int> fds);

}  // namespace velquor_helper
