// The first process of a fresh pid namespace (with a mount namespace of its own, whose /proc
// shows that namespace), in which a test runs the helper and the processes it names: the test
// says which number each new process takes (the namespace's ns_last_pid), so that a number
// the helper once saw can be given to another user's process for certain. It answers one line of
// its standard output for each line of its standard input:
//   helper UID DIR              the helper serving UID with the runtime folder DIR: its number
//   spawn UID NUMBER FOLDER     a process of UID (0: root) that waits, with that number (0: any)
//                               in that control group folder (-: this one's): its number
//   fork NUMBER CHILD PROGRAM   process NUMBER (one spawned) starts a child numbered CHILD that
//                               runs PROGRAM with one argument, 100000 (-: waits): CHILD
//   exec NUMBER PROGRAM         process NUMBER runs PROGRAM itself: NUMBER
//   kill NUMBER                 ended with SIGKILL and gone: ok
//   stop NUMBER                 ended with SIGTERM: its exit code
//   cgroup NUMBER               its control group as /proc names it, or none
// A request that cannot be done is answered "error" and why. The namespace ends with this
// process: when its input closes or its parent ends.
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string helper_program;
// Where each process spawned takes its orders, by its number.
std::map<pid_t, int> orders;

std::string why(const char* what) {
  return std::string("error ") + what + ": " + std::strerror(errno);
}

bool write_text(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

std::string exe_of(pid_t pid) {
  char target[4096];
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  const ssize_t n = ::readlink(link.c_str(), target, sizeof(target) - 1);
  if (n <= 0) return {};
  return std::string(target, static_cast<std::size_t>(n));
}

std::string parent_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  const auto close = line.rfind(')');
  if (close == std::string::npos) return {};
  std::istringstream fields(line.substr(close + 1));
  std::string state, ppid;
  fields >> state >> ppid;
  return ppid;
}

