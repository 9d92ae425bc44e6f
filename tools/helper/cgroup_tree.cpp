#include "tools/helper/cgroup_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tools/helper/process_priority.h"

namespace velquor_helper {

namespace {

constexpr char kRuleRoot[] = "/sys/fs/cgroup";
// Where each moved process came from, on the top folder itself: only root reads or writes the
// trusted names, and the record goes with the folder. A helper that takes up the folders of one
// that was killed sends their members back there.
constexpr char kOriginsAttribute[] = "trusted.velquor.origins";

// Mount info escapes space, tab, newline and backslash as three octal digits.
std::string unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size()) {
      const std::string_view digits = text.substr(i + 1, 3);
      if (digits.size() == 3 &&
          std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        out.push_back(
            static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0')));
        i += 3;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::vector<std::string_view> split_spaces(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && line[at] == ' ') ++at;
    if (at >= line.size()) break;
    const std::size_t end = std::min(line.find(' ', at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

int depth_of(const std::string& tree_path) {
  int depth = 0;
  std::size_t at = 0;
  while ((at = tree_path.find('/', at)) != std::string::npos) {
    ++at;
    if (at < tree_path.size() && tree_path[at] != '/') ++depth;
  }
  return depth;
}

bool rule_safe(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '_' || c == '-' || c == '.';
  });
}

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<pid_t> members(const std::string& folder) {
  std::vector<pid_t> pids;
  std::istringstream in(read_file(folder + "/cgroup.procs"));
  long pid = 0;
  while (in >> pid) {
    if (pid > 0) pids.push_back(static_cast<pid_t>(pid));
  }
  return pids;
}

// The served user's program reads who is in the folders (the owners of the flows it is shown):
// they must be readable whatever the helper's umask, which keeps its own files private.
bool make_readable_folder(const std::string& path, std::string& error) {
  if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
    error = "cannot make " + path + ": " + std::strerror(errno);
    return false;
  }
  if (::chmod(path.c_str(), 0755) != 0) {
    error = "cannot open " + path + " to its user: " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::optional<Cgroup2Mount> find_cgroup2_mount(std::string_view mountinfo) {
  std::size_t at = 0;
  while (at < mountinfo.size()) {
    std::size_t end = mountinfo.find('\n', at);
    if (end == std::string_view::npos) end = mountinfo.size();
    const std::vector<std::string_view> fields = split_spaces(mountinfo.substr(at, end - at));
    at = end + 1;
    const auto dash = std::find(fields.begin(), fields.end(), std::string_view("-"));
    if (dash == fields.end() || dash + 1 == fields.end() || fields.size() < 6) continue;
    if (*(dash + 1) != "cgroup2") continue;
    Cgroup2Mount mount;
    mount.root = unescape(fields[3]);
    mount.mount_point = unescape(fields[4]);
    if (mount.mount_point.empty() || mount.mount_point.front() != '/') continue;
    return mount;
  }
  return std::nullopt;
}

std::optional<std::string> unified_cgroup_of(std::string_view proc_cgroup) {
  std::size_t at = 0;
  while (at < proc_cgroup.size()) {
    std::size_t end = proc_cgroup.find('\n', at);
    if (end == std::string_view::npos) end = proc_cgroup.size();
    const std::string_view line = proc_cgroup.substr(at, end - at);
    at = end + 1;
    if (line.substr(0, 3) == "0::" && line.size() > 3 && line[3] == '/') {
      return std::string(line.substr(3));
    }
  }
  return std::nullopt;
}

std::unique_ptr<CgroupTree> CgroupTree::create(const Cgroup2Mount& mount, const std::string& name,
                                               uid_t uid, std::string& error) {
  const std::string root(kRuleRoot);
  if (mount.mount_point != root && mount.mount_point.rfind(root + "/", 0) != 0) {
    error = "the cgroup v2 tree is mounted at " + mount.mount_point + ", outside " + root;
    return nullptr;
  }
  std::unique_ptr<CgroupTree> tree(new CgroupTree(mount, name, uid));
  if (!rule_safe(tree->rule_path(0))) {
    error = "the cgroup v2 mount point has characters the rule language cannot hold";
    return nullptr;
  }
  const std::string top = tree->folder(0);
  struct stat info {};
  if (::lstat(top.c_str(), &info) == 0) {
    // Left by a helper that could not clean up (killed): taken up as it is, so that the sockets
    // made in its folders, whose group the kernel fixed at their birth, are steered again.
    if (!S_ISDIR(info.st_mode)) {
      error = top + " is in the way";
      return nullptr;
    }
    if (DIR* dir = ::opendir(top.c_str())) {
      while (dirent* entry = ::readdir(dir)) {
        if (entry->d_type != DT_DIR || entry->d_name[0] != 'g') continue;
        char* end = nullptr;
        const unsigned long group = std::strtoul(entry->d_name + 1, &end, 10);
        if (end && *end == '\0' && group > 0 && group < kMaxGroups &&
            std::to_string(group) == entry->d_name + 1 &&
            make_readable_folder(top + "/" + entry->d_name, error)) {
          tree->groups_.insert(static_cast<std::uint8_t>(group));
        }
      }
      ::closedir(dir);
    }
    tree->take_up_origins();
  }
  if (!make_readable_folder(top, error)) return nullptr;
  tree->groups_.insert(0);
  return tree;
}

void CgroupTree::take_up_origins() {
  const std::string top = folder(0);
  std::string text(64 * 1024, '\0');
  const ssize_t n = ::getxattr(top.c_str(), kOriginsAttribute, text.data(), text.size());
  if (n <= 0) return;
  text.resize(static_cast<std::size_t>(n));
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    long pid = 0;
    unsigned long long start = 0;
    std::string path;
    if (!(fields >> pid >> start) || pid <= 1) continue;
    std::getline(fields >> std::ws, path);
    if (path.empty() || path.front() != '/') continue;
    // Only the same process: an id the kernel gave again names another one. Its release looks
    // again, as the record's process may end before then.
    int error = 0;
    const auto process = ProcessHandle::open(static_cast<pid_t>(pid), error);
    if (start == 0 || !process || process->start_time() != start) continue;
    origins_[static_cast<pid_t>(pid)] = Origin{path, start};
  }
  save_origins();
}

void CgroupTree::save_origins() const {
  std::string text;
  for (const auto& [pid, origin] : origins_) {
    if (origin.path.find('\n') != std::string::npos) continue;
    text += std::to_string(pid) + " " + std::to_string(origin.start) + " " + origin.path + "\n";
  }
  const std::string top = folder(0);
  if (text.empty()) {
    ::removexattr(top.c_str(), kOriginsAttribute);
  } else {
    ::setxattr(top.c_str(), kOriginsAttribute, text.data(), text.size(), 0);
  }
}

CgroupTree::~CgroupTree() { release_all(); }

std::string CgroupTree::folder(std::uint8_t group) const {
  std::string path = mount_.mount_point + "/" + name_;
  if (group != 0) path += "/g" + std::to_string(group);
  return path;
}

std::string CgroupTree::system_path(const std::string& tree_path) const {
  // A tree path is relative to the tree's top, which the mount may show below its root.
  std::string relative = tree_path;
  if (mount_.root != "/" && relative.rfind(mount_.root, 0) == 0) {
    relative = relative.substr(mount_.root.size());
  }
  if (relative.empty() || relative.front() != '/') relative.insert(0, "/");
  return mount_.mount_point + (relative == "/" ? "" : relative);
}

std::string CgroupTree::rule_path(std::uint8_t group) const {
  std::string below = folder(group).substr(std::strlen(kRuleRoot));
  if (!below.empty() && below.front() == '/') below.erase(0, 1);
  return below;
}

int CgroupTree::rule_level(std::uint8_t group) const {
  const int top = (mount_.root == "/" ? 0 : depth_of(mount_.root)) + 1;
  return group == 0 ? top : top + 1;
}

bool CgroupTree::ensure_groups(std::uint8_t count, std::string& error) {
  for (std::uint8_t group = 1; group < count && group < kMaxGroups; ++group) {
    if (groups_.count(group)) continue;
    const std::string path = folder(group);
    if (!make_readable_folder(path, error)) return false;
    groups_.insert(group);
  }
  return true;
}

bool CgroupTree::write_member(const std::string& folder, const ProcessHandle& process,
                              int& detail) const {
  const std::string path = folder + "/cgroup.procs";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    detail = errno;
    return false;
  }
  // The list takes a number, which is the process's own only while it runs: looked at once the
  // list is open, right before the write, and after it (a process that ended before the write
  // may have given its number to anyone's).
  if (!process.runs()) {
    ::close(fd);
    detail = ESRCH;
    return false;
  }
  const std::string text = std::to_string(process.pid());
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  detail = written ? 0 : errno;
  ::close(fd);
  if (written && !process.runs()) {
    detail = ESRCH;
    return false;
  }
  return written;
}

bool CgroupTree::users_say(const std::string& folder) const {
  std::string path = folder;
  for (;;) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && info.st_uid == uid_) return true;
    if (::stat((path + "/cgroup.procs").c_str(), &info) == 0 &&
        (info.st_uid == uid_ || (info.st_mode & S_IWOTH) != 0)) {
      return true;
    }
    const std::size_t slash = path.rfind('/');
    if (path.size() <= mount_.mount_point.size() || slash == std::string::npos ||
        slash < mount_.mount_point.size()) {
      return false;
    }
    path.resize(slash);
  }
}

bool CgroupTree::send_back(const ProcessHandle& process, const std::string& origin,
                           int& detail) const {
  const std::string from = system_path(origin);
  std::vector<std::string> places;
  struct stat info {};
  if (process.of(uid_)) {
    if (::stat(from.c_str(), &info) == 0) places.push_back(from);
  } else {
    // A setuid program, or one whose identity changed since: as near where it came from as the
    // user cannot freeze, limit or kill it. A group with controllers of its own takes no
    // process (the kernel answers EBUSY): the next one up is tried.
    std::string path = from;
    while (path.size() > mount_.mount_point.size()) {
      if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && !users_say(path)) {
        places.push_back(path);
      }
      const std::size_t slash = path.rfind('/');
      if (slash == std::string::npos) break;
      path.resize(slash);
    }
  }
  places.push_back(mount_.mount_point);
  for (const std::string& place : places) {
    if (write_member(place, process, detail)) return true;
    if (detail == ESRCH) return false;
  }
  return false;
}

