// The one way back from the routing library's callbacks: which receiver a callback reaches
// as receivers come and go, and the alerts that wait while no receiver takes them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/host/library_callbacks.h"
#include "tests/client/support/event_loop.h"

namespace {

struct RecordingNotices : LibraryNotices {
  void authentication_expired() override { heard.push_back("authentication"); }
  void password_expired() override { heard.push_back("password"); }
  std::vector<std::string> heard;
};

TEST(LibraryCallbacksTest, NoticesReachTheReceiverInstalledLast) {
  const WebServiceHooks hooks = library_callbacks::web_service_hooks();
  RecordingNotices first;
  RecordingNotices second;
  library_callbacks::set_notices(&first);
  hooks.authentication_expired();
  library_callbacks::set_notices(&second);
  // Removing a receiver that was replaced leaves the one installed.
  library_callbacks::remove_notices(&first);
  hooks.password_expired();
  library_callbacks::remove_notices(&second);
  hooks.authentication_expired();
  EXPECT_EQ(first.heard, std::vector<std::string>{"authentication"});
  EXPECT_EQ(second.heard, std::vector<std::string>{"password"});
}

struct NoConnectionEvents : LibraryConnectionEvents {
  void connection_rejected(libvelquor::BridgePool&, const char*) override {}
  void payload_received(libvelquor::BridgePool&, const std::uint8_t*, std::size_t) override {}
  void upstream_buffer_state_changed(libvelquor::BridgePool&, bool) override {}
  void ping_measured(libvelquor::BridgePool&, libvelquor::Ping) override {}
  void tcp_fin_received(libvelquor::BridgePool&) override {}
  void close_initiated(libvelquor::BridgePool&) override {}
  void connection_closed(libvelquor::BridgePool&) override {}
};

TEST(LibraryCallbacksTest, TheConnectionReceiverIsHeldOnlyWhileItLives) {
  auto first = std::make_shared<NoConnectionEvents>();
  auto second = std::make_shared<NoConnectionEvents>();
  library_callbacks::set_connection_events(first);
  EXPECT_EQ(library_callbacks::connection_events(), first);
  library_callbacks::set_connection_events(second);
  library_callbacks::remove_connection_events(first.get());
  EXPECT_EQ(library_callbacks::connection_events(), second);
  second.reset();
  EXPECT_EQ(library_callbacks::connection_events(), nullptr);
  library_callbacks::remove_connection_events(nullptr);
}

struct RecordingAlerts : LibraryAlerts {
  bool takes_alerts() const override { return takes; }
  void alert_received(std::int64_t created_at, const QString& script) override {
    taken.push_back({created_at, script});
  }
  bool takes = true;
  std::vector<std::pair<std::int64_t, QString>> taken;
};

void arrive(std::int64_t created_at, const char* script) {
  library_callbacks::web_service_hooks().alert_received(created_at, script,
                                                        std::string(script).size());
  drain_events();
}

TEST(LibraryCallbacksTest, AlertsWaitUntilAReceiverTakesThem) {
  library_callbacks::take_waiting_alerts();
  arrive(1, "without a receiver");
  RecordingAlerts alerts;
  alerts.takes = false;
  library_callbacks::set_alerts(&alerts);
  arrive(2, "not taken yet");
  EXPECT_TRUE(alerts.taken.empty());
  EXPECT_EQ(library_callbacks::waiting_alert_count(), 2);

  alerts.takes = true;
  arrive(3, "taken");
  ASSERT_EQ(alerts.taken.size(), 1u);
  EXPECT_EQ(alerts.taken[0].second, "taken");
  const auto waiting = library_callbacks::take_waiting_alerts();
  ASSERT_EQ(waiting.size(), 2);
  EXPECT_EQ(waiting[0].first, 1);
  EXPECT_EQ(waiting[1].first, 2);
  EXPECT_EQ(library_callbacks::waiting_alert_count(), 0);

  library_callbacks::remove_alerts(&alerts);
  arrive(4, "after removal");
  EXPECT_EQ(alerts.taken.size(), 1u);
  EXPECT_EQ(library_callbacks::take_waiting_alerts().size(), 1);
}

}  // namespace
