// The library's bridge-socket callbacks: the hop from the library's thread to the GUI thread,
// the socket records and their round-trip statistics.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "client/host/bridge_socket_table.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/network_map/network_interface.h"
#include "tests/client/support/event_loop.h"

namespace {

using libvelquor::BridgePool;
using libvelquor::BridgePoolID;
using libvelquor::BridgePoolSocket;
using libvelquor::BridgePoolSocketStartupInfo;

class BridgeSocketTableTest : public ::testing::Test {
 protected:
  BridgeSocketTableTest() {
    // Stand-ins for the RTT series: only their addresses travel through the table.
    table.set_rtt_series({
        [this](QObject* parent) {
          EXPECT_EQ(parent, &table);
          return reinterpret_cast<RTT_SamplesGenerator*>(&series[created_series++]);
        },
        [this](RTT_SamplesGenerator* s, uint16_t rtt,
               std::optional<std::chrono::system_clock::time_point> at) {
          samples.emplace_back(s, rtt);
          sample_times.push_back(at);
        },
        [this](RTT_SamplesGenerator* s) { released.push_back(s); },
    });
    table.set_interface_sink([this](uint32_t connection, uint32_t interface) {
      interfaces.emplace_back(connection, interface);
    });
    QObject::connect(&table, &BridgeSocketTable::socket_created,
                     [this](std::shared_ptr<Socket> s) { events.emplace_back("created", s); });
    QObject::connect(&table, &BridgeSocketTable::socket_closed,
                     [this](std::shared_ptr<Socket> s) { events.emplace_back("closed", s); });
  }

  std::shared_ptr<BridgePool> make_pool(uint32_t id) {
    return std::make_shared<BridgePool>(
        nullptr, BridgePoolID(id), nullptr, nullptr, 4, libvelquor::DesiredRoutes{}, nullptr,
        VELQUOR_HOST_ADDRESS{}, 0, std::make_shared<libvelquor::ProcessInformation>("game", 7));
  }
  std::shared_ptr<BridgePoolSocket> make_socket(
      uint32_t pool_id, std::shared_ptr<libvelquor::NetworkInterface> interface = nullptr) {
    return std::make_shared<BridgePoolSocket>(context, BridgePoolID(pool_id),
                                              libvelquor::BridgeProtocol::UDP, libvelquor::Route{},
                                              std::move(interface));
  }
  static BridgePoolSocketStartupInfo info(std::shared_ptr<BridgePool> pool,
                                          std::shared_ptr<BridgePoolSocket> socket) {
    BridgePoolSocketStartupInfo result;
    result.pool = std::move(pool);
    result.socket = std::move(socket);
    result.protocol = 4;
    result.ip_version = 4;
    result.route.expected_ping = 33;
    return result;
  }

  std::shared_ptr<boost::asio::io_context> context = std::make_shared<boost::asio::io_context>();
  BridgeSocketTable table;
  std::array<char, 16> series{};
  int created_series = 0;
  std::vector<std::pair<RTT_SamplesGenerator*, uint16_t>> samples;
  std::vector<std::optional<std::chrono::system_clock::time_point>> sample_times;
  std::vector<RTT_SamplesGenerator*> released;
  std::vector<std::pair<uint32_t, uint32_t>> interfaces;
  std::vector<std::pair<const char*, std::shared_ptr<Socket>>> events;
};

TEST_F(BridgeSocketTableTest, RoundTripStatistics) {
  struct Case {
    std::vector<libvelquor::Ping> rtts;
    int32_t min, max;
    int64_t count;
    int32_t sum, last;
    double jitter;
  };
  const std::vector<Case> cases = {
      {{40}, 40, 40, 1, 40, 40, 0.0},
      {{40, 48}, 40, 48, 2, 88, 48, 0.5},
      {{40, 48, 44}, 40, 48, 3, 132, 44, 0.71875},
      // Only the low 16 bits of a report count.
      {{65536 + 30}, 30, 30, 1, 30, 30, 0.0},
      // A round trip within the first millisecond took one.
      {{0, 2}, 1, 2, 2, 3, 2, 0.0625},
  };
  auto pool = make_pool(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtts.size());
    auto socket = make_socket(1);
    table.on_socket_created(info(pool, socket));
    for (libvelquor::Ping rtt : c.rtts) table.on_socket_rtt_measured(socket.get(), rtt);
    const auto records = table.connectionSockets(1);
    ASSERT_EQ(records.size(), 1u);
    const Socket& s = *records[0];
    EXPECT_EQ(s.min_rtt, c.min);
    EXPECT_EQ(s.max_rtt, c.max);
    EXPECT_EQ(s.rtt_count, c.count);
    EXPECT_EQ(s.rtt_sum, c.sum);
    EXPECT_EQ(s.last_rtt, c.last);
    EXPECT_EQ(s.previous_rtt, c.last);
    EXPECT_DOUBLE_EQ(s.jitter, c.jitter);
    table.on_socket_closed(socket.get());
  }
}

