#pragma once

// What a system unit's file-system sandbox leaves a service of each path, as systemd 252 (Debian
// 12's) sets it up: the unit's [Service] options read from its file, and the mounts they make
// judged by the deepest one above the path. An option that changes the service's view of the
// file system and that this model does not know makes the unit unjudgeable (`unknown`), so that a
// new option is looked at before a case passes on it.

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace unit_sandbox {

enum class Reach { hidden, read_only, writable };

inline const char* reach_name(Reach reach) {
  switch (reach) {
    case Reach::hidden:
      return "hidden";
    case Reach::read_only:
      return "read-only";
    case Reach::writable:
      return "writable";
  }
  return "?";
}

// The [Service] section's assignments (a key may come more than once; an empty value resets a
// list as systemd does), with the instance's specifiers expanded. The model's answer does not
// hang on their order.
struct UnitFile {
  std::multimap<std::string, std::string> service;
  std::vector<std::string> problems;
};

inline std::string expand(const std::string& value, const std::string& instance,
                          std::vector<std::string>& problems) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '%' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char specifier = value[++i];
    switch (specifier) {
      case 'i':
      case 'I':
        out += instance;
        break;
      case 't':  // the system manager's runtime folder
        out += "/run";
        break;
      case 'S':
        out += "/var/lib";
        break;
      case '%':
        out += '%';
        break;
      default:
        problems.push_back(std::string("specifier %") + specifier + " is not modelled");
    }
  }
  return out;
}

inline UnitFile read_unit(const std::string& text, const std::string& instance) {
  UnitFile unit;
  std::istringstream in(text);
  std::string line;
  std::string section;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[') {
      section = line;
      continue;
    }
    if (section != "[Service]") continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    std::string value = line.substr(equals + 1);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    value = expand(value, instance, unit.problems);
    if (value.empty()) {
      unit.service.erase(key);
      continue;
    }
    unit.service.emplace(std::move(key), std::move(value));
  }
  return unit;
}

inline std::optional<UnitFile> read_unit_file(const std::string& path,
                                              const std::string& instance) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return read_unit(text.str(), instance);
}

class Sandbox {
 public:
  // The mounts of the unit's options; `problems` names what the model cannot judge.
  explicit Sandbox(const UnitFile& unit) : problems_(unit.problems) {
    add("/", Kind::writable);
    for (const auto& [key, value] : unit.service) {
      if (key == "ProtectSystem") {
        protect_system(value);
      } else if (key == "ProtectHome") {
        protect_home(value);
      } else if (key == "ReadWritePaths" || key == "ReadOnlyPaths" || key == "InaccessiblePaths") {
        const Kind kind = key == "ReadWritePaths"  ? Kind::writable
                          : key == "ReadOnlyPaths" ? Kind::read_only
                                                   : Kind::inaccessible;
        for (std::string path : words(value)) add(strip_prefixes(path), kind);
      } else if (key == "BindPaths" || key == "BindReadOnlyPaths") {
        for (const std::string& spec : words(value)) {
          // source[:destination[:options]]; the destination is where the service sees it.
          std::vector<std::string> parts = split(strip_prefixes(spec), ':');
          const std::string& destination = parts.size() > 1 ? parts[1] : parts[0];
          const bool read_only =
              key == "BindReadOnlyPaths" || (parts.size() > 2 && parts[2].find("ro") == 0);
          add(destination, read_only ? Kind::bind_read_only : Kind::bind);
        }
      } else if (key == "RuntimeDirectory" || key == "StateDirectory" || key == "CacheDirectory" ||
                 key == "LogsDirectory") {
        const std::string base = key == "RuntimeDirectory" ? "/run/"
                                 : key == "StateDirectory" ? "/var/lib/"
                                 : key == "CacheDirectory" ? "/var/cache/"
                                                           : "/var/log/";
        for (const std::string& name : words(value)) add(base + name, Kind::writable);
      } else if (key == "PrivateTmp") {
        // A folder of the service's own: writable, and what it leaves there no one else sees.
        if (yes(value)) {
          add("/tmp", Kind::writable);
          add("/var/tmp", Kind::writable);
        }
      } else if (key == "ProtectKernelTunables") {
        if (yes(value)) {
          add("/proc/sys", Kind::read_only);
          add("/sys", Kind::read_only);
        }
      } else if (key == "ProtectControlGroups") {
        if (yes(value)) add("/sys/fs/cgroup", Kind::read_only);
      } else if (key == "RuntimeDirectoryMode" || key == "StateDirectoryMode" ||
                 key == "CacheDirectoryMode" || key == "LogsDirectoryMode" ||
                 key == "RuntimeDirectoryPreserve") {
        // Who may enter the folder and when it goes: no change to what the service reaches.
      } else if (changes_the_view(key)) {
        problems_.push_back(key + "=" + value + " is not modelled");
      }
    }
  }

