#include "tools/helper/user_marks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velquor_helper {

namespace {

// The users below 65536 by their value; the slots apart from them.
constexpr std::uint32_t kByValue = 0x56500000u;
constexpr std::uint32_t kBySlot = 0x56540000u;
constexpr uid_t kFirstSlotted = 0x10000;

std::string folder_error(const std::string& what, int code) {
  return what + ": " + std::strerror(code);
}

bool make_folder(const std::string& path, int& code, std::string& error) {
  if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return true;
  code = errno;
  error = folder_error(path, code);
  return false;
}

// Who wrote the slot's file last: a user whose helper ended without taking it away (killed).
std::string holder_of(int fd) {
  char text[16] = {};
  const ssize_t n = ::pread(fd, text, sizeof(text) - 1, 0);
  return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

enum class Probe { taken, held, others, failed };

// The slot's file locked by this process, or why not. A file that another helper removed while
// this one waited for its lock is not the slot's any more: the path is tried again.
Probe probe(const std::string& path, const std::string& mine, bool take_others, int& fd,
            int& code) {
  for (;;) {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      code = errno;
      return Probe::failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      code = errno;
      ::close(fd);
      fd = -1;
      return code == EWOULDBLOCK ? Probe::held : Probe::failed;
    }
    struct stat opened {
    }, named{};
    if (::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
        opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
      break;
    }
    ::close(fd);
  }
  const std::string holder = holder_of(fd);
  if (!take_others && !holder.empty() && holder != mine) {
    ::close(fd);
    fd = -1;
    return Probe::others;
  }
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, mine.data(), mine.size(), 0) < 0) {
    code = errno;
    ::close(fd);
    fd = -1;
    return Probe::failed;
  }
  return Probe::taken;
}

}  // namespace

std::unique_ptr<UserMarks> UserMarks::take(uid_t uid, std::uint64_t netns,
                                           const std::string& folder, int& code, std::string& error,
                                           std::uint32_t slots) {
  code = 0;
  if (uid < kFirstSlotted) {
    return std::unique_ptr<UserMarks>(new UserMarks(kByValue, static_cast<std::uint32_t>(uid)));
  }
  slots = std::min(slots, kSlots);
  const std::string place = folder + "/" + std::to_string(netns);
  if (!make_folder(folder, code, error) || !make_folder(place, code, error)) return nullptr;
  const std::string mine = std::to_string(uid) + "\n";
  const std::uint32_t first = static_cast<std::uint32_t>(uid) % slots;
  // The slots that no killed helper of another user left first: that helper's confinement
  // table, which outlives it, still names the slot's marks.
  for (const bool take_others : {false, true}) {
    for (std::uint32_t i = 0; i < slots; ++i) {
      const std::uint32_t slot = (first + i) % slots;
      const std::string path = place + "/" + std::to_string(slot);
      int fd = -1;
      switch (probe(path, mine, take_others, fd, code)) {
        case Probe::taken: {
          std::unique_ptr<UserMarks> marks(new UserMarks(kBySlot, slot));
          marks->fd_ = fd;
          marks->path_ = path;
          return marks;
        }
        case Probe::failed:
          error = folder_error(path, code);
          return nullptr;
        case Probe::held:
        case Probe::others:
          break;
      }
    }
  }
  code = EBUSY;
  error = "no marks are free for uid " + std::to_string(uid) +
          " in this network namespace: other helpers hold all " + std::to_string(slots) +
          " of them";
  return nullptr;
}

UserMarks::~UserMarks() {
  if (fd_ < 0) return;
  // Taken away while it is still locked, so that no one takes a file that is no slot's any more.
  ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace velquor_helper