TEST_F(BridgeSocketTableTest, ANewRecordStartsEmpty) {
  auto pool = make_pool(3);
  auto socket = make_socket(3);
  table.on_socket_created(info(pool, socket));
  const auto records = table.connectionSockets(3);
  ASSERT_EQ(records.size(), 1u);
  const Socket& s = *records[0];
  EXPECT_EQ(s.socket.lock(), socket);
  EXPECT_EQ(s.pool, pool);
  EXPECT_EQ(s.protocol, 4);
  EXPECT_EQ(s.ip_version, 4);
  EXPECT_EQ(s.route.expected_ping, 33u);
  EXPECT_FALSE(s.closed);
  EXPECT_EQ(s.min_rtt, 2147483647);
  EXPECT_EQ(s.max_rtt, -2147483647 - 1);
  EXPECT_EQ(s.rtt_count, 0);
  EXPECT_FALSE(s.last_rtt);
  EXPECT_EQ(s.previous_rtt, -1);
  EXPECT_NE(s.rtt_generator, nullptr);
}

TEST_F(BridgeSocketTableTest, CallbacksFromTheLibrarysThreadArriveInOrder) {
  table.install_library_callbacks();
  auto pool = make_pool(9);
  auto socket = make_socket(9);
  std::thread library([&] {
    const BridgePoolSocketStartupInfo startup = info(pool, socket);
    velquor_callback_connection_socket_created(&startup);
    for (libvelquor::Ping rtt : {40, 48, 44}) {
      velquor_callback_connection_socket_rtt_measured(socket, rtt);
    }
    velquor_callback_connection_socket_closed(socket);
  });
  library.join();
  EXPECT_EQ(table.size(), 0u) << "nothing happens on the library's thread";

  drain_events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_STREQ(events[0].first, "created");
  EXPECT_STREQ(events[1].first, "closed");
  EXPECT_EQ(events[0].second, events[1].second);
  const Socket& record = *events[1].second;
  EXPECT_TRUE(record.closed);
  EXPECT_EQ(record.rtt_count, 3) << "every RTT arrived before the close";
  EXPECT_DOUBLE_EQ(record.jitter, 0.71875);
  EXPECT_EQ(record.rtt_generator, nullptr);
  ASSERT_EQ(samples.size(), 3u);
  EXPECT_EQ(samples[0].second, 40);
  EXPECT_EQ(samples[2].second, 44);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0], samples[0].first);
  EXPECT_EQ(table.size(), 0u);

  // The deleted callback that follows a closed one finds no record: one close in all.
  socket.reset();
  drain_events();
  EXPECT_EQ(events.size(), 2u);
}

