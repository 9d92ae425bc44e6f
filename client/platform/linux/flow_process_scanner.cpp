#include "client/platform/linux/flow_process_scanner.h"

#include <dirent.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::string base_name(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The preloader of the layer that runs Windows programs; the program it runs is its first
// argument.
bool compatibility_preloader(const std::string& name) {
  return name.rfind("wine", 0) == 0 &&
         (name.size() >= 9 && name.compare(name.size() - 9, 9, "preloader") == 0);
}

bool windows_path(const std::string& text) {
  if (text.size() >= 3 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
      (text[2] == '\\' || text[2] == '/')) {
    return true;
  }
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".exe") == 0;
}

}  // namespace

std::string process_image_path(std::uint32_t pid, const std::string& proc_root) {
  const std::string folder = proc_root + "/" + std::to_string(pid);
  char target[4096];
  const ssize_t n = ::readlink((folder + "/exe").c_str(), target, sizeof(target) - 1);
  if (n <= 0) return {};
  std::string path(target, static_cast<std::size_t>(n));
  // A file replaced while it runs reads "<path> (deleted)"; the process is still that program.
  constexpr char kDeleted[] = " (deleted)";
  if (path.size() > sizeof(kDeleted) - 1 &&
      path.compare(path.size() - (sizeof(kDeleted) - 1), sizeof(kDeleted) - 1, kDeleted) == 0) {
    path.resize(path.size() - (sizeof(kDeleted) - 1));
  }
  if (!compatibility_preloader(base_name(path))) return path;
  std::ifstream in(folder + "/cmdline", std::ios::binary);
  std::string arguments((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string first = arguments.substr(0, arguments.find('\0'));
  return windows_path(first) ? first : path;
}

namespace {

// The network namespace of a process (its inode), 0 when it cannot be told.
std::uint64_t network_namespace(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

FlowProcessScanner::FlowProcessScanner(Callbacks callbacks, Timing timing, std::string proc_root)
    : callbacks_(std::move(callbacks)),
      timing_(std::move(timing)),
      proc_root_(std::move(proc_root)),
      uid_(::getuid()),
      own_pid_(static_cast<std::uint32_t>(::getpid())) {}

FlowProcessScanner::~FlowProcessScanner() { stop(); }

void FlowProcessScanner::start() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
}

void FlowProcessScanner::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void FlowProcessScanner::run() {
  // Named, so that its share of the program's time shows apart from the datagram path's.
  ::pthread_setname_np(::pthread_self(), "vq-proc-scan");
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // A scan asked for reads every process: what the caller did may be anywhere.
    const bool asked = requested_;
    requested_ = false;
    scanning_ = true;
    lock.unlock();
    if (asked) {
      scan();
    } else {
      pass();
    }
    lock.lock();
    scanning_ = false;
    ++scans_;
    scanned_.notify_all();
    run_after_look(lock);
    wake_.wait_for(lock, timing_.pass, [this] { return stopping_ || requested_; });
  }
  after_look_.clear();
  scanned_.notify_all();
}

void FlowProcessScanner::run_after_look(std::unique_lock<std::mutex>& lock) {
  std::vector<std::function<void()>> due;
  for (auto it = after_look_.begin(); it != after_look_.end();) {
    if (it->first <= scans_) {
      due.push_back(std::move(it->second));
      it = after_look_.erase(it);
    } else {
      ++it;
    }
  }
  if (due.empty() || stopping_) return;
  lock.unlock();
  for (const auto& then : due) then();
  lock.lock();
}

void FlowProcessScanner::scan_now() {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable() || stopping_) {
    lock.unlock();
    scan();
    return;
  }
  // A scan under way may have missed what the caller just did: then the one after it counts.
  const std::uint64_t wanted = scans_ + (scanning_ ? 2 : 1);
  requested_ = true;
  wake_.notify_all();
  scanned_.wait(lock, [&] { return scans_ >= wanted || stopping_; });
}

void FlowProcessScanner::look_again(std::function<void()> then) {
  {
    std::lock_guard lock(mutex_);
    everything_wanted_ = true;
    requested_ = true;
    // A scan under way may have read the processes before the change: the one after it counts.
    // Once stopping, the thread is not read (stop() joins it unlocked).
    if (then && !stopping_ && thread_.joinable()) {
      after_look_.emplace_back(scans_ + (scanning_ ? 2 : 1), std::move(then));
    }
  }
  wake_.notify_all();
}

std::set<std::uint32_t> FlowProcessScanner::moved() const {
  std::lock_guard lock(mutex_);
  return moved_;
}

std::set<std::uint32_t> FlowProcessScanner::refused() const {
  std::lock_guard lock(mutex_);
  return refused_;
}

void FlowProcessScanner::scan() { scan(true); }

void FlowProcessScanner::pass() {
  bool everything = false;
  {
    std::lock_guard lock(mutex_);
    everything = everything_wanted_;
  }
  if (!everything) {
    std::lock_guard scanning(scan_mutex_);
    everything = timing_.now() - last_everything_ >= timing_.everything;
  }
  scan(everything);
}

void FlowProcessScanner::scan(bool everything) {
  std::lock_guard scanning(scan_mutex_);
  const Clock::time_point now = timing_.now();
  if (everything) {
    std::lock_guard lock(mutex_);
    everything_wanted_ = false;
  }
  // Only processes of this thread's network namespace: the table that steers them is there, and
  // a process moved from another one (a container's) would only lose its way.
  const std::uint64_t own_namespace = network_namespace("/proc/thread-self/ns/net");
  std::vector<std::uint32_t> pids;
  if (DIR* dir = ::opendir(proc_root_.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      const char* name = entry->d_name;
      if (!std::isdigit(static_cast<unsigned char>(name[0]))) continue;
      const unsigned long pid = std::strtoul(name, nullptr, 10);
      if (pid == 0 || pid == own_pid_) continue;
      pids.push_back(static_cast<std::uint32_t>(pid));
    }
    ::closedir(dir);
  }
  std::sort(pids.begin(), pids.end());

  decide([&](std::set<std::uint32_t>& moved, std::set<std::uint32_t>& refused) {
    // Forget what has gone; the kernel took those processes out of their groups itself.
    for (auto it = seen_.begin(); it != seen_.end();) {
      if (!std::binary_search(pids.begin(), pids.end(), it->first)) {
        moved.erase(it->first);
        refused.erase(it->first);
        it = seen_.erase(it);
      } else {
        ++it;
      }
    }
    for (std::uint32_t pid : pids) {
      if (!everything) {
        const auto known = seen_.find(pid);
        if (known != seen_.end() && now - known->second.first >= timing_.young &&
            !moved.count(pid)) {
          continue;
        }
      }
      check(pid, own_namespace, now, moved, refused);
    }
  });
  if (everything) last_everything_ = now;
  if (callbacks_.after_scan) callbacks_.after_scan();
}

void FlowProcessScanner::check(std::uint32_t pid, std::uint64_t own_namespace,
                               Clock::time_point now, std::set<std::uint32_t>& moved,
                               std::set<std::uint32_t>& refused) {
  struct stat info {};
  const std::string folder = proc_root_ + "/" + std::to_string(pid);
  std::string current;
  // Only this user's processes: others' could not be moved for this user anyway.
  if (::stat(folder.c_str(), &info) == 0 && info.st_uid == uid_ &&
      network_namespace(folder + "/ns/net") == own_namespace) {
    current = process_image_path(pid, proc_root_);
  }
  auto known = seen_.find(pid);
  if (known == seen_.end()) {
    known = seen_.emplace(pid, Seen{std::move(current), now}).first;
  } else if (known->second.path != current) {
    known->second.path = std::move(current);
    // Another program now: what was refused of the old one does not hold.
    refused.erase(pid);
  }
  const std::string& path = known->second.path;
  if (path.empty()) return;
  const bool selected = callbacks_.selected && callbacks_.selected(pid, path);
  if (selected && !moved.count(pid) && !refused.count(pid)) {
    if (callbacks_.move && callbacks_.move(pid, path)) {
      moved.insert(pid);
    } else {
      refused.insert(pid);
    }
  } else if (!selected && moved.count(pid)) {
    if (callbacks_.release) callbacks_.release(pid);
    moved.erase(pid);
  } else if (!selected) {
    // A process refused while selected may be moved when it is selected again.
    refused.erase(pid);
  }
}

void FlowProcessScanner::consider(std::uint32_t pid) {
  if (pid == 0 || pid == own_pid_) return;
  std::lock_guard scanning(scan_mutex_);
  const std::uint64_t own_namespace = network_namespace("/proc/thread-self/ns/net");
  const Clock::time_point now = timing_.now();
  decide([&](std::set<std::uint32_t>& moved, std::set<std::uint32_t>& refused) {
    check(pid, own_namespace, now, moved, refused);
  });
}

void FlowProcessScanner::decide(const Decisions& work) {
  // The callbacks run with copies, outside the lock: they call the helper. The processes seen
  // are the scans' alone (scan_mutex_).
  std::set<std::uint32_t> moved, refused;
  {
    std::lock_guard lock(mutex_);
    moved = moved_;
    refused = refused_;
  }
  work(moved, refused);
  std::lock_guard lock(mutex_);
  moved_ = std::move(moved);
  refused_ = std::move(refused);
}

void FlowProcessScanner::forget_moved() {
  std::lock_guard scanning(scan_mutex_);
  std::lock_guard lock(mutex_);
  moved_.clear();
  refused_.clear();
}
