// velquor-helper's switch of the system's prefetch service for a user's program: Debian's preload
// daemon under a stand-in of systemd's tool (--systemctl), root's record of what was switched in
// a folder of the test's (--state-dir). The unit is the helper's own; the program asks only to
// stop it or to give back what the stop changed, and a service the administrator had switched
// off stays off. The real helper runs in a network namespace of its own. Needs root (CI runs as
// root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/systemctl_stand_in.h"
#include "tests/tools/helper/helper_test_client.h"

namespace {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;

class HelperPrefetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    char folder[] = "/tmp/vq-prefetch-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    dir = folder;
    systemctl = std::make_unique<velquor_test::SystemctlStandIn>(dir / "tool");
    std::string error;
    ns = testns::Namespace::create(error);
    ASSERT_TRUE(ns) << error;
    helper = velquor_test::HelperProcess::start(
        *ns, error, {"--systemctl", systemctl->tool(), "--state-dir", (dir / "state").string()});
    ASSERT_TRUE(helper) << error;
  }

  void TearDown() override {
    helper.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  static PrefetchBody body(PrefetchAction action) {
    PrefetchBody body;
    body.action = static_cast<std::uint8_t>(action);
    return body;
  }

  std::filesystem::path dir;
  std::unique_ptr<velquor_test::SystemctlStandIn> systemctl;
  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<velquor_test::HelperProcess> helper;
};

// Enabled and running: the stop disables and stops it; the give-back enables and starts it again,
// once. A second stop keeps what the first found.
TEST_F(HelperPrefetchTest, AServiceThatRanIsStoppedAndGivenBack) {
  systemctl->set("enabled", true);
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  const Answer hello = client.call(Command::hello, HelloBody{});
  HelloReply features;
  ASSERT_GE(hello.payload.size(), sizeof(features));
  std::memcpy(&features, hello.payload.data(), sizeof(features));
  EXPECT_NE(features.features & kFeaturePrefetch, 0u);

  EXPECT_EQ(client.call(Command::prefetch_service, body(PrefetchAction::stop)).status, Status::ok);
  EXPECT_EQ(systemctl->state(), "disabled inactive");
  EXPECT_EQ(client.call(Command::prefetch_service, body(PrefetchAction::stop)).status, Status::ok);
  EXPECT_EQ(client.call(Command::prefetch_service, body(PrefetchAction::give_back)).status,
            Status::ok);
  EXPECT_EQ(systemctl->state(), "enabled active");
  // Nothing is left to give back.
  EXPECT_EQ(client.call(Command::prefetch_service, body(PrefetchAction::give_back)).status,
            Status::not_ours);
  EXPECT_EQ(systemctl->state(), "enabled active");
  // Only the helper's own unit was ever named.
  EXPECT_EQ(systemctl->calls().find("preload.service") != std::string::npos, true);
  EXPECT_EQ(systemctl->calls().find(" \n"), std::string::npos) << systemctl->calls();
}

// Switched off by the administrator (disabled, or masked), it stays off; a unit masked while the
// program kept it off is not enabled, and the program hears why.
TEST_F(HelperPrefetchTest, AServiceSwitchedOffByTheAdministratorStaysOff) {
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  for (const char* off : {"disabled", "masked"}) {
    SCOPED_TRACE(off);
    systemctl->set(off, false);
    EXPECT_EQ(client.call(Command::prefetch_service, body(PrefetchAction::stop)).status,
              Status::ok);
    EXPECT_EQ(client.call(Command::prefetch_service, body(PrefetchAction::give_back)).status,
              Status::not_ours);
    EXPECT_EQ(systemctl->state(), std::string(off) + " inactive");
  }
  systemctl->set("enabled", true);
  ASSERT_EQ(client.call(Command::prefetch_service, body(PrefetchAction::stop)).status, Status::ok);
  systemctl->set("masked", false);
  const Answer back = client.call(Command::prefetch_service, body(PrefetchAction::give_back));
  EXPECT_EQ(back.status, Status::failed);
  EXPECT_EQ(systemctl->state(), "masked inactive");
}

// Not installed: nothing runs, and the answer says the service is not there; requests other than
// the two actions are turned away.
TEST_F(HelperPrefetchTest, WithoutTheServiceOrWithAnotherRequest) {
  systemctl->set("absent", false);
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  const Answer answer = client.call(Command::prefetch_service, body(PrefetchAction::stop));
  EXPECT_EQ(answer.status, Status::unavailable);
  EXPECT_EQ(answer.detail, ENOENT);
  PrefetchBody other;
  other.action = 3;
  EXPECT_EQ(client.call(Command::prefetch_service, other).status, Status::bad_arguments);
  PrefetchBody padded = body(PrefetchAction::stop);
  padded.reserved[1] = 1;
  EXPECT_EQ(client.call(Command::prefetch_service, padded).status, Status::bad_arguments);
  EXPECT_EQ(systemctl->calls().find("disable"), std::string::npos);
}

}  // namespace
