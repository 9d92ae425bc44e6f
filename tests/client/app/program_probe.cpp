// Preloaded into the real program by its tests (LD_PRELOAD), it writes down what the program does
// to its process that no log shows: every change of the environment, with the number of threads
// the process had at that moment, and every flush of a file to the disk, with the file's path. One
// line each into the file that VQ_PROBE_REPORT names:
//   environment <call> <name> threads=<count>
//   sync <path>
// With VQ_PROBE_HOLD_REMOVAL naming a file, the program's first removal of that file stops until
// the file VQ_PROBE_HOLD_RELEASE names exists (at most a minute, so that a failing test never
// hangs), after the line
//   held <path>
// so that a test can act while the program stands at that point. The calls go on to the C
// library's own functions unchanged.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

int thread_count() {
  DIR* tasks = ::opendir("/proc/self/task");
  if (!tasks) return -1;
  int count = 0;
  while (const dirent* entry = ::readdir(tasks)) {
    if (entry->d_name[0] != '.') ++count;
  }
  ::closedir(tasks);
  return count;
}

void report(const char* line, int length) {
  const char* path = std::getenv("VQ_PROBE_REPORT");
  if (!path || !*path) return;
  const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  // One write per line: lines of threads that report at once never interleave.
  [[maybe_unused]] const ssize_t written = ::write(fd, line, static_cast<std::size_t>(length));
  ::close(fd);
}

void report_environment(const char* call, const char* name) {
  char line[512];
  const int length = std::snprintf(line, sizeof line, "environment %s %.400s threads=%d\n", call,
                                   name ? name : "", thread_count());
  if (length > 0 && length < static_cast<int>(sizeof line)) report(line, length);
}

void report_sync(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[400] = {};
  const ssize_t n = ::readlink(link, target, sizeof target - 1);
  char line[512];
  const int length = std::snprintf(line, sizeof line, "sync %s\n", n > 0 ? target : "?");
  if (length > 0 && length < static_cast<int>(sizeof line)) report(line, length);
}

void hold_removal(const char* path) {
  static std::atomic<bool> held{false};
  const char* watched = std::getenv("VQ_PROBE_HOLD_REMOVAL");
  const char* release = std::getenv("VQ_PROBE_HOLD_RELEASE");
  if (!path || !watched || !release || std::strcmp(path, watched) != 0) return;
  if (held.exchange(true)) return;
  char line[512];
  const int length = std::snprintf(line, sizeof line, "held %.400s\n", path);
  if (length > 0 && length < static_cast<int>(sizeof line)) report(line, length);
  struct stat info {};
  for (int waited = 0; waited < 6000 && ::stat(release, &info) != 0; ++waited) {
    const timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
}

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int setenv(const char* name, const char* value, int overwrite) {
  static const auto real = next<int (*)(const char*, const char*, int)>("setenv");
  report_environment("setenv", name);
  return real(name, value, overwrite);
}

int unsetenv(const char* name) {
  static const auto real = next<int (*)(const char*)>("unsetenv");
  report_environment("unsetenv", name);
  return real(name);
}

int putenv(char* text) {
  static const auto real = next<int (*)(char*)>("putenv");
  // The name only: the value may be anything.
  char name[256] = {};
  const std::size_t length = std::strcspn(text, "=");
  std::memcpy(name, text, length < sizeof name - 1 ? length : sizeof name - 1);
  report_environment("putenv", name);
  return real(text);
}

int clearenv() {
  static const auto real = next<int (*)()>("clearenv");
  report_environment("clearenv", "");
  return real();
}

int fsync(int fd) {
  static const auto real = next<int (*)(int)>("fsync");
  report_sync(fd);
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = next<int (*)(int)>("fdatasync");
  report_sync(fd);
  return real(fd);
}

int unlink(const char* path) {
  static const auto real = next<int (*)(const char*)>("unlink");
  hold_removal(path);
  return real(path);
}

}  // extern "C"
