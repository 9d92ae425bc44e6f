#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include <cstring>
#include <stdexcept>

#include "client/netmap/bridge_server.h"
#include "client/netmap/continent_codes.h"
#include "client/netmap/datacenter.h"
#include "client/netmap/final_server.h"
#include "tests/client/support/log_capture.h"

namespace {

using boost::asio::ip::make_address;

TEST(BridgeServer, AddressesFromTheDescriptor) {
  BridgeServerDescriptor descriptor;
  descriptor.id = libvelquor::BridgeServerID(4);
  descriptor.name = QStringLiteral("Bridge");
  descriptor.tcp_port = 443;
  descriptor.udp_port = 4433;
  descriptor.ipv4.version = 4;
  descriptor.ipv4.ipv4 = 0x0A000001;  // host order: 10.0.0.1
  descriptor.ipv6.version = 6;
  const auto v6 = make_address("2001:db8::5").to_v6().to_bytes();
  std::memcpy(descriptor.ipv6.ipv6, v6.data(), 16);
  const BridgeServer both(descriptor);
  ASSERT_EQ(both.addresses.size(), 2u);
  EXPECT_EQ(both.addresses[0], make_address("10.0.0.1"));
  EXPECT_EQ(both.addresses[1], make_address("2001:db8::5"));
  EXPECT_EQ(both.tcp_port, 443);
  EXPECT_EQ(both.name, QStringLiteral("Bridge"));
  // The routing control's own eight bytes start at 0 and are its to set.
  static_assert(sizeof(both.routing_control_value) == 8);
  EXPECT_EQ(both.routing_control_value, 0u);

  descriptor.ipv4.version = 6;  // the wrong version in the IPv4 slot
  descriptor.ipv6.version = 0;
  try {
    BridgeServer none(descriptor);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "No valid IP address assigned");
  }
}

TEST(FinalServer, CopyKeepsEveryField) {
  FinalServer fs;
  fs.id = libvelquor::FinalServerID(3);
  fs.name = QStringLiteral("Frankfurt");
  fs.country_code = "DE";
  fs.continent = 4;
  fs.can_proxify_ipv6 = true;
  const FinalServer copy(fs);
  EXPECT_EQ(copy, fs);
  EXPECT_TRUE(copy.alias.empty());
}

TEST(Datacenter, RecordFromTheLibrary) {
  const VELQUOR_DATACENTER_RANGE ranges[] = {{0xFFFFFF00, 0x0A000000}, {0xFFFF0000, 0x0B000000}};
  const uint8_t payload[] = {1, 2, 3};
  VELQUOR_DATACENTER source{};
  source.id = 7;
  source.city_id = 3;
  source.pair_count = 2;
  source.pairs = ranges;
  source.game_ping_ipv4 = 0xC0000201;  // 192.0.2.1
  source.game_ping_protocol = 3;
  source.game_ping_port = 9000;
  source.game_ping_payload = payload;
  source.game_ping_payload_size = 3;
  source.alias = {"fra", 3};
  DatacenterTable table;
  insert_datacenter(table, source);
  const auto dc = table.at(libvelquor::DatacenterID(7));
  EXPECT_EQ(dc->lowest_address, 0x0A000000u);
  EXPECT_EQ(dc->highest_address, 0x0B00FFFFu);
  EXPECT_EQ(dc->alias, "fra");
  EXPECT_EQ(dc->payload.size(), 3u);
  const uint8_t expected[] = {192, 0, 2, 1};
  EXPECT_EQ(std::memcmp(&dc->ping_address, expected, 4), 0);
  EXPECT_TRUE(dc->is_pingable());
  EXPECT_TRUE(dc->owns_ipv4(0x0A0000FF));
  EXPECT_FALSE(dc->owns_ipv4(0x0A000100));
  EXPECT_TRUE(dc->owns_ipv4(0x0B00ABCD));

  source.pair_count = 0;
  source.game_ping_payload_size = 0;
  insert_datacenter(table, source);  // replaces the first
  const auto& bare = table.at(libvelquor::DatacenterID(7));
  EXPECT_NE(bare, dc);
  EXPECT_EQ(bare->lowest_address, 0xFFFFFFFFu);
  EXPECT_EQ(bare->highest_address, 0u);
  EXPECT_FALSE(bare->is_pingable());  // UDP without payload
}

TEST(Datacenter, Pingable) {
  struct Case {
    uint32_t address, protocol;
    uint16_t port;
    bool payload, pingable;
  };
  for (const Case c :
       {Case{1, 1, 0, false, true}, Case{0, 1, 0, false, false}, Case{1, 2, 0, false, false},
        Case{1, 2, 80, false, true}, Case{1, 3, 80, false, false}, Case{1, 3, 80, true, true},
        Case{1, 4, 80, true, false}}) {
    Datacenter dc;
    dc.ping_address = c.address;
    dc.ping_protocol = c.protocol;
    dc.ping_port = c.port;
    if (c.payload) dc.payload = {1};
    EXPECT_EQ(dc.is_pingable(), c.pingable) << c.protocol << " " << c.port;
  }
}

TEST(ContinentCodes, Conversions) {
  EXPECT_EQ(continent_flag_from_code("OC"), 32);
  EXPECT_EQ(continent_flag_from_code("oc"), 0);
  EXPECT_EQ(continent_flag_from_code("NAX"), 0);
  EXPECT_EQ(continent_code_from_flag(8), "AS");
  EXPECT_EQ(continent_code_from_flag(3), "");
  EXPECT_EQ(continent_flag_from_index(5), 32);
  EXPECT_EQ(continent_flag_from_index(6), 0);
  ScopedCapturedLog log;
  EXPECT_EQ(continent_index(16), 4u);
  EXPECT_EQ(continent_index(65), 0u);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Invalid continent: A"));
}

}  // namespace
