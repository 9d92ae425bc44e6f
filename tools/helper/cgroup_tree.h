#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// Where the unified (v2) control-group tree is mounted, from the text of /proc/self/mountinfo:
// the mount point and the tree's own path at that point ("/" unless a control-group namespace
// hides the top). Nothing when no v2 tree is mounted.
struct Cgroup2Mount {
  std::string mount_point;
  std::string root;
};
std::optional<Cgroup2Mount> find_cgroup2_mount(std::string_view mountinfo);

// The v2 control group of one process from the text of /proc/<pid>/cgroup ("0::/path").
std::optional<std::string> unified_cgroup_of(std::string_view proc_cgroup);

// The helper's own control groups: one folder under the top of the v2 tree whose members' sockets
// the nftables table steers, and one sub-folder per process group of the rules. Processes are
// moved in on request and moved back where they came from on release, at the end of the session
// and when this object goes.
class CgroupTree {
 public:
  // `name` is the folder's name (the helper derives it from the user and the network namespace).
  // The folders of that name left by an earlier helper that was killed are taken up with their
  // members, who go back where that helper's record says they came from. Null with
  // `error` when the tree cannot be used (no v2 tree, not where the rule language can name it,
  // folders that cannot be made).
  static std::unique_ptr<CgroupTree> create(const Cgroup2Mount& mount, const std::string& name,
                                            std::string& error);
  ~CgroupTree();
  CgroupTree(const CgroupTree&) = delete;
  CgroupTree& operator=(const CgroupTree&) = delete;

  // How the rule language names a group (0 is the top folder): a path below /sys/fs/cgroup and
  // the group's depth in the tree.
  std::string rule_path(std::uint8_t group) const;
  // The folder of a group in the file system.
  std::string folder(std::uint8_t group) const;
  int rule_level(std::uint8_t group) const;
  // Makes the folders of groups 1..count-1 that do not exist yet.
  bool ensure_groups(std::uint8_t count, std::string& error);

  // Moves a process of `uid` into a group. Refused for processes of other users, kernel threads,
  // the helper itself and `caller` (the program: its own flows must never be steered).
  Status move(pid_t pid, std::uint8_t group, uid_t uid, pid_t caller, int& detail);
  // Moves a process that move() moved back where it came from.
  Status release(pid_t pid, int& detail);
  // Every process in the folders goes back (those born inside to where their first ancestor
  // came from); the folders are removed. What could not be removed, one line each.
  std::vector<std::string> release_all();

  // The kernel's ids of the folders (their inode numbers), which socket diagnostics report.
  std::set<std::uint64_t> ids() const;
  // Whether `pid` is a member of one of the folders (moved in, or born inside).
  bool holds(pid_t pid) const;
  std::size_t moved() const { return origins_.size(); }

 private:
  CgroupTree(Cgroup2Mount mount, std::string name)
      : mount_(std::move(mount)), name_(std::move(name)) {}
  std::string system_path(const std::string& tree_path) const;
  bool write_member(const std::string& folder, pid_t pid, int& detail) const;
  // Empty when the folder is gone; otherwise why not.
  static std::string empty_and_remove(const std::string& folder, const std::string& to);
  // The record of the origins on the top folder: read (of an earlier helper's folder), written.
  void take_up_origins();
  void save_origins() const;

  struct Origin {
    std::string path;
    // When the process started: the record names that process and no later one of its id.
    unsigned long long start = 0;
  };
  Cgroup2Mount mount_;
  std::string name_;
  std::set<std::uint8_t> groups_;
  // Moved processes and the tree path each came from.
  std::map<pid_t, Origin> origins_;
};

}  // namespace velquor_helper
