// velquor-helper's changes of devices for a user's program: Energy-Efficient Ethernet of a
// physical adapter of its network namespace (a veth, or an interface it does not have, is turned
// away), and the controls of a graphics card of the amdgpu driver in a stand-in sysfs tree
// (--sys-root): the values each control takes are written (of the clock table, only the edits the
// program makes, read against the card's table), any other value, another driver's card and a
// malformed request are refused with nothing written. The real helper runs in a network
// namespace of its own. Needs root (CI runs as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <net/if.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/amdgpu_sysfs_tree.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/tools/helper/helper_test_client.h"
#include "tools/helper/adapter_eee_changes.h"
#include "tools/helper/helper_session.h"

namespace {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;

class HelperDeviceControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    char folder[] = "/tmp/vq-sys-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    sys = folder;
    velquor_test::write_amdgpu_tree(root());
    std::string error;
    ns = testns::Namespace::create(error);
    peer = testns::Namespace::create(error);
    ASSERT_TRUE(ns && peer) << error;
    ASSERT_TRUE(testns::add_veth_pair(*ns, "vq0", *peer, "vq1", error)) << error;
    ns->run([&] { veth = static_cast<int>(if_nametoindex("vq0")); });
    helper = velquor_test::HelperProcess::start(*ns, error, {"--sys-root", root().string()});
    ASSERT_TRUE(helper) << error;
  }

  void TearDown() override {
    if (!sys.empty()) std::filesystem::remove_all(sys);
  }

  std::filesystem::path root() const { return sys; }

  static AmdgpuControlBody control(unsigned card, AmdgpuControl which, const char* value) {
    AmdgpuControlBody body;
    body.card = card;
    body.control = static_cast<std::uint8_t>(which);
    std::strncpy(body.value, value, kMaxAmdgpuValue);
    return body;
  }

  std::filesystem::path sys;
  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Namespace> peer;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  int veth = 0;
};

TEST_F(HelperDeviceControlsTest, EnergyEfficientEthernetOnlyForThePhysicalAdaptersOfItsNamespace) {
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  const Answer hello = client.call(Command::hello, HelloBody{});
  ASSERT_EQ(hello.status, Status::ok);
  HelloReply features;
  ASSERT_GE(hello.payload.size(), sizeof(features));
  std::memcpy(&features, hello.payload.data(), sizeof(features));
  EXPECT_NE(features.features & kFeatureEee, 0u);
  EXPECT_NE(features.features & kFeatureAmdgpu, 0u);

  // A link software made between namespaces is no adapter of the machine.
  EeeBody body;
  body.index = veth;
  Answer answer = client.call(Command::set_eee, body);
  EXPECT_EQ(answer.status, Status::refused);
  // An interface of another namespace, or none, is not found here.
  body.index = 99999;
  answer = client.call(Command::set_eee, body);
  EXPECT_EQ(answer.status, Status::failed);
  EXPECT_EQ(answer.detail, ENODEV);
  body.index = veth;
  body.enable = 2;
  EXPECT_EQ(client.call(Command::set_eee, body).status, Status::bad_arguments);
}

