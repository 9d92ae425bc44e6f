/*
 * Runs the helper program as a child process for a test and hands it out once its socket file is
 * there. start(), start_entering() and restart() differ in the runtime folder they use and in how
 * the child meets the namespace; all three end in start_in(), which builds the command line and
 * waits. stop() and kill_hard() wait for the child's end and forget it, so calling either again
 * does nothing. The destructor stops a child that still runs and then removes the folder if it is
 * this object's own. as_user() builds the command line for a client of such a helper.
 */
#include "tests/support/helper_process.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <tuple>

namespace velquor_test {

std::string helper_program() { return VQ_HELPER_PROGRAM; }

namespace {

// The socket file's inode and change time (a new file can have the old one's inode number);
// nothing while there is none.
std::optional<std::tuple<ino_t, time_t, long>> socket_file(const std::string& path) {
  struct stat info {};
  // Any failure of stat counts as no file, for instance while the folder above it is not there
  // yet.
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return std::make_tuple(info.st_ino, info.st_ctim.tv_sec, info.st_ctim.tv_nsec);
}

}  // namespace

bool HelperProcess::make_folder(unsigned uid, std::string& error) {
  char pattern[] = "/tmp/vq-helper-XXXXXX";
  // mkdtemp replaces the X's in place, so the pattern must be a writable array and holds the real
  // path afterwards.
  if (!::mkdtemp(pattern)) {
    error = "no runtime folder";
    return false;
  }
  // Set before the owner is changed: if that fails, the destructor still finds the folder to
  // remove.
  folder_ = pattern;
  ::chmod(pattern, 0700);
  // ~0u leaves the owner as it is; the group stays the same in both cases.
  if (uid != ~0u && ::chown(pattern, uid, static_cast<gid_t>(-1)) != 0) {
    error = "the runtime folder cannot be given to uid " + std::to_string(uid);
    return false;
  }
  return true;
}

std::unique_ptr<HelperProcess> HelperProcess::start(const testns::Namespace& ns, std::string& error,
                                                    const std::vector<std::string>& extra,
                                                    unsigned uid) {
  std::unique_ptr<HelperProcess> helper(new HelperProcess());
  if (!helper->make_folder(uid, error)) return nullptr;
  return start_in(ns, std::move(helper), error, extra, uid);
}

std::unique_ptr<HelperProcess> HelperProcess::start_entering(const testns::Namespace& ns,
                                                             std::string& error) {
  std::unique_ptr<HelperProcess> helper(new HelperProcess());
  if (!helper->make_folder(~0u, error)) return nullptr;
  return start_in(ns, std::move(helper), error, {"--netns", ns.path_for_child()}, ~0u, true);
}

std::unique_ptr<HelperProcess> HelperProcess::restart(const testns::Namespace& ns,
                                                      const HelperProcess& killed,
                                                      std::string& error, unsigned uid) {
  std::unique_ptr<HelperProcess> helper(new HelperProcess());
  helper->folder_ = killed.folder_;
  // The folder goes with `killed`, so that object must outlive the helper started here.
  helper->owns_folder_ = false;
  return start_in(ns, std::move(helper), error, {}, uid);
}

// Takes the helper over with folder_ already set. On each failure the object is destroyed on
// return, which stops a child that was spawned and removes a folder it owns.
std::unique_ptr<HelperProcess> HelperProcess::start_in(const testns::Namespace& ns,
                                                       std::unique_ptr<HelperProcess> helper,
                                                       std::string& error,
                                                       const std::vector<std::string>& extra,
                                                       unsigned uid, bool entering) {
  helper->socket_path_ = helper->folder_ + "/velquor/helper.socket";
  std::vector<std::string> argv = {helper_program(), "--uid",
                                   std::to_string(uid == ~0u ? ::getuid() : uid), "--runtime-dir",
                                   helper->folder_};
  argv.insert(argv.end(), extra.begin(), extra.end());
  // Taken before the spawn. Read afterwards, it could already be the new helper's file, and the
  // loop below would wait for a change that does not come. In a fresh folder it is empty, and the
  // first file seen ends the wait.
  const auto left = socket_file(helper->socket_path_);
  helper->child_ = entering ? ns.spawn_outside(argv, error) : ns.spawn(argv, error);
  if (!helper->child_) return nullptr;
  // The loop looks at the socket file alone, so a child that exits early is reported after the
  // full twenty seconds, with the same error.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // A killed helper's socket file stays until the next one puts its own in its place.
  for (auto now = socket_file(helper->socket_path_); !now || now == left;
       now = socket_file(helper->socket_path_)) {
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
  if (!folder_.empty() && owns_folder_) {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

int HelperProcess::pid() const { return child_ ? child_->pid() : -1; }

// Empty when there is no child, because it was stopped or killed before.
std::optional<int> HelperProcess::stop() {
  if (!child_) return std::nullopt;
  ::kill(child_->pid(), SIGTERM);
  const std::optional<int> code = child_->wait();
  child_.reset();
  return code;
}

// The folder and what the child left in it stay until this object is destroyed, which is what
// restart() builds on.
void HelperProcess::kill_hard() {
  if (!child_) return;
  ::kill(child_->pid(), SIGKILL);
  child_->wait();
  child_.reset();
}

// Three commands are nested: the script takes the folders before "--", setpriv changes the ids,
// and env sets the variables and runs `argv`. The group gets the same number as the user: uid 1000
// gives --reuid=1000 and --regid=1000. XDG_RUNTIME_DIR is the folder start_in() passed as
// --runtime-dir, so both sides mean the same one.
std::vector<std::string> as_user(unsigned uid, const HelperProcess& helper,
                                 const std::string& home, std::vector<std::string> argv) {
  const std::string id = std::to_string(uid);
  std::vector<std::string> line = {VQ_SOURCE_DIR "/tests/support/run-past-closed-folders",
                                   VQ_SOURCE_DIR,
                                   VQ_BINARY_DIR,
                                   home,
                                   "--",
                                   "/usr/bin/setpriv",
                                   "--reuid=" + id,
                                   "--regid=" + id,
                                   "--clear-groups",
                                   "/usr/bin/env",
                                   "HOME=" + home,
                                   "XDG_RUNTIME_DIR=" + helper.runtime_folder(),
                                   "XDG_CONFIG_HOME=" + home,
                                   "TMPDIR=" + home,
                                   "QT_QPA_PLATFORM=offscreen"};
  line.insert(line.end(), argv.begin(), argv.end());
  return line;
}

}  // namespace velquor_test
