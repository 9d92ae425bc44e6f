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

#include "tools/helper/process_owner.h"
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
  // `uid` is the served user's: what is not entirely theirs never goes where they have a say.
  static std::unique_ptr<CgroupTree> create(const Cgroup2Mount& mount, const std::string& name,
                                            uid_t uid, std::string& error);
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

  // Moves a process of the served user into a group. Refused for processes of other users,
  // kernel threads, the helper itself and `caller` (the program: its own flows must never be
  // steered); failed for one whose start cannot be read, which no record could tell from a later
  // process of its number.
  Status move(const ProcessHandle& process, std::uint8_t group, pid_t caller, int& detail);
  // Moves a process that move() moved back where it came from, if it is still in the folders and
  // is still the process of the record (its start time): a later process of the number, which
  // the kernel may have given to anyone, is left where it is. The record goes either way. One born
  // inside (a moved game's child), which has no record, goes where its nearest recorded ancestor
  // came from, else to the group of its nearest ancestor outside the folders (its game, let go
  // before it); not_ours where it has neither.
  Status release(pid_t pid, int& detail);
  // Every process in the folders goes back: a recorded one where it came from, one born inside
  // where the nearest recorded ancestor came from. One that is no longer entirely the user's (a
  // setuid program) goes nowhere the user has a say over (a group delegated to them): to the
  // nearest group above where it came from that is not theirs, or the top of the tree. A process
  // whose start cannot be read stays. The folders are removed; what could not be, one line each.
  std::vector<std::string> release_all();

  // The kernel's ids of the folders (their inode numbers), which socket diagnostics report.
  std::set<std::uint64_t> ids() const;
  // Whether the process is a member of one of the folders (moved in, or born inside).
  bool holds(const ProcessHandle& process) const;
  std::size_t moved() const { return origins_.size(); }

 private:
  CgroupTree(Cgroup2Mount mount, std::string name, uid_t uid)
      : mount_(std::move(mount)), name_(std::move(name)), uid_(uid) {}
  std::string system_path(const std::string& tree_path) const;
  // Writes the process's number into a folder's member list, only while the number is its own:
  // false with ESRCH in `detail` once it has ended.
  bool write_member(const std::string& folder, const ProcessHandle& process, int& detail) const;
  // Whether the served user has a say over a folder (it, or a folder above it, or its member
  // list is theirs, or anyone may write the list): theirs to freeze, limit or kill.
  bool users_say(const std::string& folder) const;
  // Puts a process of the folders back: to `origin` (a tree path) if it is the user's, else as
  // near it as the user has no say; the top of the tree where none of those takes it.
  bool send_back(const ProcessHandle& process, const std::string& origin, int& detail) const;
  // Where a process born inside came from: that of its nearest recorded ancestor.
  std::optional<std::string> ancestors_origin(const ProcessHandle& process) const;
  // The tree path of the group of the process's nearest ancestor outside the folders.
  std::optional<std::string> outside_ancestors_group(const ProcessHandle& process) const;
  Status release_born_inside(pid_t pid, int& detail);
  // One round over the folders' members; whether there were any.
  bool release_members(const std::string& fallback);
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
  uid_t uid_;
  std::set<std::uint8_t> groups_;
  // Moved processes and the tree path each came from.
  std::map<pid_t, Origin> origins_;
};

}  // namespace velquor_helper
