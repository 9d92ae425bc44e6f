// This system's counterparts of the performance switches that change devices: Energy-Efficient
// Ethernet through ethtool over the physical adapters of the program's network namespace, the
// graphics card of the amdgpu driver through its sysfs files, and NVIDIA's management library
// loaded at run time. The kernel answers in a network namespace (a veth has no EEE and is no
// adapter of the machine); a user's change is made by the real helper; what the program asks the
// helper for an adapter the namespace cannot have is seen through its request. Needs root for the
// namespaces and the helper (CI runs as root); elsewhere those cases skip and say why.
#include <gtest/gtest.h>

#include <net/if.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/platform/linux/dl_nvml_library.h"
#include "client/platform/linux/ethtool_adapter_eee.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/sysfs_amdgpu_card.h"
#include "tests/support/amdgpu_sysfs_tree.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"

namespace {

namespace fs = std::filesystem;
namespace vh = velquor_helper;

constexpr uid_t kDeviceUser = 65534;

// The program as a user of its own in `ns`, with its link to `helper`: the number of the step of
// `steps` that failed, or 0.
int as_users_program(const testns::Namespace& ns, const velquor_test::HelperProcess& helper,
                     const std::function<int(std::shared_ptr<HelperLink>)>& steps) {
  const pid_t program = ::fork();
  if (program == 0) {
    if (::setns(ns.fd(), CLONE_NEWNET) != 0) ::_exit(100);
    if (::setgid(kDeviceUser) != 0 || ::setuid(kDeviceUser) != 0) ::_exit(101);
    HelperLink::Options options;
    options.socket_path = helper.socket_path();
    ::_exit(steps(std::make_shared<HelperLink>(options)));
  }
  int status = 0;
  ::waitpid(program, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// A folder any user may read, gone with the case.
class OpenSysFolder {
 public:
  OpenSysFolder() {
    char folder[] = "/tmp/vq-sys-XXXXXX";
    if (::mkdtemp(folder)) path_ = folder;
    if (!path_.empty()) {
      fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    }
  }
  ~OpenSysFolder() {
    if (!path_.empty()) fs::remove_all(path_);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// --- Energy-Efficient Ethernet ------------------------------------------------------------------

class EthtoolEeeNamespaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ns = testns::Namespace::create(error);
    peer = testns::Namespace::create(error);
    ASSERT_TRUE(ns && peer) << error;
    ASSERT_TRUE(testns::add_veth_pair(*ns, "vq0", *peer, "vq1", error)) << error;
    ASSERT_TRUE(ns->add_tap("vqtap0", error)) << error;
  }
  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Namespace> peer;
};

TEST_F(EthtoolEeeNamespaceTest, AVethHasNoEeeAndNoSoftwareDeviceIsCounted) {
  std::vector<vh::NetworkDevice> devices;
  int listed = -1;
  int veth_read = -1;
  std::vector<AdapterEee::Adapter> adapters;
  ns->run([&] {
    listed = vh::list_network_devices(devices);
    vh::EeeSettings settings;
    veth_read = vh::read_eee("vq0", settings);
    EthtoolAdapterEee eee(EthtoolAdapterEee::Kernel{},
                          [](const HelperAsk&) { return std::string("not asked"); });
    adapters = eee.physical_adapters();
  });
  ASSERT_EQ(listed, 0);
  // The kernel names each device's kind; none of these is a machine's adapter.
  const auto kind_of = [&](const std::string& name) {
    for (const auto& device : devices) {
      if (device.name == name) return device.kind + (device.physical() ? " physical" : "");
    }
    return std::string("absent");
  };
  EXPECT_EQ(kind_of("vq0"), "veth");
  EXPECT_EQ(kind_of("vqtap0"), "tun");
  EXPECT_EQ(kind_of("lo"), "");
  EXPECT_EQ(veth_read, EOPNOTSUPP);
  EXPECT_TRUE(adapters.empty());
}

// The request a user's program sends when the kernel refuses it: the adapter by its index and
// the state asked, for a helper that knows the command; the helper's answer is the reason.
TEST(EthtoolEee, AChangeTheKernelRefusesTheUserIsAskedOfTheHelper) {
  EthtoolAdapterEee::Kernel kernel;
  kernel.devices = [](std::vector<vh::NetworkDevice>& devices) {
    devices = {{1, "lo", "", true, false, false},
               {3, "enp3s0", "", false, true, true},
               {4, "vq0", "veth", false, true, true}};
    return 0;
  };
  kernel.read = [](const std::string& name, vh::EeeSettings& settings) {
    if (name != "enp3s0") return EOPNOTSUPP;
    settings.supported = 0x28;
    settings.enabled = true;
    return 0;
  };
  int refusal = EPERM;
  kernel.write = [&](const std::string&, bool) { return refusal; };
  std::vector<HelperAsk> asks;
  EthtoolAdapterEee eee(kernel, [&](const HelperAsk& ask) {
    asks.push_back(ask);
    return std::string("the helper's answer");
  });

  const std::vector<AdapterEee::Adapter> adapters = eee.physical_adapters();
  ASSERT_EQ(adapters.size(), 1u);
  EXPECT_EQ(adapters[0].name, "enp3s0");
  EXPECT_TRUE(adapters[0].has_eee);
  EXPECT_TRUE(adapters[0].enabled);

  SystemWait wait;
  wait.may_ask = true;
  std::string error;
  EXPECT_FALSE(eee.set_enabled(adapters[0], false, wait, error));
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0].command, vh::Command::set_eee);
  EXPECT_EQ(asks[0].feature, vh::kFeatureEee);
  EXPECT_TRUE(asks[0].wait.may_ask);
  vh::EeeBody body;
  ASSERT_EQ(asks[0].body.size(), sizeof(body));
  std::memcpy(&body, asks[0].body.data(), sizeof(body));
  EXPECT_EQ(body.index, 3);
  EXPECT_EQ(body.enable, 0);
  EXPECT_TRUE(asks[0].needed.contains("needs administrator rights (CAP_NET_ADMIN)"));
  EXPECT_EQ(error, "the helper's answer");

  // What the kernel takes (root's change) or refuses for another reason asks nobody.
  refusal = 0;
  EXPECT_TRUE(eee.set_enabled(adapters[0], true, wait, error));
  refusal = EIO;
  EXPECT_FALSE(eee.set_enabled(adapters[0], true, wait, error));
  EXPECT_NE(error.find("did not switch Energy-Efficient Ethernet"), std::string::npos) << error;
  EXPECT_EQ(asks.size(), 1u);
}

// The user's road to the real helper: the kernel refuses the user (a veth's driver, having no EEE,
// answers before the kernel's check of the right, so the refusal of a physical adapter's change
// stands in), the helper is asked and turns the veth away, and the refusal names the helper's
// reason, not the rights the helper has.
TEST_F(EthtoolEeeNamespaceTest, AUsersChangeReachesTheHelperWhichTurnsAwayAVeth) {
  std::string error;
  auto helper = velquor_test::HelperProcess::start(*ns, error, {}, kDeviceUser);
  ASSERT_TRUE(helper) << error;
  int veth = 0;
  ns->run([&] { veth = static_cast<int>(if_nametoindex("vq0")); });
  const int failed = as_users_program(*ns, *helper, [&](std::shared_ptr<HelperLink> link) {
    EthtoolAdapterEee::Kernel kernel;
    kernel.write = [](const std::string&, bool) { return EPERM; };
    EthtoolAdapterEee eee(kernel, helper_requests(link));
    AdapterEee::Adapter adapter;
    adapter.index = veth;
    adapter.name = "vq0";
    std::string refusal;
    if (eee.set_enabled(adapter, false, SystemWait{}, refusal)) return 1;
    if (refusal.rfind("Energy-Efficient Ethernet of vq0 was not switched: The interface is no "
                      "physical network adapter",
                      0) != 0) {
      std::fprintf(stderr, "%s\n", refusal.c_str());
      return 2;
    }
    if (refusal.find("administrator rights") != std::string::npos) return 3;
    return 0;
  });
  EXPECT_EQ(failed, 0);
}

// --- the amdgpu driver's card
// ---------------------------------------------------------------------

TEST(SysfsAmdgpuCard, TheCardOfTheDriverIsFoundAndItsFilesRead) {
  OpenSysFolder sys;
  ASSERT_FALSE(sys.path().empty());
  velquor_test::write_amdgpu_tree(sys.path(), {.overdrive = false});
  std::string error;
  const auto card = SysfsAmdgpuCard::open(sys.path().string(), {}, &error);
  ASSERT_TRUE(card) << error;
  EXPECT_EQ(card->name(), "amdgpu 1002:73bf");
  std::string text;
  EXPECT_TRUE(card->read(AmdgpuCard::File::power_cap_max, text));
  EXPECT_EQ(text, "255000000\n");
  EXPECT_TRUE(card->read(AmdgpuCard::File::performance_level, text));
  // Without overdrive the driver has no clock table to read.
  EXPECT_FALSE(card->read(AmdgpuCard::File::od_clock_table, text));
  // Root writes the driver's file itself.
  EXPECT_TRUE(card->write(AmdgpuCard::File::power_cap, "255000000", SystemWait{}, error)) << error;
  EXPECT_EQ(velquor_test::read_sys_file(velquor_test::amdgpu_hwmon(sys.path()) / "power1_cap"),
            "255000000\n");
  // A folder without a card of the driver has none.
  OpenSysFolder empty;
  EXPECT_FALSE(SysfsAmdgpuCard::open(empty.path().string(), {}, &error));
  EXPECT_NE(error.find("no graphics card of the amdgpu driver"), std::string::npos);
}

// A user's write goes to the real helper, which writes the driver's file; a value the card does
// not take is refused, saying so, with its file as it was.
TEST(SysfsAmdgpuCardUser, TheHelperWritesForAUsersProgram) {
  VQ_NEED_NETWORK_NAMESPACES();
  OpenSysFolder sys;
  ASSERT_FALSE(sys.path().empty());
  velquor_test::write_amdgpu_tree(sys.path());
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  auto helper = velquor_test::HelperProcess::start(*ns, error, {"--sys-root", sys.path().string()},
                                                   kDeviceUser);
  ASSERT_TRUE(helper) << error;
  const int failed = as_users_program(*ns, *helper, [&](std::shared_ptr<HelperLink> link) {
    std::string why;
    const auto card = SysfsAmdgpuCard::open(sys.path().string(), helper_requests(link), &why);
    if (!card) return 1;
    if (!card->write(AmdgpuCard::File::power_cap, "255000000", SystemWait{}, why)) {
      std::fprintf(stderr, "%s\n", why.c_str());
      return 2;
    }
    if (card->write(AmdgpuCard::File::power_cap, "900000000", SystemWait{}, why)) return 3;
    if (why.find("The graphics card does not take this value") == std::string::npos) {
      std::fprintf(stderr, "%s\n", why.c_str());
      return 4;
    }
    return 0;
  });
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(velquor_test::read_sys_file(velquor_test::amdgpu_hwmon(sys.path()) / "power1_cap"),
            "255000000\n");
}

// --- NVIDIA's library
// -----------------------------------------------------------------------------

TEST(DlNvmlLibrary, TheLibraryIsLoadedWithWhatItHas) {
  std::string error;
  EXPECT_FALSE(DlNvmlLibrary::load("/nonexistent/libnvidia-ml.so.1", &error));
  EXPECT_NE(error.find("/nonexistent/libnvidia-ml.so.1"), std::string::npos) << error;

  const auto full = DlNvmlLibrary::load(VQ_NVML_STAND_IN, &error);
  ASSERT_TRUE(full) << error;
  EXPECT_TRUE(full->has(NvmlLibrary::kSetLockedClocks));
  EXPECT_TRUE(full->has(NvmlLibrary::kPowerLimit));
  // An older library lacks the clock locks; a call of one fails without calling through null.
  const auto older = DlNvmlLibrary::load(VQ_NVML_STAND_IN_NO_LOCKS, &error);
  ASSERT_TRUE(older) << error;
  EXPECT_FALSE(older->has(NvmlLibrary::kSetLockedClocks));
  EXPECT_FALSE(older->has(NvmlLibrary::kResetLockedClocks));
  EXPECT_NE(older->set_locked_clocks(0, 1, 2), NvmlLibrary::kSuccess);
  NvmlLibrary::Device device = 0;
  ASSERT_EQ(older->device_by_index(0, &device), NvmlLibrary::kSuccess);
  std::string name;
  EXPECT_EQ(older->name(device, &name), NvmlLibrary::kSuccess);
  EXPECT_EQ(name, "Stand-in GeForce");
}

}  // namespace