// The link of a physical adapter is every user's, and many drivers renegotiate it on each write:
// the helper writes Energy-Efficient Ethernet only when it changes, and changes an adapter a few
// times a minute at most, also across its sessions. A veth has no EEE, so the session here meets a
// stand-in adapter, its writes counted and its clock the test's.
TEST(HelperEeeChanges, AnAdapterIsWrittenOnlyWhenItChangesAndNotTooOften) {
  struct Adapter {
    bool enabled = true;
    int writes = 0;
  } adapter;
  std::chrono::steady_clock::time_point now{};
  AdapterEeeChanges::System system;
  system.list = [](std::vector<NetworkDevice>& devices) {
    NetworkDevice physical;
    physical.index = 7;
    physical.name = "eth7";
    physical.ethernet = true;
    physical.has_hardware_address = true;
    NetworkDevice veth = physical;
    veth.index = 8;
    veth.name = "veth8";
    veth.kind = "veth";
    devices = {physical, veth};
    return 0;
  };
  system.read = [&](const std::string& name, EeeSettings& settings) {
    if (name != "eth7") return EOPNOTSUPP;
    settings.supported = 0x28;
    settings.enabled = adapter.enabled;
    return 0;
  };
  system.write = [&](const std::string& name, bool enable) {
    EXPECT_EQ(name, "eth7");
    ++adapter.writes;
    adapter.enabled = enable;
    return 0;
  };
  system.now = [&] { return now; };
  AdapterEeeChanges changes(system);
  SessionSetup setup;
  setup.uid = ::getuid();
  setup.eee_changes = &changes;
  auto session = std::make_unique<HelperSession>(setup, ::getpid());
  std::uint32_t sequence = 0;
  const auto set = [&](int index, bool enable) {
    EeeBody body;
    body.index = index;
    body.enable = enable ? 1 : 0;
    const HelperSession::Reply reply = session->handle(
        encode(static_cast<std::uint16_t>(Command::set_eee), ++sequence, bytes_of(body)));
    ReplyStatus status{};
    EXPECT_GE(reply.bytes.size(), sizeof(Header) + sizeof(status));
    if (reply.bytes.size() >= sizeof(Header) + sizeof(status)) {
      std::memcpy(&status, reply.bytes.data() + sizeof(Header), sizeof(status));
    }
    return std::pair{static_cast<Status>(status.status), status.detail};
  };
  const struct Step {
    const char* name;
    int index;
    bool enable;
    int seconds_later;
    Status status;
    int detail;
    int writes;  // in all, after the step
  } steps[] = {
      {"the value it has", 7, true, 0, Status::ok, 0, 0},
      {"a change", 7, false, 1, Status::ok, 0, 1},
      {"the value it has now", 7, false, 1, Status::ok, 0, 1},
      {"a second change", 7, true, 1, Status::ok, 0, 2},
      {"a third", 7, false, 1, Status::ok, 0, 3},
      {"a fourth", 7, true, 1, Status::ok, 0, 4},
      {"a fifth within the minute", 7, false, 1, Status::refused, EAGAIN, 4},
      {"the value it has, meanwhile", 7, true, 1, Status::ok, 0, 4},
      {"a software link", 8, false, 1, Status::refused, EPERM, 4},
      {"an interface that is not there", 9, false, 1, Status::failed, ENODEV, 4},
      {"the fifth once the first change is a minute old", 7, false, 52, Status::ok, 0, 5},
  };
  for (const Step& step : steps) {
    now += std::chrono::seconds(step.seconds_later);
    const auto [status, detail] = set(step.index, step.enable);
    EXPECT_EQ(status, step.status) << step.name;
    EXPECT_EQ(detail, step.detail) << step.name;
    EXPECT_EQ(adapter.writes, step.writes) << step.name;
  }
  // A program that connects again finds the count where it was.
  session = std::make_unique<HelperSession>(setup, ::getpid());
  now += std::chrono::seconds(1);
  EXPECT_EQ(set(7, true).first, Status::refused);
  EXPECT_EQ(adapter.writes, 5);
}