// The library measures two or more round trips a game packet: the GUI thread takes them in
// batches, each with the time it was measured, and one measured while a batch is on its way
// follows with the next.
TEST_F(BridgeSocketTableTest, RoundTripsFromTheLibraryComeInBatchesWithTheirTimes) {
  table.install_library_callbacks();
  auto pool = make_pool(10);
  auto socket = make_socket(10);
  const BridgePoolSocketStartupInfo startup = info(pool, socket);
  velquor_callback_connection_socket_created(&startup);
  drain_events();
  const auto measure = [&](std::vector<libvelquor::Ping> rtts) {
    std::thread library([&] {
      for (libvelquor::Ping rtt : rtts)
        velquor_callback_connection_socket_rtt_measured(socket, rtt);
    });
    library.join();
  };
  const auto before = std::chrono::system_clock::now();
  measure({40, 41});
  const auto measured_by = std::chrono::system_clock::now();
  // Taken later than measured: the times are the measurements'.
  std::this_thread::sleep_for(BridgeSocketTable::kRttDeliveryPeriod);
  drain_events();
  ASSERT_EQ(samples.size(), 2u);
  for (const auto& at : sample_times) {
    ASSERT_TRUE(at.has_value());
    EXPECT_GE(*at, before);
    EXPECT_LE(*at, measured_by);
  }
  // While that batch's period runs, a new measurement waits for its end, and then arrives.
  measure({42});
  ASSERT_TRUE(wait_for([&] { return samples.size() == 3u; }));
  EXPECT_EQ(samples[2].second, 42);
  EXPECT_EQ(table.connectionSockets(10).at(0)->rtt_count, 3);
  velquor_callback_connection_socket_closed(socket);
  drain_events();
}

TEST_F(BridgeSocketTableTest, ADeletedSocketClosesItsRecord) {
  table.install_library_callbacks();
  auto pool = make_pool(4);
  auto socket = make_socket(4);
  {
    const BridgePoolSocketStartupInfo startup = info(pool, socket);
    velquor_callback_connection_socket_created(&startup);
  }
  drain_events();
  socket.reset();  // the library's last reference: the deleted callback
  // Until the GUI thread handles the deletion, the record is still there.
  EXPECT_EQ(table.connectionSockets(4).size(), 1u);
  drain_events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_STREQ(events[1].first, "closed");
  EXPECT_TRUE(table.connectionSockets(4).empty());
}

TEST_F(BridgeSocketTableTest, ReportsForUnknownSocketsAreDropped) {
  auto pool = make_pool(5);
  auto socket = make_socket(5);
  table.on_socket_rtt_measured(socket.get(), 40);
  table.on_socket_closed(socket.get());
  EXPECT_EQ(table.size(), 0u);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(samples.empty());
}

TEST_F(BridgeSocketTableTest, ASocketsInterfaceGoesToItsConnectionWhateverItsId) {
  auto pool = make_pool(6);
  auto zero = std::make_shared<libvelquor::NetworkInterface>();
  auto seven = std::make_shared<libvelquor::NetworkInterface>();
  seven->id = libvelquor::NetworkInterfaceID(7);
  auto without = make_socket(6);
  auto on_zero = make_socket(6, zero);
  auto on_seven = make_socket(6, seven);
  table.on_socket_created(info(pool, without));
  table.on_socket_created(info(pool, on_zero));
  table.on_socket_created(info(pool, on_seven));
  EXPECT_EQ(interfaces, (std::vector<std::pair<uint32_t, uint32_t>>{{6, 0}, {6, 7}}));
  EXPECT_EQ(table.connectionSockets(6).size(), 3u) << "a socket without interface is recorded";
  EXPECT_TRUE(table.connectionSockets(60).empty());
}

TEST_F(BridgeSocketTableTest, WithoutAnInstalledTableTheCallbacksDoNothing) {
  {
    BridgeSocketTable gone;
    gone.install_library_callbacks();
  }
  auto pool = make_pool(8);
  auto socket = make_socket(8);
  const BridgePoolSocketStartupInfo startup = info(pool, socket);
  velquor_callback_connection_socket_created(&startup);
  velquor_callback_connection_socket_rtt_measured(socket, 10);
  velquor_callback_connection_socket_closed(socket);
  drain_events();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_TRUE(events.empty());
}

}  // namespace