  const std::vector<std::string>& problems() const { return problems_; }

  // What the service may do with `path` (an absolute, normalized path).
  Reach reach(const std::string& path) const {
    // The deepest mount above the path decides, except that nothing below an inaccessible
    // node can be reached: a mount below it has no folder to go on, so the unit cannot start.
    const Mount* deciding = nullptr;
    for (const Mount& mount : mounts_) {
      if (!above(mount.path, path)) continue;
      if (mount.kind == Kind::inaccessible && mount.path != path) return Reach::hidden;
      if (!deciding || mount.path.size() > deciding->path.size() ||
          (mount.path.size() == deciding->path.size() &&
           precedence(mount.kind) < precedence(deciding->kind))) {
        deciding = &mount;
      }
    }
    switch (deciding->kind) {
      case Kind::inaccessible:
      case Kind::empty:
        return deciding->path == path ? Reach::read_only : Reach::hidden;
      case Kind::read_only:
      case Kind::bind_read_only:
        return Reach::read_only;
      case Kind::writable:
      case Kind::bind:
        return Reach::writable;
    }
    return Reach::hidden;
  }

 private:
  // `empty` is a fresh tmpfs of the service's own over the folder: what was there is hidden, and
  // a bind mount below it brings one path back.
  enum class Kind { writable, read_only, inaccessible, empty, bind, bind_read_only };
  struct Mount {
    std::string path;
    Kind kind;
  };

  // At one path systemd keeps one mount: an inaccessible node before a bind, a bind before a
  // mode change.
  static int precedence(Kind kind) {
    switch (kind) {
      case Kind::inaccessible:
        return 0;
      case Kind::bind:
      case Kind::bind_read_only:
        return 1;
      case Kind::empty:
        return 2;
      case Kind::read_only:
        return 3;
      case Kind::writable:
        return 4;
    }
    return 5;
  }

  static bool above(const std::string& folder, const std::string& path) {
    if (folder == "/") return true;
    return path == folder ||
           (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path[folder.size()] == '/');
  }

  static bool yes(const std::string& value) {
    return value == "yes" || value == "true" || value == "on" || value == "1";
  }

  static std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) parts.push_back(part);
    if (parts.empty()) parts.emplace_back();
    return parts;
  }

  static std::vector<std::string> words(const std::string& value) {
    std::vector<std::string> out;
    std::istringstream in(value);
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
  }

  // "-" (a missing path is ignored) and "+" (relative to the root image) change nothing here.
  static std::string strip_prefixes(std::string path) {
    while (!path.empty() && (path.front() == '-' || path.front() == '+')) path.erase(0, 1);
    return path;
  }

  static bool changes_the_view(const std::string& key) {
    static const char* const kPrefixes[] = {
        "Protect",        "Private",        "ReadWrite",     "ReadOnly",
        "Inaccessible",   "Bind",           "TemporaryFile", "Root",
        "MountAPI",       "ExecPaths",      "NoExecPaths",   "Mount",
        "DynamicUser",    "Configuration",  "Extension",     "RuntimeDirectory",
        "StateDirectory", "CacheDirectory", "LogsDirectory"};
    return std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                       [&](const char* prefix) { return key.rfind(prefix, 0) == 0; });
  }

  void add(std::string path, Kind kind) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    mounts_.push_back({std::move(path), kind});
  }

  void protect_system(const std::string& value) {
    if (value == "strict") {
      // Everything read-only but the kernel's own trees, which other options protect.
      add("/", Kind::read_only);
      add("/dev", Kind::writable);
      add("/proc", Kind::writable);
      add("/sys", Kind::writable);
    } else if (yes(value) || value == "full") {
      for (const char* path : {"/usr", "/boot", "/efi"}) add(path, Kind::read_only);
      if (value == "full") add("/etc", Kind::read_only);
    } else if (value != "no" && value != "false") {
      problems_.push_back("ProtectSystem=" + value + " is not modelled");
    }
  }

  void protect_home(const std::string& value) {
    const Kind kind = yes(value)             ? Kind::inaccessible
                      : value == "read-only" ? Kind::read_only
                      : value == "tmpfs"     ? Kind::empty
                                             : Kind::writable;
    if (kind == Kind::writable && value != "no" && value != "false") {
      problems_.push_back("ProtectHome=" + value + " is not modelled");
      return;
    }
    if (kind == Kind::writable) return;
    for (const char* path : {"/home", "/root", "/run/user"}) add(path, kind);
  }

  std::vector<Mount> mounts_;
  std::vector<std::string> problems_;
};

}  // namespace unit_sandbox
