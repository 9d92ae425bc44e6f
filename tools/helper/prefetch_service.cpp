#include "tools/helper/prefetch_service.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace velquor_helper {

namespace {

struct ToolRun {
  int exit_code = -1;
  std::string output;
  // An error number where the tool did not run at all.
  int error = 0;
};

// Runs the tool with `verb` on the prefetch unit, in a plain environment of its own (the C
// locale, the system's folders), its first line of output read.
ToolRun run_systemctl(const std::string& systemctl, const char* verb) {
  ToolRun run;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) {
    run.error = errno;
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string tool = systemctl;
  std::string command = verb;
  std::string unit = kPrefetchUnit;
  char* argv[] = {tool.data(), command.data(), unit.data(), nullptr};
  char path[] = "PATH=/usr/sbin:/usr/bin:/sbin:/bin";
  char locale[] = "LC_ALL=C";
  char* envp[] = {path, locale, nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, envp);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    run.error = spawned;
    return run;
  }
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof(buffer))) > 0 || (n < 0 && errno == EINTR);) {
    if (n > 0 && run.output.size() < 4096) run.output.append(buffer, static_cast<size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = run.output.substr(0, run.output.find('\n'));
  return run;
}

std::string record_file(const PrefetchPlaces& places) {
  return places.state_dir + "/prefetch-service-before";
}

}  // namespace

Status switch_prefetch_service(const PrefetchPlaces& places, PrefetchAction action, int& detail,
                               std::string& error) {
  const ToolRun enabled = run_systemctl(places.systemctl, "is-enabled");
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
  const auto step = [&](const char* verb) {
    const ToolRun run = run_systemctl(places.systemctl, verb);
    if (run.error == 0 && run.exit_code == 0) return true;
    detail = run.error != 0 ? run.error : EIO;
    error = std::string("systemctl ") + verb + " " + kPrefetchUnit + " failed (exit " +
            std::to_string(run.exit_code) + ")";
    return false;
  };
  if (action == PrefetchAction::stop) {
    const bool wasEnabled = enabled.output == "enabled";
    const bool wasActive = run_systemctl(places.systemctl, "is-active").output == "active";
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
    if (wasEnabled && !step("disable")) return Status::failed;
    if (wasActive && !step("stop")) return Status::failed;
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
  if (wasEnabled && !step("enable")) return Status::failed;
  if (wasActive && !step("start")) return Status::failed;
  std::remove(record.c_str());
  return Status::ok;
}

}  // namespace velquor_helper
