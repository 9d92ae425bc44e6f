#include "libvelquor/api/api.h"

#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/post.hpp>
#include <optional>
#include <string>
#include <vector>

#include "libvelquor/api/start_progress.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/network_map/network_map.h"

namespace libvelquor {
namespace {

std::vector<std::string>& debug_lines() {
  static std::vector<std::string> lines;
  return lines;
}

class ApiTest : public ::testing::Test {
 protected:
  ApiTest() {
    debug_lines().clear();
    velquor_log_set_debug_handler([](const char* line) { debug_lines().emplace_back(line); });
  }
  ~ApiTest() override { velquor_log_set_debug_handler(nullptr); }

  bool logged(const std::string& line) const {
    for (const auto& l : debug_lines()) {
      if (l == line) return true;
    }
    return false;
  }

  std::shared_ptr<boost::asio::io_context> io = std::make_shared<boost::asio::io_context>();
};

TEST(StartProgressTest, Snapshots) {
  struct Case {
    StartProgress::Phase phase;
    uint64_t total;
    uint64_t loaded;
    const char* text;
    int32_t percent;
  };
  const Case cases[] = {
      {StartProgress::initialization, 0, 0, "Initialization", 0},
      {StartProgress::loading_initial_data, 0, 0, "Loading magic routes", 17},
      {StartProgress::loading_initial_data, 2048, 512, "Loading magic routes: 512 B of 2 KB", 32},
      {StartProgress::loading_initial_data, 2048, 2048, "Loading magic routes: 2 KB of 2 KB", 79},
      {StartProgress::loading_initial_data, 1u << 30, 1536, "Loading magic routes: 1.5 KB of 1 GB",
       17},
      {StartProgress::loading_initial_data, 100, 1'000'000'000,
       "Loading magic routes: 954 MB of 100 B", 79},
      {StartProgress::completed, 0, 0, "Completed", 100},
  };
  for (const Case& c : cases) {
    StartProgress progress;
    progress.advance_to(c.phase);
    progress.on_content_length(c.total);
    progress.on_bytes_received(c.loaded);
    const StartProgress::Snapshot snapshot = progress.get();
    EXPECT_EQ(snapshot.text, c.text);
    EXPECT_EQ(snapshot.percent, c.percent);
  }
}

TEST(StartProgressTest, PhaseOnlyRisesAndUnknownPhasesHaveNoText) {
  StartProgress progress;
  progress.advance_to(StartProgress::unpack_applications);
  progress.advance_to(StartProgress::authentication);
  EXPECT_EQ(progress.get().percent, 92);
  progress.advance_to(static_cast<StartProgress::Phase>(101));
  EXPECT_EQ(progress.get().text, "");
  EXPECT_EQ(progress.get().percent, 101);
}

TEST(StartProgressTest, SizeTexts) {
  EXPECT_EQ(start_progress_size_text(1023), "1023 B");
  EXPECT_EQ(start_progress_size_text(1536), "1.5 KB");
  EXPECT_EQ(start_progress_size_text(1'023'488), "999 KB");
  EXPECT_EQ(start_progress_size_text(5u << 20), "5 MB");
  EXPECT_EQ(start_progress_size_text(uint64_t{3} << 40), "3 TB");
}

TEST_F(ApiTest, SettingsAndAccessorsOfAFreshObject) {
  const auto api = API::create(io);
  EXPECT_TRUE(api->web_service);
  EXPECT_FALSE(api->get_nullable_network_map());
  EXPECT_FALSE(api->get_nullable_apps());
  EXPECT_EQ(api->get_start_progress().get().text, "Initialization");
  api->settings.flags = 0x01;
  api->set_high_udp_ports(false);
  EXPECT_EQ(api->settings.flags.load(), 0x01);
  api->set_high_udp_ports(true);
  api->set_high_udp_ports(true);
  EXPECT_EQ(api->settings.flags.load(), 0x09);
  EXPECT_TRUE(logged("High UDP ports is enabled"));
  EXPECT_FALSE(api->set_multibridge_routes(true));
  EXPECT_TRUE(api->set_multibridge_routes(true));
  EXPECT_TRUE(api->get_background_ping_smart_optimization_filter_threadsafe());
}

TEST_F(ApiTest, NotStartedYet) {
  const auto api = API::create(io);
  const auto geolocation = api->get_ip_geolocation(boost::asio::ip::make_address_v4("1.2.3.4"));
  ASSERT_TRUE(std::holds_alternative<Error>(geolocation));
  EXPECT_STREQ(std::get<Error>(geolocation).message(), "Not started.");
  // A start without hardware identifier fails before any request and leaves the API stopped.
  std::optional<std::string> start_error;
  const StartupOptions options;  // must outlive the start
  boost::asio::co_spawn(*io, api->start(options),
                        [&](std::exception_ptr, Error error) { start_error = error.c_str(); });
  io->run();
  EXPECT_EQ(start_error, "HardwareID is not specified.");
  // Only the setting changes while there is no map.
  EXPECT_FALSE(api->set_background_routes_update(true));
  EXPECT_TRUE(api->get_settings().background_routes_update.load());
  api->stop();
  EXPECT_TRUE(logged("Stop..."));
  EXPECT_TRUE(logged("Stopped"));
  EXPECT_TRUE(api->stop_flag->load());
}

TEST_F(ApiTest, BackgroundRoutesUpdateSwitchesTheMap) {
  const auto api = API::create(io);
  api->network_map = std::make_shared<NetworkMap>();
  int cycles = 0;
  api->network_map->background_ping_cycle = [&](const BorrowedStopFlag&) {
    ++cycles;
    return Error::success();
  };
  EXPECT_FALSE(api->set_background_routes_update(true));
  EXPECT_EQ(cycles, 1);
  EXPECT_TRUE(api->network_map->background_ping_enabled);
  EXPECT_TRUE(api->network_map->remote_pings_refresh_enabled);
  EXPECT_FALSE(api->set_background_routes_update(true));
  EXPECT_EQ(cycles, 1);  // same value: nothing happens
  EXPECT_FALSE(api->set_background_routes_update(false));
  EXPECT_FALSE(api->network_map->background_ping_enabled);
  EXPECT_FALSE(api->network_map->remote_pings_refresh_enabled);
  EXPECT_TRUE(logged("Bridges will not be pinged in background"));
}

TEST_F(ApiTest, StopEndsTheTimerLoop) {
  const auto api = API::create(io);
  api->start_timer_events(api->get_stop_flag());
  boost::asio::post(*io, [api] { api->stop(); });
  io->run_for(std::chrono::seconds(5));
  EXPECT_TRUE(logged("Event timer has been stopped"));
}

}  // namespace
}  // namespace libvelquor
