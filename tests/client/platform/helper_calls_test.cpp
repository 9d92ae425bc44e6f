// The program's calls to velquor-helper as the window's thread makes them, over a stand-in of the
// helper that answers as the test says and can hang: a call that finds the connection ended
// tells whoever waits for the helper's notices.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/platform/linux/helper_link.h"
#include "tests/client/support/event_loop.h"
#include "tests/support/helper_stand_in.h"

namespace {

namespace vh = velquor_helper;

class HelperCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    helper = velquor_test::HelperStandIn::start(error);
    if (!helper) GTEST_SKIP() << error;
    HelperLink::Options options;
    options.socket_path = helper->socket_path();
    link = std::make_shared<HelperLink>(options);
    ASSERT_EQ(link->connect_to_running(), "");
  }

  std::unique_ptr<velquor_test::HelperStandIn> helper;
  std::shared_ptr<HelperLink> link;
};

// The flow divert waits on the connection's descriptor for notices and for its end; a call of
// another thread that reads the end first closes that descriptor, and the divert would never
// learn that its helper has gone (and never take a new one up).
TEST_F(HelperCallsTest, ACallThatFindsTheConnectionEndedTellsWhoeverWaitsForNotices) {
  int told = 0;
  link->set_notice_waiting([&] { ++told; });
  helper->hang_up();
  ASSERT_TRUE(wait_for([&] {
    link->call(vh::Command::class_stats);
    return !link->connected();
  }));
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(link->take_notices().lost);
}

}  // namespace