std::optional<std::string> CgroupTree::ancestors_origin(const ProcessHandle& process) const {
  std::optional<pid_t> parent = process.parent();
  // Deep enough for any launcher's chain; a cycle cannot be, but is no reason to hang.
  for (int depth = 0; parent && *parent > 1 && depth < 64; ++depth) {
    int error = 0;
    const std::optional<ProcessHandle> ancestor = ProcessHandle::open(*parent, error);
    if (!ancestor) return std::nullopt;
    const std::optional<unsigned long long> start = ancestor->start_time();
    if (!start) return std::nullopt;
    if (const auto it = origins_.find(*parent);
        it != origins_.end() && it->second.start == *start) {
      return it->second.path;
    }
    parent = ancestor->parent();
  }
  return std::nullopt;
}

Status CgroupTree::move(const ProcessHandle& process, std::uint8_t group, pid_t caller,
                        int& detail) {
  detail = 0;
  if (group >= kMaxGroups || !groups_.count(group)) return Status::bad_arguments;
  const pid_t pid = process.pid();
  if (pid <= 1 || pid == ::getpid() || pid == caller) return Status::refused;
  if (!process.of(uid_)) return Status::refused;
  // Read through the process's own folder: its, or nothing once it has ended.
  const std::optional<unsigned long long> start = process.start_time();
  const auto current = unified_cgroup_of(process.read("cgroup"));
  if (!start || *start == 0 || !current) {
    detail = ESRCH;
    return Status::failed;
  }
  const std::string own_prefix = (mount_.root == "/" ? "" : mount_.root) + "/" + name_;
  const bool inside = *current == own_prefix || current->rfind(own_prefix + "/", 0) == 0;
  if (!write_member(folder(group), process, detail)) return Status::failed;
  // A process born inside (a child of a moved one) has no origin of its own to go back to. A
  // record of an earlier process of the number names another one.
  const auto recorded = origins_.find(pid);
  if (!inside && (recorded == origins_.end() || recorded->second.start != *start)) {
    origins_[pid] = Origin{*current, *start};
    save_origins();
  }
  return Status::ok;
}