// Reaps whatever has ended among this process's children (those of ended parents come here).
void reap() {
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

template <typename Done>
bool wait_for(Done done) {
  for (int i = 0; i < 2500; ++i) {
    reap();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

bool next_number(pid_t number) {
  return number <= 0 || write_text("/proc/sys/kernel/ns_last_pid", std::to_string(number - 1));
}

// A spawned process: reads orders on `input` until it is ended.
[[noreturn]] void serve_orders(int input) {
  ::signal(SIGCHLD, SIG_IGN);
  std::string line;
  char c = 0;
  for (;;) {
    const ssize_t n = ::read(input, &c, 1);
    if (n <= 0) {
      for (;;) ::pause();
    }
    if (c != '\n') {
      line.push_back(c);
      continue;
    }
    std::istringstream order(line);
    line.clear();
    std::string what, program;
    order >> what >> program;
    if (what == "fork") {
      if (::fork() == 0) {
        ::close(input);
        if (program != "-") {
          ::execl(program.c_str(), program.c_str(), "100000", static_cast<char*>(nullptr));
          ::_exit(127);
        }
        for (;;) ::pause();
      }
    } else if (what == "exec") {
      ::execl(program.c_str(), program.c_str(), "100000", static_cast<char*>(nullptr));
    }
  }
}

std::string spawn(unsigned uid, pid_t number, const std::string& folder) {
  int ready[2];
  int commands[2];
  if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(commands, O_CLOEXEC) != 0) return why("pipe");
  if (!next_number(number)) return why("ns_last_pid");
  const pid_t pid = ::fork();
  if (pid < 0) return why("fork");
  if (pid == 0) {
    ::close(ready[0]);
    ::close(commands[1]);
    if (folder != "-" && !write_text(folder + "/cgroup.procs", "0")) ::_exit(1);
    if (uid != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)) {
      ::_exit(2);
    }
    ::write(ready[1], "x", 1);
    ::close(ready[1]);
    serve_orders(commands[0]);
  }
  ::close(ready[1]);
  ::close(commands[0]);
  char byte = 0;
  const bool started = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  if (!started) {
    ::close(commands[1]);
    ::waitpid(pid, nullptr, 0);
    return "error the process did not start";
  }
  orders[pid] = commands[1];
  return std::to_string(pid);
}

std::string order(pid_t pid, const std::string& text) {
  const auto found = orders.find(pid);
  if (found == orders.end()) return "error no such process of ours";
  const std::string line = text + "\n";
  if (::write(found->second, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    return why("order");
  }
  return {};
}

std::string answer(const std::string& request) {
  std::istringstream in(request);
  std::string what;
  in >> what;
  if (what == "helper") {
    std::string uid, folder;
    in >> uid >> folder;
    const pid_t pid = ::fork();
    if (pid < 0) return why("fork");
    if (pid == 0) {
      // The helper's standard output is not this process's answers.
      ::dup2(2, 1);
      ::execl(helper_program.c_str(), helper_program.c_str(), "--uid", uid.c_str(), "--runtime-dir",
              folder.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return std::to_string(pid);
  }
  if (what == "spawn") {
    unsigned uid = 0;
    pid_t number = 0;
    std::string folder;
    in >> uid >> number >> folder;
    return spawn(uid, number, folder);
  }
  pid_t pid = 0;
  in >> pid;
  if (pid <= 1) return "error no number";
  if (what == "fork") {
    pid_t child = 0;
    std::string program;
    in >> child >> program;
    if (!next_number(child)) return why("ns_last_pid");
    if (std::string failed = order(pid, "fork " + program); !failed.empty()) return failed;
    const bool born = wait_for([&] {
      return parent_of(child) == std::to_string(pid) &&
             (program == "-" || exe_of(child) == program);
    });
    return born ? std::to_string(child) : "error no child " + std::to_string(child);
  }
  if (what == "exec") {
    std::string program;
    in >> program;
    if (std::string failed = order(pid, "exec " + program); !failed.empty()) return failed;
    return wait_for([&] { return exe_of(pid) == program; }) ? std::to_string(pid) : "error no exec";
  }
  if (what == "kill") {
    if (::kill(pid, SIGKILL) != 0 && errno != ESRCH) return why("kill");
    if (const auto found = orders.find(pid); found != orders.end()) {
      ::close(found->second);
      orders.erase(found);
    }
    // Gone, and reaped: the number is free for the next process.
    return wait_for([&] { return ::kill(pid, 0) != 0 && errno == ESRCH; }) ? "ok"
                                                                           : "error still there";
  }
  if (what == "stop") {
    if (::kill(pid, SIGTERM) != 0) return why("kill");
    int status = 0;
    for (int i = 0; i < 5000; ++i) {
      const pid_t ended = ::waitpid(pid, &status, WNOHANG);
      if (ended == pid) return std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return "error did not end";
  }
  if (what == "cgroup") {
    std::ifstream cgroup("/proc/" + std::to_string(pid) + "/cgroup");
    std::string line;
    while (std::getline(cgroup, line)) {
      if (line.rfind("0::", 0) == 0) return line.substr(3);
    }
    return "none";
  }
  return "error unknown request";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pid_space HELPER\n");
    return 2;
  }
  helper_program = argv[1];
  if (::unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) {
    std::printf("%s\n", why("unshare").c_str());
    std::fflush(stdout);
    return 3;
  }
  const pid_t first = ::fork();
  if (first < 0) return 4;
  if (first > 0) {
    int status = 0;
    ::waitpid(first, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  }
  // Every process of the namespace ends with this one, and this one with its parent outside
  // (which waits for it, and ends with the test).
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) ::_exit(5);
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0) {
    std::printf("%s\n", why("mount").c_str());
    std::fflush(stdout);
    return 6;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  std::string request;
  while (std::getline(std::cin, request)) {
    reap();
    std::printf("%s\n", answer(request).c_str());
    std::fflush(stdout);
  }
  return 0;
}
