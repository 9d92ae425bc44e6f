// The service's remote pings replace the final-server tables of the program's datacenter records
// whole, and the tables of a login are handed over to readers on other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "client/netmap/datacenter_remote_pings.h"
#include "client/netmap/published_catalogue.h"

namespace {

using libvelquor::DatacenterID;
using libvelquor::FinalServerID;
using Table = Datacenter::FinalServerTable;

std::shared_ptr<Datacenter> datacenter(uint32_t id) {
  auto record = std::make_shared<Datacenter>();
  record->id = DatacenterID(id);
  return record;
}

Table table_of(std::initializer_list<std::pair<uint32_t, int32_t>> pairs) {
  Table table;
  for (const auto& [fs, ping] : pairs) table.push_back({FinalServerID(fs), ping});
  return table;
}

TEST(DatacenterFinalServers, ReplacedWholeWhileReadersKeepWhatTheyTook) {
  const auto record = datacenter(10);
  ASSERT_NE(record->final_servers(), nullptr);
  EXPECT_TRUE(record->final_servers()->empty()) << "a new record has an empty table";

  EXPECT_TRUE(record->replace_final_servers(table_of({{100, 2}, {101, 7}})));
  const auto taken = record->final_servers();
  EXPECT_FALSE(record->replace_final_servers(table_of({{100, 2}, {101, 7}})))
      << "the same list is kept";
  EXPECT_EQ(record->final_servers(), taken);

  EXPECT_TRUE(record->replace_final_servers(table_of({{100, 4}})));
  EXPECT_EQ(*taken, table_of({{100, 2}, {101, 7}})) << "the reader's table did not change";
  EXPECT_EQ(*record->final_servers(), table_of({{100, 4}}));
}

TEST(DatacenterFinalServers, LatencyToAFinalServer) {
  const auto record = datacenter(10);
  EXPECT_FALSE(record->latency_to(FinalServerID(100))) << "empty table";
  record->replace_final_servers(
      table_of({{90, 9}, {100, 5}, {101, Datacenter::kMissingLatency}, {103, 0}}));
  struct Case {
    uint32_t final_server;
    std::optional<int32_t> latency;
  };
  const Case cases[] = {{90, 9}, {100, 5}, {103, 0},
                        {101, std::nullopt},  // the service gave none
                        {102, std::nullopt},  // not in the table
                        {89, std::nullopt},   {104, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(record->latency_to(FinalServerID(c.final_server)), c.latency) << c.final_server;
  }
}

TEST(DatacenterFinalServers, ConcurrentReadersSeeOnlyWholeTables) {
  const auto record = datacenter(10);
  const Table first = table_of({{100, 2}, {101, 7}, {102, 1000}});
  const Table second = table_of({{100, 5}, {103, 9}});
  record->replace_final_servers(first);
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 2; ++i) {
    readers.emplace_back([&] {
      while (!done.load()) {
        const auto table = record->final_servers();
        if (*table != first && *table != second) ++torn;
      }
    });
  }
  for (int round = 0; round < 20000; ++round) {
    record->replace_final_servers(round % 2 ? first : second);
  }
  done = true;
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(torn.load(), 0);
}

class RemotePingsIntake : public ::testing::Test {
 protected:
  RemotePingsIntake() {
    for (uint32_t id : {10u, 11u, 12u}) table[DatacenterID(id)] = datacenter(id);
    table[DatacenterID(12)]->replace_final_servers(table_of({{100, 40}}));
  }

  void set(uint32_t dc, std::initializer_list<std::pair<uint32_t, int32_t>> pairs) {
    auto& inner = pings.map[DatacenterID(dc)];
    inner.clear();
    for (const auto& [fs, ping] : pairs) inner[FinalServerID(fs)] = ping;
  }

  std::size_t apply() {
    return apply_datacenter_remote_pings(
        pings, [this](DatacenterID id) { return find_datacenter(table, id); });
  }

  Table final_servers_of(uint32_t dc) { return *table[DatacenterID(dc)]->final_servers(); }

  DatacenterTable table;
  DatacenterToFinalPings pings;
};

TEST_F(RemotePingsIntake, EachMeasuredDatacenterGetsItsPairsInFinalServerOrder) {
  set(10, {{101, 7}, {100, 2}});
  set(11, {{101, 3}});
  set(99, {{100, 1}});  // a datacenter the login does not know
  EXPECT_EQ(apply(), 2u);
  EXPECT_EQ(final_servers_of(10), table_of({{100, 2}, {101, 7}}));
  EXPECT_EQ(final_servers_of(11), table_of({{101, 3}}));
  EXPECT_EQ(final_servers_of(12), table_of({{100, 40}})) << "not measured: kept";
  EXPECT_EQ(pings.cell.immutable_count(), 0) << "the borrow is released";

  // Applied again: nothing changes; a new measurement replaces only its datacenter's table.
  EXPECT_EQ(apply(), 0u);
  set(11, {{101, 5}, {102, 1000}});
  EXPECT_EQ(apply(), 1u);
  EXPECT_EQ(final_servers_of(11), table_of({{101, 5}, {102, 1000}}));
  set(10, {});
  EXPECT_EQ(apply(), 1u);
  EXPECT_TRUE(final_servers_of(10).empty()) << "an entry without pairs empties the table";
}

TEST_F(RemotePingsIntake, EntriesHeldForWritingAreNotRead) {
  set(10, {{100, 2}});
  {
    auto writing = pings.cell.borrow_mut();
    try {
      apply();
      FAIL() << "read while held for writing";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "Mutable reference has been already taken.");
    }
  }
  EXPECT_TRUE(final_servers_of(10).empty());
  EXPECT_EQ(apply(), 1u) << "once released they are read";
  EXPECT_EQ(apply_datacenter_remote_pings(pings, {}), 0u) << "no lookup: nothing found";
}

TEST(PublishedCatalogue, LastLoginsTablesForEveryThread) {
  PublishedCatalogue catalogue;
  EXPECT_EQ(catalogue.datacenters(), nullptr);
  EXPECT_EQ(catalogue.find_datacenter(DatacenterID(10)), nullptr) << "no table yet";

  auto first = std::make_shared<DatacenterTable>();
  (*first)[DatacenterID(10)] = datacenter(10);
  catalogue.publish_datacenters(first);
  EXPECT_EQ(catalogue.find_datacenter(DatacenterID(10)), (*first)[DatacenterID(10)]);
  EXPECT_EQ(catalogue.find_datacenter(DatacenterID(11)), nullptr);

  // A reader keeps the table it took when the next login replaces it.
  const auto taken = catalogue.datacenters();
  auto second = std::make_shared<DatacenterTable>();
  (*second)[DatacenterID(11)] = datacenter(11);
  first.reset();
  catalogue.publish_datacenters(second);
  EXPECT_EQ(taken->size(), 1u);
  EXPECT_EQ(catalogue.find_datacenter(DatacenterID(10)), nullptr);
  EXPECT_NE(catalogue.find_datacenter(DatacenterID(11)), nullptr);

  auto groups = std::make_shared<libvelquor::IpGroupMap>();
  catalogue.publish_ip_groups(groups);
  EXPECT_EQ(catalogue.ip_groups(), groups);

  catalogue.drop_datacenters();
  EXPECT_EQ(catalogue.find_datacenter(DatacenterID(11)), nullptr);
  EXPECT_EQ(catalogue.ip_groups(), groups) << "the logout drops only the datacenters";
}

}  // namespace