std::optional<std::string> CgroupTree::outside_ancestors_group(const ProcessHandle& process) const {
  std::optional<pid_t> parent = process.parent();
  for (int depth = 0; parent && *parent > 1 && depth < 64; ++depth) {
    int error = 0;
    const std::optional<ProcessHandle> ancestor = ProcessHandle::open(*parent, error);
    if (!ancestor) return std::nullopt;
    if (!holds(*ancestor)) return unified_cgroup_of(ancestor->read("cgroup"));
    parent = ancestor->parent();
  }
  return std::nullopt;
}

Status CgroupTree::release_born_inside(pid_t pid, int& detail) {
  int error = 0;
  const std::optional<ProcessHandle> process = ProcessHandle::open(pid, error);
  // Only a member of the folders: anything else is none of this tree's.
  if (pid <= 1 || !process || !holds(*process)) return Status::not_ours;
  std::optional<std::string> origin = ancestors_origin(*process);
  if (!origin) origin = outside_ancestors_group(*process);
  if (!origin) return Status::not_ours;
  if (!send_back(*process, *origin, detail) && detail != ESRCH) return Status::failed;
  detail = 0;
  return Status::ok;
}

Status CgroupTree::release(pid_t pid, int& detail) {
  detail = 0;
  const auto it = origins_.find(pid);
  if (it == origins_.end()) return release_born_inside(pid, detail);
  const Origin origin = it->second;
  origins_.erase(it);
  save_origins();
  int error = 0;
  const std::optional<ProcessHandle> process = ProcessHandle::open(pid, error);
  // Gone, or its number names a later process now, whoever's it is, or it has left the folders:
  // nothing of the record's to move. A process that has gone meanwhile is not an error.
  if (!process) return Status::ok;
  const std::optional<unsigned long long> start = process->start_time();
  if (!start || *start != origin.start || !holds(*process)) return Status::ok;
  if (!send_back(*process, origin.path, detail) && detail != ESRCH) return Status::failed;
  detail = 0;
  return Status::ok;
}

