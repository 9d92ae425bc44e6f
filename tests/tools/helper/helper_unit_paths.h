#pragma once

// The paths velquor-helper opens, writes and makes when it serves one user, and the ones it has no
// business with, for judging the sandbox of its system unit. Taken from the helper's own defaults
// where it has them (the session's places); the rest are the names its sources build. A path the
// helper starts to use goes here with the option of the unit that lets it through.

#include <string>
#include <vector>

#include "tools/helper/helper_session.h"

namespace helper_unit_paths {

enum class Need { read, write };

struct Use {
  std::string path;
  Need need;
  const char* what;
};

// Everything the helper serving `uid` uses: the unit must let each through as needed.
inline std::vector<Use> helper_uses(const std::string& uid) {
  const velquor_helper::SessionSetup setup;
  const std::string runtime = "/run/user/" + uid;  // the folder the helper takes by default
  const std::string own = runtime + "/velquor";    // the folder it makes there, for the program
  const std::string cgroups = "/sys/fs/cgroup";    // the only v2 tree the rule language names
  const std::string card = setup.sys_root + "/class/drm/card0/device";
  return {
      {runtime, Need::write, "the served user's runtime folder, where the helper makes its own"},
      {own + "/helper.lock", Need::write, "the lock that keeps a second helper of the user out"},
      {own + "/helper.socket.new", Need::write, "the socket, bound under a name of its own"},
      {own + "/helper.socket", Need::write, "the socket's name, given to it once it listens"},
      {setup.marks_folder + "/4026531840/0", Need::write,
       "the slot of marks of a uid that has none by its value, locked"},
      {setup.prefetch.state_dir + "/prefetch-service-before", Need::write,
       "root's record of the system service stopped for a game"},
      {setup.proc_root + "/sys/vm/drop_caches", Need::write, "the page cache's emptying"},
      {setup.proc_root + "/sys/vm/compact_memory", Need::write, "the memory's compaction"},
      {cgroups + "/velquor-" + uid + "-4026531840/g1/cgroup.procs", Need::write,
       "the games' control groups, made and filled by the helper"},
      {cgroups + "/user.slice/user-" + uid + ".slice/cgroup.procs", Need::write,
       "the origin group a game is moved back to"},
      {card + "/power_dpm_force_performance_level", Need::write, "a card's performance level"},
      {card + "/pp_od_clk_voltage", Need::write, "a card's clocks"},
      {card + "/hwmon/hwmon0/power1_cap", Need::write, "a card's power cap"},
      {setup.proc_root + "/self/mountinfo", Need::read, "where the v2 control groups are"},
      {setup.proc_root + "/1/ns/net", Need::read, "the first network namespace's process events"},
      {setup.proc_root + "/4242/status", Need::read,
       "a process's owner, read by its pidfd's folder"},
      {setup.prefetch.systemctl, Need::read, "the tool that stops and starts a system service"},
      // A socket is reached where its folder is read-only: connecting writes nothing.
      {"/run/systemd/private", Need::read, "the service manager, which the tool asks"},
      {"/etc/passwd", Need::read, "the served user's group"},
      {"/etc/protocols", Need::read, "the names in the rule language's commands"},
      {"/dev/null", Need::read, "the tool's input"},
  };
}

// What is none of the helper's business: the unit keeps each out (hidden) or unchanged (read-only).
struct Kept {
  std::string path;
  bool hidden;  // else only read-only
  const char* what;
};

inline std::vector<Kept> kept_out(const std::string& uid, const std::string& other_uid) {
  return {
      {"/home/someone/.ssh/id_ed25519", true, "a home folder"},
      {"/root/.bash_history", true, "root's home"},
      {"/run/user/" + other_uid + "/bus", true, "another user's runtime folder"},
      {"/run/user/" + uid + "0/bus", true, "a runtime folder whose uid begins with the user's"},
      {"/etc/systemd/system/velquor-helper@.service", false, "the system's configuration"},
      {"/usr/libexec/velquor/velquor-helper", false, "the installed programs"},
      {"/var/lib/dpkg/status", false, "another program's state"},
      {"/run/systemd/notify", false, "another program's runtime files"},
      {"/boot/vmlinuz", false, "the kernel's image"},
  };
}

}  // namespace helper_unit_paths
