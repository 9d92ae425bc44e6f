#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velquor_test {

// systemd's tool (systemctl) as far as one system unit goes, preload.service: a script in
// `folder` that keeps the unit's state in files beside it (installed, enabled or masked, active)
// and answers is-enabled, is-active, enable, disable, start and stop as the tool does; a masked
// unit neither starts nor is enabled. Every call is recorded ("stop preload.service").
class SystemctlStandIn {
 public:
  explicit SystemctlStandIn(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    {
      std::ofstream script(tool());
      script << "#!/bin/sh\n"
                "dir=$(dirname \"$0\")\n"
                "echo \"$1 $2\" >> \"$dir/calls\"\n"
                "[ \"$2\" = preload.service ] || { echo \"Unit $2 not found.\" >&2; exit 5; }\n"
                "if [ ! -e \"$dir/installed\" ]; then\n"
                "  echo \"Failed to get unit file state for $2: No such file or directory\" >&2\n"
                "  [ \"$1\" = is-active ] && { echo inactive; exit 3; }\n"
                "  exit 1\n"
                "fi\n"
                "state=$(cat \"$dir/file-state\")\n"
                "case \"$1\" in\n"
                "is-enabled) echo \"$state\"; [ \"$state\" = enabled ];;\n"
                "is-active) if [ -e \"$dir/active\" ]; then echo active; else echo inactive; "
                "exit 3; fi;;\n"
                "enable) [ \"$state\" = masked ] && { echo 'Unit file is masked.' >&2; exit 1; }\n"
                "  echo enabled > \"$dir/file-state\";;\n"
                "disable) [ \"$state\" = masked ] || echo disabled > \"$dir/file-state\";;\n"
                "start) [ \"$state\" = masked ] && { echo 'Unit is masked.' >&2; exit 1; }\n"
                "  touch \"$dir/active\";;\n"
                "stop) rm -f \"$dir/active\";;\n"
                "*) exit 1;;\n"
                "esac\n";
    }
    ::chmod(tool().c_str(), 0755);
  }

  std::string tool() const { return (folder_ / "systemctl").string(); }

  // "absent", or the unit's file state ("enabled", "disabled", "masked") and whether it runs.
  void set(const std::string& file_state, bool active) {
    std::filesystem::remove(folder_ / "installed");
    std::filesystem::remove(folder_ / "active");
    if (file_state == "absent") return;
    std::ofstream(folder_ / "installed").put('\n');
    std::ofstream(folder_ / "file-state") << file_state << "\n";
    if (active) std::ofstream(folder_ / "active").put('\n');
  }
  // "enabled active", "disabled inactive", ... or "absent".
  std::string state() const {
    if (!std::filesystem::exists(folder_ / "installed")) return "absent";
    std::ifstream in(folder_ / "file-state");
    std::string file_state;
    in >> file_state;
    return file_state + (std::filesystem::exists(folder_ / "active") ? " active" : " inactive");
  }
  std::string calls() const {
    std::ifstream in(folder_ / "calls");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace velquor_test
