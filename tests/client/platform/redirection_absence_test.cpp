// What this system lacks for each packet redirection method, as its probes tell it: the helper not
// installed, a mount namespace that hides the cgroup v2 tree (as a network namespace's own mounts
// of `ip netns exec` do), the TAP devices not named or not made. The namespace case needs root;
// elsewhere it skips.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/linux_divert_driver_probes.h"
#include "client/platform/linux/tap_packet_divert.h"

namespace {

// A link to a helper that never listens here: the one to start is `program`.
HelperLink::Options helper_at(const std::string& program) {
  HelperLink::Options options;
  options.socket_path = "/nonexistent/velquor/helper.socket";
  options.helper_program = program;
  return options;
}

bool cgroup2_mounted() {
  std::ifstream mounts("/proc/self/mountinfo");
  std::string line;
  while (std::getline(mounts, line)) {
    if (line.find(" - cgroup2 ") != std::string::npos) return true;
  }
  return false;
}

TEST(RedirectionAbsence, ProcessRoutingNamesTheMissingHelper) {
  const auto missing = std::make_shared<HelperLink>(helper_at("/nonexistent/velquor-helper"));
  LinuxDivertDriverProbes probes(nullptr, [missing] { return missing->absence(); });
  EXPECT_FALSE(probes.flow_filter_service_running());
  EXPECT_EQ(probes.flow_filter_absence(), HelperAbsence::not_installed);
  if (!cgroup2_mounted()) GTEST_SKIP() << "no cgroup v2 tree is mounted here";
  // An installed helper (any executable stands in for it) with the tree in sight: nothing lacks.
  const auto installed = std::make_shared<HelperLink>(helper_at("/bin/true"));
  EXPECT_EQ(installed->absence(), HelperAbsence::none);
  EXPECT_TRUE(installed->available());
}

// The program run in a mount namespace whose mounts lack the cgroup v2 tree: process routing says
// that, not that the helper is missing.
TEST(RedirectionAbsence, ANamespaceThatHidesTheCgroupTreeIsNamed) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a mount namespace needs root";
  if (!cgroup2_mounted()) GTEST_SKIP() << "no cgroup v2 tree is mounted here to hide";
  std::vector<std::string> points;
  {
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    while (std::getline(mounts, line)) {
      if (line.find(" - cgroup2 ") == std::string::npos) continue;
      std::istringstream fields(line);
      std::string id, parent, device, root, point;
      fields >> id >> parent >> device >> root >> point;
      points.push_back(point);
    }
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only this child's mounts change: the machine's stay as they are.
    if (::unshare(CLONE_NEWNS) != 0) ::_exit(10);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(11);
    for (const std::string& point : points) {
      if (::umount2(point.c_str(), MNT_DETACH) != 0) ::_exit(12);
    }
    HelperLink link(helper_at("/bin/true"));
    LinuxDivertDriverProbes probes(nullptr, [&link] { return link.absence(); });
    ::_exit(probes.flow_filter_absence() == HelperAbsence::no_cgroup2 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not named as the missing cgroup tree; 10-12: the "
                                       "namespace could not be made";
  EXPECT_TRUE(cgroup2_mounted()) << "the test's own mounts were touched";
}

// Packet capture names what is missing and how to make it: no device named, or the first device
// of an adapter that does not exist.
TEST(RedirectionAbsence, PacketCaptureNamesTheDeviceToMake) {
  struct Case {
    std::vector<TapDivertPort> ports;
    const char* says;
  };
  const Case cases[] = {
      {{}, "no TAP device is named: start Velquor with --packet-divert TAP:WIRE"},
      {{{"vqnotap0", "lo"}},
       "there is no network device vqnotap0: make the TAP device first (ip tuntap add dev "
       "vqnotap0 mode tap)"},
      {{{"lo", "vqnowire0"}},
       "there is no network device vqnowire0: the wire side is an existing interface without "
       "addresses, such as one end of a veth pair (ip link add vqnowire0 type veth peer name "
       "vqnowire0-peer)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const auto device = TapPacketDivertDevice::create(c.ports);
    LinuxDivertDriverProbes probes(device);
    EXPECT_FALSE(probes.packet_filter_device_opens());
    EXPECT_EQ(probes.packet_filter_unavailable_reason(), c.says);
  }
}

}  // namespace
