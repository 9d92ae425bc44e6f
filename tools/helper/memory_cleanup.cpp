#include "tools/helper/memory_cleanup.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "tools/helper/process_owner.h"

#ifndef MADV_PAGEOUT
#define MADV_PAGEOUT 21
#endif

namespace velquor_helper {

namespace {

constexpr std::size_t kIovecsPerCall = 512;

ssize_t process_madvise(int pidfd, const iovec* vectors, std::size_t count, int advice) {
  return ::syscall(SYS_process_madvise, pidfd, vectors, count, advice, 0);
}

// The resident set of a process in bytes (the second field of statm); nothing once it is gone.
std::optional<std::uint64_t> resident_bytes(const ProcessHandle& process) {
  std::istringstream in(process.read("statm"));
  std::uint64_t size = 0, resident = 0;
  if (!(in >> size >> resident)) return std::nullopt;
  return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

std::vector<MemoryRegion> private_regions(std::string_view maps) {
  std::vector<MemoryRegion> regions;
  std::size_t at = 0;
  while (at < maps.size()) {
    std::size_t end = maps.find('\n', at);
    if (end == std::string_view::npos) end = maps.size();
    const std::string line(maps.substr(at, end - at));
    at = end + 1;
    // "start-end perms offset dev inode path"
    std::istringstream fields(line);
    std::string range, perms, offset, device, inode, path;
    if (!(fields >> range >> perms >> offset >> device >> inode)) continue;
    std::getline(fields >> std::ws, path);
    if (perms.size() != 4 || perms[3] != 'p') continue;
    if (path == "[vsyscall]" || path == "[vvar]" || path == "[vdso]" || path == "[vvar_vclock]") {
      continue;
    }
    const auto dash = range.find('-');
    if (dash == std::string::npos) continue;
    try {
      const unsigned long long start = std::stoull(range.substr(0, dash), nullptr, 16);
      const unsigned long long stop = std::stoull(range.substr(dash + 1), nullptr, 16);
      if (stop <= start) continue;
      regions.push_back(
          {static_cast<std::uintptr_t>(start), static_cast<std::size_t>(stop - start)});
    } catch (const std::exception&) {
      continue;
    }
  }
  return regions;
}

Status MemoryCleanup::page_out(pid_t pid, uid_t owner, std::uint64_t& bytes, int& detail) const {
  bytes = 0;
  detail = 0;
  if (pid <= 0) return Status::bad_arguments;
  // The process is held from its check on: if it ends and its number is reused while it is
  // checked and its map read, the reads fail and the advice goes nowhere rather than to a stranger.
  int error = 0;
  const std::optional<ProcessHandle> process = ProcessHandle::open(pid, error);
  if (!process) {
    detail = error;
    return error == ENOSYS ? Status::unavailable : Status::failed;
  }
  // Only the served user's own processes: paging out another's, root's among them, is not the
  // user's to ask.
  const bool owned = process->of(owner);
  if (!process->runs()) {
    detail = ESRCH;
    return Status::failed;
  }
  if (!owned) {
    detail = EPERM;
    return Status::refused;
  }
  const int pidfd = process->pidfd();
  const std::optional<std::uint64_t> before = resident_bytes(*process);
  const std::string maps = process->read("maps");
  const std::vector<MemoryRegion> regions = private_regions(maps);
  std::vector<iovec> vectors;
  vectors.reserve(regions.size());
  for (const MemoryRegion& region : regions) {
    vectors.push_back({reinterpret_cast<void*>(region.start), region.length});
  }
  int last_error = 0;
  std::uint64_t advised = 0;
  // The kernel stops at the first region it cannot advise (a locked or special mapping) and
  // answers what it did before it: the walk goes on after that region.
  std::size_t next = 0;
  while (next < vectors.size()) {
    const std::size_t count = std::min(kIovecsPerCall, vectors.size() - next);
    const ssize_t done_bytes = process_madvise(pidfd, vectors.data() + next, count, MADV_PAGEOUT);
    if (done_bytes < 0) {
      last_error = errno;
      if (last_error == ESRCH || last_error == EPERM || last_error == ENOSYS) break;
      ++next;
      continue;
    }
    advised += static_cast<std::uint64_t>(done_bytes);
    std::size_t done = 0;
    std::size_t covered = 0;
    while (done < count &&
           covered + vectors[next + done].iov_len <= static_cast<std::size_t>(done_bytes)) {
      covered += vectors[next + done].iov_len;
      ++done;
    }
    // All of them, or all before the one that failed, which is skipped.
    next += done == count ? count : done + 1;
  }
  // What the kernel did: the advised ranges are mostly pages that were never resident, or that
  // it keeps (anonymous ones without swap); the answer is what left the resident set.
  const std::optional<std::uint64_t> after = resident_bytes(*process);
  if (before && after && *before > *after) bytes = *before - *after;
  if (advised > 0) return Status::ok;
  detail = last_error ? last_error : ENOENT;
  if (last_error == ENOSYS || last_error == EINVAL) return Status::unavailable;
  return last_error == EPERM ? Status::refused : Status::failed;
}

struct WriteBack::State {
  std::function<void()> sync;
  std::mutex mutex;
  std::condition_variable ended;
  bool running = false;
};

WriteBack::WriteBack(std::function<void()> sync) : state_(std::make_shared<State>()) {
  state_->sync = std::move(sync);
}

std::shared_ptr<WriteBack> WriteBack::system() {
  static const std::shared_ptr<WriteBack> shared = std::make_shared<WriteBack>([] { ::sync(); });
  return shared;
}

bool WriteBack::run(std::chrono::milliseconds wait) {
  std::unique_lock lock(state_->mutex);
  if (!state_->running) {
    state_->running = true;
    // The thread holds the state: a sync that outlasts its caller ends on its own.
    std::thread([state = state_] {
      state->sync();
      const std::lock_guard ended(state->mutex);
      state->running = false;
      state->ended.notify_all();
    }).detach();
  }
  return state_->ended.wait_for(lock, wait, [&] { return !state_->running; });
}

Status MemoryCleanup::write_control(const char* name, int& detail) const {
  detail = 0;
  const std::string path = proc_root_ + "/sys/vm/" + name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    detail = errno;
    return errno == ENOENT ? Status::unavailable : Status::failed;
  }
  const bool written = ::write(fd, "1\n", 2) == 2;
  detail = written ? 0 : errno;
  ::close(fd);
  return written ? Status::ok : Status::failed;
}

Status MemoryCleanup::drop_caches(int& detail, bool& pending) const {
  // Written data reaches the disks first, for as long as the wait: only clean pages are dropped,
  // so a drop after a write-back that still runs drops less and loses nothing.
  pending = !write_back_->run(sync_wait_);
  return write_control("drop_caches", detail);
}

Status MemoryCleanup::compact_memory(int& detail) const {
  return write_control("compact_memory", detail);
}

}  // namespace velquor_helper
