#include "client/platform/linux/flow_process_scanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "client/common/job_waits.h"
#include "client/platform/linux/proc_stat_line.h"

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

// Ids given out between two passes that are looked up one by one rather than listing every
// process, however few processes are known.
constexpr std::uint32_t kMaxLookups = 64;

// The last process id the kernel gave out in this process's pid namespace, when `proc_root` shows
// that namespace (its "self" is this process); 0 when it cannot be told.
std::uint32_t namespace_last_pid(const std::string& proc_root, std::uint32_t own_pid) {
  char self[32];
  const ssize_t n = ::readlink((proc_root + "/self").c_str(), self, sizeof(self) - 1);
  if (n <= 0 || std::string(self, static_cast<std::size_t>(n)) != std::to_string(own_pid)) {
    return 0;
  }
  const std::string text = proc_file_start(proc_root + "/sys/kernel/ns_last_pid");
  return static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}

// Whether `pid` is a process (a thread group's leader) that exists: /proc looks up any thread by
// its id, but lists only processes. The system's own /proc is asked through a process descriptor,
// which the kernel gives for a leader only; another one (a test's) by the process's status.
bool is_process(const std::string& proc_root, const std::string& folder, std::uint32_t pid) {
#if defined(SYS_pidfd_open)
  if (proc_root == "/proc") {
    const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0);
    if (fd >= 0) {
      ::close(static_cast<int>(fd));
      return true;
    }
    // No such process, or an id of another thread of one.
    if (errno == ESRCH || errno == EINVAL || errno == ENOENT) return false;
  }
#endif
  const std::string status = proc_file_start(folder + "/status");
  const auto at = status.find("\nTgid:");
  if (at == std::string::npos) return false;
  return std::strtoul(status.c_str() + at + 6, nullptr, 10) == pid;
}