TEST_F(HelperDeviceControlsTest, TheAmdgpuControlsTakeTheirOwnValuesOnly) {
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  const auto hwmon = velquor_test::amdgpu_hwmon(root());
  const auto device = velquor_test::amdgpu_device(root());
  const struct {
    AmdgpuControl control;
    const char* value;
    Status status;
  } cases[] = {
      {AmdgpuControl::power_cap, "255000000", Status::ok},
      {AmdgpuControl::power_cap, "255000001", Status::refused},  // above the card's highest
      {AmdgpuControl::power_cap, "99999999", Status::refused},   // below its lowest
      {AmdgpuControl::power_cap, "-5", Status::refused},
      {AmdgpuControl::performance_level, "manual", Status::ok},
      {AmdgpuControl::performance_level, "high", Status::refused},
      {AmdgpuControl::od_clock_table, "r", Status::ok},
      {AmdgpuControl::od_clock_table, "c", Status::ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string path = c.control == AmdgpuControl::power_cap ? (hwmon / "power1_cap").string()
                             : c.control == AmdgpuControl::performance_level
                                 ? (device / "power_dpm_force_performance_level").string()
                                 : (device / "pp_od_clk_voltage").string();
    const std::string before = velquor_test::read_sys_file(path);
    const Answer answer = client.call(Command::set_amdgpu_control, control(1, c.control, c.value));
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(velquor_test::read_sys_file(path),
              c.status == Status::ok ? std::string(c.value) + "\n" : before);
  }
  // Another driver's card, and a card that is not there.
  EXPECT_EQ(
      client
          .call(Command::set_amdgpu_control, control(0, AmdgpuControl::performance_level, "manual"))
          .status,
      Status::refused);
  EXPECT_EQ(
      client
          .call(Command::set_amdgpu_control, control(7, AmdgpuControl::performance_level, "manual"))
          .status,
      Status::refused);
  // A value without its end, or a control the command does not have.
  AmdgpuControlBody unterminated = control(1, AmdgpuControl::performance_level, "auto");
  std::memset(unterminated.value, 'a', sizeof(unterminated.value));
  EXPECT_EQ(client.call(Command::set_amdgpu_control, unterminated).status, Status::bad_arguments);
  AmdgpuControlBody unknown = control(1, AmdgpuControl::performance_level, "auto");
  unknown.control = 9;
  EXPECT_EQ(client.call(Command::set_amdgpu_control, unknown).status, Status::bad_arguments);
}

// The clock table takes the edits the program makes, read against the card's table at each
// command: a level below the top one raised to a clock within the card's range and not above its
// top clock, with the level's own voltage where the table lists one and none where it lists none.
// Anything else is refused and the table stays as it was. The stand-in card's table is its file,
// which each write replaces: it is written afresh before each request.
TEST_F(HelperDeviceControlsTest, TheClockTableTakesOnlyTheProgramsEdits) {
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  const auto file = velquor_test::amdgpu_device(root()) / "pp_od_clk_voltage";
  // Levels 500 and 2100 MHz within 500..2150 MHz, no voltages; and an older card's eight levels
  // 300..1340 MHz, each with its voltage, within 300..2000 MHz.
  const std::string without_voltages = velquor_test::read_sys_file(file);
  std::string with_voltages;
  {
    char folder[] = "/tmp/vq-sys-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    velquor_test::AmdgpuTree older;
    older.voltages = true;
    velquor_test::write_amdgpu_tree(folder, older);
    with_voltages =
        velquor_test::read_sys_file(velquor_test::amdgpu_device(folder) / "pp_od_clk_voltage");
    std::filesystem::remove_all(folder);
  }
  ASSERT_NE(without_voltages.find("OD_SCLK"), std::string::npos);
  ASSERT_NE(with_voltages.find("1150mV"), std::string::npos);
  const struct {
    bool voltages;
    const char* value;
    Status status;
  } cases[] = {
      // What the program writes: 100 MHz below the top clock.
      {false, "s 0 2000", Status::ok},
      {true, "s 0 1240 750", Status::ok},
      {true, "s 6 1240 1125", Status::ok},
      // The top clock itself and the range's ends.
      {false, "s 0 2100", Status::ok},
      {false, "s 0 500", Status::ok},
      {true, "s 3 300 1100", Status::ok},
      // The top level, or none.
      {false, "s 1 2000", Status::refused},
      {false, "s 2 2000", Status::refused},
      {true, "s 7 1240 1150", Status::refused},
      {false, "s 31 2000", Status::refused},
      // Above the top clock, though within the range; below the range.
      {false, "s 0 2101", Status::refused},
      {false, "s 0 2150", Status::refused},
      {true, "s 0 1341 750", Status::refused},
      {false, "s 0 499", Status::refused},
      {true, "s 0 299 750", Status::refused},
      // A voltage where the table lists none, another one, or none where it lists one.
      {false, "s 0 2000 850", Status::refused},
      {true, "s 0 1240 800", Status::refused},
      {true, "s 0 1240 1150", Status::refused},
      {true, "s 0 1240", Status::refused},
      // No edit of a level.
      {false, "s 0 2000\nc", Status::refused},
      {false, "s  0 2000", Status::refused},
      {false, "s 0 0", Status::refused},
      {false, "vc 0 2000 900", Status::refused},
      {false, "m 1 1000", Status::refused},
      {true, "s 0 99999 750", Status::refused},
      {false, "r", Status::ok},
      {true, "c", Status::ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + (c.voltages ? " (an older card)" : ""));
    const std::string& table = c.voltages ? with_voltages : without_voltages;
    velquor_test::write_sys_file(file, table);
    const Answer answer = client.call(Command::set_amdgpu_control,
                                      control(1, AmdgpuControl::od_clock_table, c.value));
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(velquor_test::read_sys_file(file),
              c.status == Status::ok ? std::string(c.value) + "\n" : table);
  }
  // A card without overdrive has no table to check an edit against.
  std::filesystem::remove(file);
  EXPECT_EQ(
      client
          .call(Command::set_amdgpu_control, control(1, AmdgpuControl::od_clock_table, "s 0 2000"))
          .status,
      Status::refused);
}

}  // namespace
