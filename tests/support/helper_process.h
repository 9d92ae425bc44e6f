#pragma once

// velquor-helper for tests: started inside a test's network namespace, serving the test's own
// user with a runtime folder of its own (only root may start it; a test that needs it runs where
// network namespaces can be made). Stopped with SIGTERM, which makes it undo everything it set
// up, or killed with SIGKILL to see what a killed helper leaves.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/test_netns.h"

namespace velquor_test {

class HelperProcess {
 public:
  // Null with the reason in `error`. `extra` goes on the helper's command line.
  static std::unique_ptr<HelperProcess> start(const testns::Namespace& ns, std::string& error,
                                              const std::vector<std::string>& extra = {},
                                              unsigned uid = ~0u);
  // The same, started in this process's namespace and entering `ns` itself (as for a program of
  // another namespace), so that it hears of the machine's execs from the initial namespace.
  static std::unique_ptr<HelperProcess> start_entering(const testns::Namespace& ns,
                                                       std::string& error);
  // A helper in the runtime folder of one that was killed (a service's restart), which stays
  // the first one's to remove.
  static std::unique_ptr<HelperProcess> restart(const testns::Namespace& ns,
                                                const HelperProcess& killed, std::string& error,
                                                unsigned uid = ~0u);
  ~HelperProcess();
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;

  const std::string& socket_path() const { return socket_path_; }
  const std::string& runtime_folder() const { return folder_; }
  int pid() const;
  // SIGTERM and the wait for its end; its exit status.
  std::optional<int> stop();
  void kill_hard();

 private:
  HelperProcess() = default;
  // A runtime folder of this helper's own, given to `uid` (~0u: the test's user).
  bool make_folder(unsigned uid, std::string& error);
  static std::unique_ptr<HelperProcess> start_in(const testns::Namespace& ns,
                                                 std::unique_ptr<HelperProcess> helper,
                                                 std::string& error,
                                                 const std::vector<std::string>& extra,
                                                 unsigned uid, bool entering = false);
  std::string folder_;
  bool owns_folder_ = true;
  std::string socket_path_;
  std::unique_ptr<testns::Child> child_;
};

// Where the build put the helper.
std::string helper_program();

// `argv` run as `uid` (setpriv, no supplementary groups) with `helper`'s runtime folder, `home`
// as its home, configuration and temporary folder, and the offscreen display: a program of that
// user as the helper serves it. The user reaches the source and build folders and the home even
// below a folder closed to other accounts (tests/support/run-past-closed-folders).
std::vector<std::string> as_user(unsigned uid, const HelperProcess& helper,
                                 const std::string& home, std::vector<std::string> argv);

}  // namespace velquor_test
