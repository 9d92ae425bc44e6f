#include "tools/helper/prefetch_service.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace velquor_helper {

namespace {

using Clock = std::chrono::steady_clock;

struct ToolRun {
  int exit_code = -1;
  std::string output;
  // An error number where the tool did not run at all.
  int error = 0;
  // It did not end by the deadline: it was ended (with what it started) and reaped.
  bool timed_out = false;
};

// Reads what the tool wrote so far; false once its output has ended.
bool read_output(int fd, std::string& output) {
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n > 0) {
      if (output.size() < 4096) output.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == EAGAIN;
  }
}

// Runs the tool with `verb` on the prefetch unit, in a plain environment of its own (the C
// locale, the system's folders) and a process group of its own, its first line of output read.
// The helper's one thread waits for it until `deadline` at most: a tool that has not ended then
// is killed with everything of its group, and reaped, before this returns.
ToolRun run_systemctl(const std::string& systemctl, const char* verb, Clock::time_point deadline) {
  ToolRun run;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) {
    run.error = errno;
    return run;
  }
  ::fcntl(out[0], F_SETFL, ::fcntl(out[0], F_GETFL) | O_NONBLOCK);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::string tool = systemctl;
  std::string command = verb;
  std::string unit = kPrefetchUnit;
  char* argv[] = {tool.data(), command.data(), unit.data(), nullptr};
  char path[] = "PATH=/usr/sbin:/usr/bin:/sbin:/bin";
  char locale[] = "LC_ALL=C";
  char* envp[] = {path, locale, nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, tool.c_str(), &actions, &attributes, argv, envp);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    run.error = spawned;
    return run;
  }
  // Its end is heard through a pidfd; without one (an older kernel) by a look every few ms.
  const int process = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  int output = out[0];
  int status = 0;
  bool ended = false;
  while (!ended) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd fds[2] = {{output, POLLIN, 0}, {process, POLLIN, 0}};
    const int slice = process >= 0 ? static_cast<int>(left) : std::min<int>(left, 20);
    if (::poll(fds, 2, slice) < 0 && errno != EINTR) break;
    if (output >= 0 && fds[0].revents != 0 && !read_output(output, run.output)) output = -1;
    pid_t reaped = 0;
    while ((reaped = ::waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    ended = reaped == pid;
  }
  if (!ended) {
    // Its group while the tool is unreaped is still its own: nothing else is reached.
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.timed_out = true;
  } else if (output >= 0) {
    // What it wrote before it ended; a process it left behind keeps no one waiting.
    read_output(output, run.output);
  }
  if (process >= 0) ::close(process);
  ::close(out[0]);
  run.exit_code = !run.timed_out && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = run.output.substr(0, run.output.find('\n'));
  return run;
}

std::string record_file(const PrefetchPlaces& places) {
  return places.state_dir + "/prefetch-service-before";
}

}  // namespace

Status switch_prefetch_service(const PrefetchPlaces& places, PrefetchAction action, int& detail,
                               std::string& error, const ChangeGate& may_change) {
  // One wait for the whole command: the helper serves no other while the tool runs.
  const Clock::time_point deadline = Clock::now() + places.tool_wait;
  Status status = Status::ok;
  // A run that did not end answers the time bound, and nothing after it runs.
  const auto run = [&](const char* verb) {
    ToolRun done = run_systemctl(places.systemctl, verb, deadline);
    if (done.timed_out) {
      const BoundRefusal refusal = bound_refusal(Bound::tool_time, places.tool_wait,
                                                 std::string(verb) + " " + kPrefetchUnit);
      status = refusal.status;
      detail = refusal.detail;
      error = refusal.text;
    }
    return done;
  };
  const ToolRun enabled = run("is-enabled");
  if (enabled.timed_out) return status;
  if (enabled.error != 0) {
    detail = enabled.error;
    error = places.systemctl + " did not start: " + std::strerror(enabled.error);
    return Status::unavailable;
  }
  // The tool names no state of a unit it does not have.
  if (enabled.output.empty() || enabled.output == "not-found") {
    detail = ENOENT;
    error = std::string("the prefetch service (") + kPrefetchUnit + ") is not installed";
    return Status::unavailable;
  }
  const std::string record = record_file(places);
  // Asked before the first change only.
  auto refused = [&, asked = false]() mutable {
    if (asked || !may_change) return false;
    asked = true;
    const std::optional<BoundRefusal> refusal = may_change();
    if (!refusal) return false;
    status = refusal->status;
    detail = refusal->detail;
    error = refusal->text;
    return true;
  };
  const auto step = [&](const char* verb) {
    const ToolRun done = run(verb);
    if (done.timed_out) return false;
    if (done.error == 0 && done.exit_code == 0) return true;
    status = Status::failed;
    detail = done.error != 0 ? done.error : EIO;
    error = std::string("systemctl ") + verb + " " + kPrefetchUnit + " failed (exit " +
            std::to_string(done.exit_code) + ")";
    return false;
  };
  if (action == PrefetchAction::stop) {
    const bool wasEnabled = enabled.output == "enabled";
    const ToolRun active = run("is-active");
    if (active.timed_out) return status;
    const bool wasActive = active.output == "active";
    if ((wasEnabled || wasActive) && refused()) return status;
    // What a first stop found is what a give-back restores; a later stop adds nothing to it.
    std::ifstream existing(record);
    if (!existing && (wasEnabled || wasActive)) {
      ::mkdir(places.state_dir.c_str(), 0700);
      std::ofstream out(record, std::ios::trunc);
      out << "enabled=" << (wasEnabled ? 1 : 0) << "\nactive=" << (wasActive ? 1 : 0) << "\n";
      if (!out) {
        detail = errno != 0 ? errno : EIO;
        error = record + " could not be written";
        return Status::failed;
      }
    }
    if (wasEnabled && !step("disable")) return status;
    if (wasActive && !step("stop")) return status;
    return Status::ok;
  }
  std::ifstream in(record);
  if (!in) {
    error = "the prefetch service was not switched off through this helper";
    return Status::not_ours;
  }
  std::stringstream text;
  text << in.rdbuf();
  const bool wasEnabled = text.str().find("enabled=1") != std::string::npos;
  const bool wasActive = text.str().find("active=1") != std::string::npos;
  if ((wasEnabled || wasActive) && refused()) return status;
  if (wasEnabled && !step("enable")) return status;
  if (wasActive && !step("start")) return status;
  std::remove(record.c_str());
  return Status::ok;
}

}  // namespace velquor_helper