bool CgroupTree::release_members(const std::string& fallback) {
  bool any = false;
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    for (pid_t pid : members(folder(*it))) {
      any = true;
      int error = 0;
      const std::optional<ProcessHandle> process = ProcessHandle::open(pid, error);
      // A number read from the list may name a later process by now, outside the folders.
      if (!process || !holds(*process)) continue;
      // Without its start nothing tells it from another: it is not moved.
      const std::optional<unsigned long long> start = process->start_time();
      if (!start) continue;
      std::optional<std::string> origin;
      if (const auto recorded = origins_.find(pid);
          recorded != origins_.end() && recorded->second.start == *start) {
        origin = recorded->second.path;
      } else {
        origin = ancestors_origin(*process);
      }
      int detail = 0;
      send_back(*process, origin.value_or(fallback), detail);
    }
  }
  return any;
}

std::vector<std::string> CgroupTree::release_all() {
  // Where a process born inside goes whose ancestors are gone: where the first recorded one came
  // from.
  const std::string fallback = origins_.empty() ? std::string("/") : origins_.begin()->second.path;
  // Rounds, as members may start new processes in the folders while they are moved out.
  for (int round = 0; round < 3 && release_members(fallback); ++round) {
  }
  // Records of processes no longer in the folders go: whatever has their numbers is not moved.
  origins_.clear();
  std::vector<std::string> left;
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    const std::string path = folder(*it);
    if (::rmdir(path.c_str()) == 0 || errno == ENOENT) continue;
    left.push_back("the control group " + path + " stays: " + std::strerror(errno));
  }
  if (!left.empty()) save_origins();
  groups_.clear();
  return left;
}

std::set<std::uint64_t> CgroupTree::ids() const {
  std::set<std::uint64_t> ids;
  for (std::uint8_t group : groups_) {
    struct stat info {};
    if (::stat(folder(group).c_str(), &info) == 0) ids.insert(info.st_ino);
  }
  return ids;
}

bool CgroupTree::holds(const ProcessHandle& process) const {
  const auto current = unified_cgroup_of(process.read("cgroup"));
  if (!current) return false;
  struct stat info {};
  return ::stat(system_path(*current).c_str(), &info) == 0 && ids().count(info.st_ino) != 0;
}

}  // namespace velquor_helper
