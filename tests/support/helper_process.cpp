#include "tests/support/helper_process.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace velquor_test {

std::string helper_program() { return VQ_HELPER_PROGRAM; }

std::unique_ptr<HelperProcess> HelperProcess::start(const testns::Namespace& ns, std::string& error,
                                                    const std::vector<std::string>& extra,
                                                    unsigned uid) {
  std::unique_ptr<HelperProcess> helper(new HelperProcess());
  char pattern[] = "/tmp/vq-helper-XXXXXX";
  if (!::mkdtemp(pattern)) {
    error = "no runtime folder";
    return nullptr;
  }
  helper->folder_ = pattern;
  ::chmod(pattern, 0700);
  if (uid != ~0u && ::chown(pattern, uid, static_cast<gid_t>(-1)) != 0) {
    error = "the runtime folder cannot be given to uid " + std::to_string(uid);
    return nullptr;
  }
  helper->socket_path_ = helper->folder_ + "/velquor/helper.socket";
  std::vector<std::string> argv = {helper_program(), "--uid",
                                   std::to_string(uid == ~0u ? ::getuid() : uid), "--runtime-dir",
                                   helper->folder_};
  argv.insert(argv.end(), extra.begin(), extra.end());
  helper->child_ = ns.spawn(argv, error);
  if (!helper->child_) return nullptr;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  struct stat info {};
  while (::stat(helper->socket_path_.c_str(), &info) != 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      error = "the helper did not come up";
      return nullptr;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return helper;
}

HelperProcess::~HelperProcess() {
  if (child_) stop();
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

int HelperProcess::pid() const { return child_ ? child_->pid() : -1; }

std::optional<int> HelperProcess::stop() {
  if (!child_) return std::nullopt;
  ::kill(child_->pid(), SIGTERM);
  const std::optional<int> code = child_->wait();
  child_.reset();
  return code;
}

void HelperProcess::kill_hard() {
  if (!child_) return;
  ::kill(child_->pid(), SIGKILL);
  child_->wait();
  child_.reset();
}

}  // namespace velquor_test
