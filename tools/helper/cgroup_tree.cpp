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

#include "tools/helper/process_owner.h"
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
                                               std::string& error) {
  const std::string root(kRuleRoot);
  if (mount.mount_point != root && mount.mount_point.rfind(root + "/", 0) != 0) {
    error = "the cgroup v2 tree is mounted at " + mount.mount_point + ", outside " + root;
    return nullptr;
  }
  std::unique_ptr<CgroupTree> tree(new CgroupTree(mount, name));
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
    // Only the same process: an id the kernel gave again names another one.
    if (process_start_time(static_cast<pid_t>(pid)) != start) continue;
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

bool CgroupTree::write_member(const std::string& folder, pid_t pid, int& detail) const {
  const std::string path = folder + "/cgroup.procs";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    detail = errno;
    return false;
  }
  const std::string text = std::to_string(pid);
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  detail = written ? 0 : errno;
  ::close(fd);
  return written;
}

Status CgroupTree::move(pid_t pid, std::uint8_t group, uid_t uid, pid_t caller, int& detail) {
  detail = 0;
  if (group >= kMaxGroups || !groups_.count(group)) return Status::bad_arguments;
  if (pid <= 1 || pid == ::getpid() || pid == caller) return Status::refused;
  if (!process_of(pid, uid)) return Status::refused;
  const auto current = unified_cgroup_of(read_file("/proc/" + std::to_string(pid) + "/cgroup"));
  if (!current) return Status::failed;
  const std::string own_prefix = (mount_.root == "/" ? "" : mount_.root) + "/" + name_;
  const bool inside = *current == own_prefix || current->rfind(own_prefix + "/", 0) == 0;
  if (!write_member(folder(group), pid, detail)) return Status::failed;
  // A process born inside (a child of a moved one) has no origin of its own to go back to.
  if (!inside && !origins_.count(pid)) {
    origins_[pid] = Origin{*current, process_start_time(pid).value_or(0)};
    save_origins();
  }
  return Status::ok;
}

Status CgroupTree::release(pid_t pid, int& detail) {
  detail = 0;
  const auto it = origins_.find(pid);
  if (it == origins_.end()) return Status::not_ours;
  const std::string origin = system_path(it->second.path);
  origins_.erase(it);
  save_origins();
  struct stat info {};
  const std::string to = ::stat(origin.c_str(), &info) == 0 ? origin : mount_.mount_point;
  // A process that has gone meanwhile is not an error.
  if (!write_member(to, pid, detail) && detail != ESRCH) return Status::failed;
  detail = 0;
  return Status::ok;
}

std::vector<std::string> CgroupTree::release_all() {
  std::string fallback = mount_.mount_point;
  if (!origins_.empty()) {
    const std::string first = system_path(origins_.begin()->second.path);
    struct stat info {};
    if (::stat(first.c_str(), &info) == 0) fallback = first;
  }
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    for (pid_t pid : members(folder(*it))) {
      int detail = 0;
      if (release(pid, detail) == Status::not_ours) write_member(fallback, pid, detail);
    }
  }
  for (auto& [pid, origin] : std::map<pid_t, Origin>(origins_)) {
    int detail = 0;
    release(pid, detail);
  }
  origins_.clear();
  std::vector<std::string> left;
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    if (std::string why = empty_and_remove(folder(*it), fallback); !why.empty()) {
      left.push_back(std::move(why));
    }
  }
  groups_.clear();
  return left;
}

std::string CgroupTree::empty_and_remove(const std::string& folder, const std::string& to) {
  for (int round = 0; round < 3; ++round) {
    const std::vector<pid_t> pids = members(folder);
    if (pids.empty()) break;
    for (pid_t pid : pids) {
      const int fd = ::open((to + "/cgroup.procs").c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
      if (fd < 0) break;
      const std::string text = std::to_string(pid);
      [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
      ::close(fd);
    }
  }
  if (::rmdir(folder.c_str()) == 0 || errno == ENOENT) return {};
  return "the control group " + folder + " stays: " + std::strerror(errno);
}

std::set<std::uint64_t> CgroupTree::ids() const {
  std::set<std::uint64_t> ids;
  for (std::uint8_t group : groups_) {
    struct stat info {};
    if (::stat(folder(group).c_str(), &info) == 0) ids.insert(info.st_ino);
  }
  return ids;
}

bool CgroupTree::holds(pid_t pid) const {
  const auto current = unified_cgroup_of(read_file("/proc/" + std::to_string(pid) + "/cgroup"));
  if (!current) return false;
  struct stat info {};
  return ::stat(system_path(*current).c_str(), &info) == 0 && ids().count(info.st_ino) != 0;
}

}  // namespace velquor_helper