// Whether the process is a kernel thread, which never runs a program: its flags, the ninth field
// of its stat (after the name, which may hold any character, in parentheses).
bool kernel_thread(const std::string& folder) {
  const std::string text = proc_file_start(folder + "/stat");
  const std::optional<ProcStatLine> stat = read_proc_stat(text);
  return stat && stat->kernel_thread();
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
  join_thread(thread_);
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
  const std::uint64_t this_scan = ++scan_count_;
  if (everything) {
    std::lock_guard lock(mutex_);
    everything_wanted_ = false;
  }
  // Only processes of this thread's network namespace: the table that steers them is there, and
  // a process moved from another one (a container's) would only lose its way.
  const std::uint64_t own_namespace = network_namespace("/proc/thread-self/ns/net");
  // The ids given out since the last scan are (previous, last]; those the one before gave out,
  // (before, previous], are looked at again where it found no process: one may have been between
  // the kernel's giving out its id and its showing in /proc.
  const std::uint32_t before = last_pid_before_;
  const std::uint32_t previous = last_pid_;
  const std::uint32_t last = namespace_last_pid(proc_root_, own_pid_);
  last_pid_before_ = previous;
  last_pid_ = last;
  // Following the ids the kernel gives out tells which processes are new (their ids were given
  // out since the last scan), even where the processes are listed: an id given out anew names
  // another process than the one last seen under it.
  const bool ids_followed = previous != 0 && last != 0;
  const auto given_out = [&](std::uint32_t pid) {
    // Round the end of the ids when the kernel went round them.
    return previous <= last ? pid > previous && pid <= last : pid > previous || pid <= last;
  };
  // A look-up of an id that names no process costs about half what a listing costs a process.
  const std::uint32_t lookups =
      std::max<std::uint32_t>(kMaxLookups, static_cast<std::uint32_t>(2 * seen_.size()));
  const bool look_up = ids_followed && before != 0 && before <= previous && previous <= last &&
                       last - before <= lookups && now - last_listing_ < timing_.listing;
  std::vector<std::uint32_t> pids;
  if (!look_up) {
    last_listing_ = now;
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
  }

  decide([&](std::set<std::uint32_t>& moved, std::set<std::uint32_t>& refused) {
    const auto forget = [&](std::map<std::uint32_t, Seen>::iterator it) {
      moved.erase(it->first);
      refused.erase(it->first);
      held_.erase(it->first);
      return seen_.erase(it);
    };
    const auto changeable = [&](std::uint32_t pid, const Seen& seen) {
      return now - seen.first < timing_.young || moved.count(pid) != 0 || held_.count(pid) != 0;
    };
    if (ids_followed) {
      // The process last seen under an id given out anew has ended (the kernel took it out of its
      // group itself); one seen by the last scan after the id was given out is the new one.
      for (auto it = seen_.begin(); it != seen_.end();) {
        if (given_out(it->first) && it->second.scan + 1 < this_scan) {
          it = forget(it);
        } else {
          ++it;
        }
      }
    } else {
      // Unfollowed ids may have been given out anew: a kernel thread seen may be another
      // process now.
      for (auto& [pid, seen] : seen_) seen.kernel_thread = false;
    }
    if (look_up) {
      // Every process the scans know, when every process is read: the ids followed since the
      // last listing name them all.
      std::vector<std::uint32_t> due;
      for (const auto& [pid, seen] : seen_) {
        if (changeable(pid, seen) || (everything && !seen.kernel_thread)) due.push_back(pid);
      }
      for (std::uint32_t pid = before + 1; pid <= last; ++pid) {
        if (pid == own_pid_ || seen_.count(pid) != 0) continue;
        if (is_process(proc_root_, proc_root_ + "/" + std::to_string(pid), pid)) {
          due.push_back(pid);
        }
      }
      for (std::uint32_t pid : due) check(pid, own_namespace, now, moved, refused);
      return;
    }
    // Forget what has gone; the kernel took those processes out of their groups itself.
    for (auto it = seen_.begin(); it != seen_.end();) {
      if (!std::binary_search(pids.begin(), pids.end(), it->first)) {
        it = forget(it);
      } else {
        ++it;
      }
    }
    for (std::uint32_t pid : pids) {
      const auto known = seen_.find(pid);
      if (known != seen_.end() && !changeable(pid, known->second)) {
        // Even a scan of every process leaves out kernel threads: their ids would have been
        // given out anew for another process.
        if (!everything || known->second.kernel_thread) continue;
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
  const bool exists = ::stat(folder.c_str(), &info) == 0;
  if (exists && info.st_uid == uid_ && network_namespace(folder + "/ns/net") == own_namespace) {
    current = process_image_path(pid, proc_root_);
  }
  auto known = seen_.find(pid);
  if (!exists) {
    // Ended: forgotten as a listing forgets it, so that a young one is not read again at every
    // pass until the next listing. The kernel took it out of its group itself.
    if (known != seen_.end()) seen_.erase(known);
    moved.erase(pid);
    refused.erase(pid);
    held_.erase(pid);
    return;
  }
  if (known == seen_.end()) {
    const bool kernel = exists && kernel_thread(folder);
    known = seen_.emplace(pid, Seen{std::move(current), now, scan_count_, kernel}).first;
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
      held_.erase(pid);
    } else {
      refused.insert(pid);
    }
  } else if (!selected && moved.count(pid)) {
    if (callbacks_.release) callbacks_.release(pid);
    moved.erase(pid);
  } else if (!selected) {
    // A process refused while selected may be moved when it is selected again.
    refused.erase(pid);
    // One moved for a helper that has gone, and no longer selected (its game switched off while
    // none ran): the helper that took over may hold it still, so it is asked until one answers.
    if (held_.count(pid) && callbacks_.release && callbacks_.release(pid)) held_.erase(pid);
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
  held_.insert(moved_.begin(), moved_.end());
  moved_.clear();
  refused_.clear();
}
