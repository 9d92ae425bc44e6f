// velquor-helper: the small privileged half of the program on Linux. It serves one user's program
// over a Unix socket in that user's runtime folder and does, on request, only what needs root:
// its own nftables tables, a policy route, its own control groups, transparent sockets, the
// traffic shaper's queueing classes, the memory cleanups, and the user's choices of the network
// adapters' Energy-Efficient Ethernet and of the amdgpu driver's graphics card controls. Started
// through polkit (pkexec) for one run of the program, or as a system service for one user (--uid).
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/helper/exec_watcher.h"
#include "tools/helper/helper_server.h"

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: velquor-helper --uid UID [--once] [--runtime-dir DIR] [--proc-root DIR] "
               "[--sys-root DIR] [--systemctl PATH] [--state-dir DIR] [--marks-dir DIR] "
               "[--netns PATH] [--end-with-parent PID]\n"
               "       (through pkexec the user is the one pkexec names; only --runtime-dir, a "
               "folder of that user's own)\n");
}

bool parse_id(const char* text, unsigned long& value) {
  if (!text || !*text) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoul(text, &end, 10);
  return errno == 0 && *end == '\0' && value < 0xffffffffu;
}

std::string read_all(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velquor_helper;
  if (::geteuid() != 0) {
    std::fprintf(stderr, "velquor-helper: must run as root (through pkexec or a service)\n");
    return 1;
  }
  // Nothing the invoker left open travels into the session.
  ::syscall(SYS_close_range, 3u, ~0u, 0u);
  ::umask(077);
  ::signal(SIGPIPE, SIG_IGN);
  ::prctl(PR_SET_DUMPABLE, 0);

  ServerOptions options;
  std::string netns_path;
  unsigned long parent = 0;
  const char* pkexec_uid = std::getenv("PKEXEC_UID");
  unsigned long uid = 0;
  bool have_uid = false;
  if (pkexec_uid) {
    // Started by polkit for the user it authorised: that user, and at most the runtime folder the
    // user's program uses (pkexec clears the environment, so the helper cannot see it), which
    // must then be that user's own folder.
    const bool folder_given = argc == 3 && std::strcmp(argv[1], "--runtime-dir") == 0;
    if ((argc > 1 && !folder_given) || !parse_id(pkexec_uid, uid)) {
      usage();
      return 2;
    }
    if (folder_given) {
      options.runtime_folder = argv[2];
      options.runtime_folder_from_caller = true;
    }
    have_uid = true;
    options.once = true;
  } else {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "--uid" && i + 1 < argc && parse_id(argv[i + 1], uid)) {
        have_uid = true;
        ++i;
      } else if (arg == "--once") {
        options.once = true;
      } else if (arg == "--runtime-dir" && i + 1 < argc) {
        options.runtime_folder = argv[++i];
      } else if (arg == "--end-with-parent" && i + 1 < argc && parse_id(argv[i + 1], parent) &&
                 parent > 1) {
        ++i;
      } else if (arg == "--netns" && i + 1 < argc) {
        netns_path = argv[++i];
      } else if (arg == "--proc-root" && i + 1 < argc) {
        options.setup.proc_root = argv[++i];
      } else if (arg == "--sys-root" && i + 1 < argc) {
        options.setup.sys_root = argv[++i];
      } else if (arg == "--systemctl" && i + 1 < argc) {
        options.setup.prefetch.systemctl = argv[++i];
      } else if (arg == "--state-dir" && i + 1 < argc) {
        options.setup.prefetch.state_dir = argv[++i];
      } else if (arg == "--marks-dir" && i + 1 < argc) {
        options.setup.marks_folder = argv[++i];
      } else if (arg == "--version") {
        std::printf("velquor-helper protocol %u\n", kProtocolVersion);
        return 0;
      } else {
        usage();
        return 2;
      }
    }
  }
  if (!have_uid) {
    usage();
    return 2;
  }
  if (parent != 0) {
    // Held by the process that started it (make run's holder): whatever ends that one, a KILL
    // that leaves it no word included, stops this helper as a TERM does, with everything it set
    // up undone. A parent that ended before this was asked shows as another parent.
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 ||
        static_cast<unsigned long>(::getppid()) != parent) {
      std::fprintf(stderr, "velquor-helper: process %lu, which it was to end with, has ended\n",
                   parent);
      return 1;
    }
  }
  if (!netns_path.empty()) {
    // Serving a program of another network namespace: what only the initial one has is taken
    // before the helper goes there.
    std::string no_events;
    options.setup.exec_events = open_exec_events(no_events);
    const int target = ::open(netns_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (target < 0 || ::setns(target, CLONE_NEWNET) != 0) {
      std::fprintf(stderr, "velquor-helper: cannot enter %s\n", netns_path.c_str());
      return 1;
    }
    ::close(target);
  }
  options.uid = static_cast<uid_t>(uid);
  if (const passwd* user = ::getpwuid(options.uid)) {
    options.gid = user->pw_gid;
  } else {
    options.gid = static_cast<gid_t>(uid);
  }
  if (options.runtime_folder.empty()) options.runtime_folder = "/run/user/" + std::to_string(uid);
  options.setup.uid = options.uid;
  options.setup.mountinfo = read_all("/proc/self/mountinfo");
  struct stat netns {};
  if (::stat("/proc/self/ns/net", &netns) == 0) options.setup.netns = netns.st_ino;

  std::string error;
  auto server = HelperServer::open(std::move(options), error);
  if (!server) {
    std::fprintf(stderr, "velquor-helper: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "velquor-helper: serving uid %lu at %s\n", uid,
               server->socket_path().c_str());
  return server->run();
}
