// The helper's system unit, as systemd would sandbox it: every path the helper uses to serve its
// user is let through (its socket in that user's runtime folder first: hidden, the service ends
// at its start), and what is none of its business stays out of reach or unchanged. systemd's own
// verification passes a unit whose service cannot start, so its options are judged here against
// the helper's paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/helper/helper_unit_paths.h"
#include "tests/tools/helper/unit_sandbox.h"

namespace {

using helper_unit_paths::Need;
using unit_sandbox::Reach;
using unit_sandbox::reach_name;
using unit_sandbox::Sandbox;

// A uid of its value and one a domain account may have.
const char* const kUids[] = {"1000", "70000"};

unit_sandbox::UnitFile installed_unit(const std::string& uid) {
  const auto unit = unit_sandbox::read_unit_file(VQ_HELPER_UNIT, uid);
  if (!unit) {
    ADD_FAILURE() << "cannot read " << VQ_HELPER_UNIT;
    return {};
  }
  return *unit;
}

std::string options_of(const unit_sandbox::UnitFile& unit) {
  std::string text;
  for (const auto& [key, value] : unit.service) text += "\n  " + key + "=" + value;
  return text;
}

TEST(HelperUnit, LetsThroughEveryPathTheHelperUses) {
  for (const std::string uid : kUids) {
    const auto unit = installed_unit(uid);
    const Sandbox sandbox(unit);
    ASSERT_TRUE(sandbox.problems().empty())
        << "the unit has options this test cannot judge: " << sandbox.problems().front();
    for (const auto& use : helper_unit_paths::helper_uses(uid)) {
      const Reach reach = sandbox.reach(use.path);
      const bool enough =
          use.need == Need::write ? reach == Reach::writable : reach != Reach::hidden;
      EXPECT_TRUE(enough) << use.path << " (" << use.what << ") is " << reach_name(reach)
                          << " to the helper of uid " << uid << ", which "
                          << (use.need == Need::write ? "writes" : "reads") << " it; the unit's"
                          << options_of(unit);
    }
  }
}

TEST(HelperUnit, KeepsOutWhatIsNoneOfTheHelpers) {
  for (const std::string uid : kUids) {
    const auto unit = installed_unit(uid);
    const Sandbox sandbox(unit);
    ASSERT_TRUE(sandbox.problems().empty())
        << "the unit has options this test cannot judge: " << sandbox.problems().front();
    for (const auto& kept : helper_unit_paths::kept_out(uid, "1001")) {
      const Reach reach = sandbox.reach(kept.path);
      const bool kept_enough = kept.hidden ? reach == Reach::hidden : reach != Reach::writable;
      EXPECT_TRUE(kept_enough) << kept.path << " (" << kept.what << ") is " << reach_name(reach)
                               << " to the helper of uid " << uid << ", which should find it "
                               << (kept.hidden ? "hidden" : "read-only") << "; the unit's"
                               << options_of(unit);
    }
  }
}

// The model against what systemd's documentation and namespace setup say of each option, on the
// paths where the helper's unit depends on it.
TEST(UnitSandboxModel, ReadsTheOptionsAsSystemdSetsThemUp) {
  struct Case {
    const char* options;
    const char* path;
    Reach reach;
  };
  const Case cases[] = {
      {"", "/run/user/1000/velquor", Reach::writable},
      // An inaccessible /run/user has no folder to mount the user's on: the unit cannot start.
      {"ProtectHome=yes\nBindPaths=/run/user/%i", "/run/user/1000/velquor", Reach::hidden},
      {"ProtectHome=tmpfs", "/run/user/1000/velquor", Reach::hidden},
      {"ProtectHome=tmpfs\nBindPaths=/run/user/%i", "/run/user/1000/velquor", Reach::writable},
      {"ProtectHome=tmpfs\nBindPaths=/run/user/%i", "/run/user/1001", Reach::hidden},
      {"ProtectHome=tmpfs\nBindReadOnlyPaths=/run/user/%i", "/run/user/1000/x", Reach::read_only},
      {"ProtectHome=read-only", "/home/a", Reach::read_only},
      {"ProtectSystem=yes", "/etc/passwd", Reach::writable},
      {"ProtectSystem=full", "/etc/passwd", Reach::read_only},
      {"ProtectSystem=strict", "/run/velquor-helper", Reach::read_only},
      {"ProtectSystem=strict\nRuntimeDirectory=velquor-helper", "/run/velquor-helper/1",
       Reach::writable},
      {"ProtectSystem=strict\nStateDirectory=velquor-helper", "/var/lib/velquor-helper/x",
       Reach::writable},
      {"ProtectSystem=strict\nReadWritePaths=-/run/x", "/run/x/y", Reach::writable},
      {"ProtectSystem=strict", "/proc/sys/vm/drop_caches", Reach::writable},
      {"ProtectSystem=strict\nProtectKernelTunables=yes", "/proc/sys/vm/drop_caches",
       Reach::read_only},
      {"ProtectSystem=strict\nProtectKernelTunables=yes", "/sys/class/drm/card0", Reach::read_only},
      {"ProtectSystem=strict\nProtectControlGroups=yes", "/sys/fs/cgroup/a", Reach::read_only},
      {"InaccessiblePaths=/run/x\nReadWritePaths=/run/x/y", "/run/x/y", Reach::hidden},
      {"ReadWritePaths=/run/x\nReadWritePaths=\nReadOnlyPaths=/run", "/run/x", Reach::read_only},
  };
  for (const Case& c : cases) {
    const auto unit = unit_sandbox::read_unit(std::string("[Service]\n") + c.options, "1000");
    const Sandbox sandbox(unit);
    EXPECT_TRUE(sandbox.problems().empty()) << c.options;
    EXPECT_EQ(reach_name(sandbox.reach(c.path)), std::string(reach_name(c.reach)))
        << c.path << " under\n"
        << c.options;
  }
  // What changes the view and is not modelled is named, not passed.
  for (const char* options :
       {"TemporaryFileSystem=/run", "ProtectHome=maybe", "PrivateDevices=yes", "BindPaths=%h"}) {
    const Sandbox sandbox(unit_sandbox::read_unit(std::string("[Service]\n") + options, "1000"));
    EXPECT_FALSE(sandbox.problems().empty()) << options;
  }
}

}  // namespace
