/*
 * Feeds serialized catalogues to deserialize_initial_data and checks the records it builds, the
 * code it returns and the lines it logs. The helper `read` puts the bytes into the record, runs
 * the reading for a user in DE and folds the returned Error into an Outcome, whose text separates
 * a failure tied to one record from other failures. Many tests start from one small catalogue and
 * damage, cut or reorder it; others build messages by hand to reach long lists, large ids or
 * repeated ids. Ownership between applications and the records they link is checked by dropping
 * the catalogue and watching weak pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue_digest.h"
#include "catalogue_fixture.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/network_map/initial_data.h"
#include "log_capture.h"
#include "tests/libvelquor/schema/wire_pieces.h"

namespace libvelquor {
namespace {
namespace pb = Velquor_WebService_Protocol_L2;
using testing::append_element;
using testing::ipv4_number;

// Bridges are compared with this country: in the small catalogue bridge 1 ends up with
// same_country_as_user set and bridge 3 without it.
const VELQUOR_COUNTRY_CODE kUserDE = VELQUOR_COUNTRY_CODE::from_text("DE");

// Looks at the six containers of built records and at nothing else: raw_bytes, remote_pings3 and
// community_servers may hold data while this returns true.
bool nothing_built(const VELQUOR_INITIAL_DATA& record) {
  return record.apps.empty() && record.bridges.empty() && record.final_servers.empty() &&
         record.datacenters.empty() && record.ip_groups.empty() && record.cities.empty();
}

// Outcome of one reading: the code, and the reason of a record that ended it.
struct Outcome {
  // Success is code 0, so starting at -1 keeps an outcome that was never filled from passing as a
  // success.
  int code = -1;
  std::string raised;
};

// Turns the result of a reading into plain values for EXPECT_EQ. `raised` stays empty both on
// success and on a failure that is not a record failure, so tests must look at the code as well.
Outcome outcome_of(const Error& failure) {
  Outcome outcome;
  outcome.code = failure.code();
  // The text is copied into a string of its own, because the Error passed in by the helpers is a
  // temporary that is gone once they return.
  if (is_record_failure(failure)) outcome.raised = failure.view();
  return outcome;
}

// The reader takes its input from the record itself, so raw_bytes has to be set before the call.
// Nothing is cleared here: a caller that passes a used record hands over its earlier contents too.
Outcome read(VELQUOR_INITIAL_DATA& record, const std::string& bytes) {
  record.raw_bytes = bytes;
  return outcome_of(deserialize_initial_data(record, kUserDE));
}

class InitialDataTest : public ::testing::Test {
 protected:
  // googletest makes a new fixture object for each test, so lines and records do not carry over
  // between tests. Declared first, the capture is destroyed after the record. Within a test, loops
  // that check lines case by case call log.clear() themselves.
  testing::LogCapture log;
  VELQUOR_INITIAL_DATA record;
};

TEST_F(InitialDataTest, ReadsTheWholeCatalogue) {
  const Outcome outcome = read(record, testing::small_catalogue().SerializeAsString());
  // Must stop the test on failure: the lookups below use at(), which throws for an absent id, and
  // the printed reason would be lost behind that exception.
  ASSERT_EQ(outcome.code, 0) << outcome.raised;

  ASSERT_EQ(record.cities.size(), 2u);
  EXPECT_EQ(record.cities[0].id, 1);
  EXPECT_EQ(record.cities[0].name, "Berlin");
  EXPECT_EQ(record.cities[0].country_code[0], 'D');
  EXPECT_EQ(record.cities[0].country_code[1], 'E');
  EXPECT_EQ(record.cities[1].name, "Paris");

  ASSERT_EQ(record.datacenters.size(), 2u);
  const Datacenter& dc11 = *record.datacenters.at(DatacenterID(11));
  EXPECT_TRUE(dc11.owns_ipv4(ipv4_number("192.168.0.9")));
  // Datacenter 10 owns this same address, as checked below. Ranges of two datacenters may overlap,
  // and neither takes the address away from the other.
  EXPECT_TRUE(dc11.owns_ipv4(ipv4_number("10.1.0.1")));
  EXPECT_FALSE(dc11.owns_ipv4(ipv4_number("10.2.0.1")));
  // game_ping is null for a datacenter without one, so the test has to stop here before the port
  // is read through it.
  ASSERT_NE(dc11.game_ping, nullptr);
  EXPECT_EQ(dc11.game_ping->port, 8080);
  EXPECT_TRUE(record.datacenters.at(DatacenterID(10))->owns_ipv4(ipv4_number("10.1.0.1")));

  EXPECT_EQ(record.final_servers.size(), 3u);
  EXPECT_EQ(record.final_servers.at(FinalServerID(102))->continent,
            VELQUOR_CONTINENT_NORTH_AMERICA);

  // Bridge 2 (lower-case country) is left out; the later bridge 3 is there.
  ASSERT_EQ(record.bridges.size(), 2u);
  EXPECT_EQ(record.bridges[0]->id, BridgeServerID(1));
  EXPECT_TRUE(record.bridges[0]->same_country_as_user);
  // The index is a position among the bridges that were kept, not an id: with bridge 2 left out,
  // bridge 3 moves up to index 1.
  EXPECT_EQ(record.bridges[1]->id, BridgeServerID(3));
  EXPECT_FALSE(record.bridges[1]->same_country_as_user);
  EXPECT_TRUE(log.has_error("Cannot construct bridge: Cannot detect continent by country code"));

  ASSERT_EQ(record.apps.size(), 2u);
  const App& game = *record.apps.at(AppID(500));
  EXPECT_TRUE(game.is_game);
  // The application also names final server 99 and datacenter 77, which the catalogue does not
  // have. They leave no null entry behind, so the lists hold just the links that were found.
  ASSERT_EQ(game.targets.final_servers.size(), 2u);
  // Comparing the shared pointers proves that the application points at the very object in the
  // map, not at an equal copy of it.
  EXPECT_EQ(game.targets.final_servers[0], record.final_servers.at(FinalServerID(100)));
  EXPECT_EQ(game.targets.final_servers[1]->id, FinalServerID(101));
  ASSERT_EQ(game.targets.datacenters.size(), 1u);
  // Unlike the final servers, datacenters are listed as raw pointers. What keeps them alive is
  // held elsewhere in the application, which the lifetime test below relies on.
  EXPECT_EQ(game.targets.datacenters[0], record.datacenters.at(DatacenterID(10)).get());
  EXPECT_TRUE(log.has_error("[App #500] FS #99 not found"));
  EXPECT_TRUE(log.has_error("[App #500] Datacenter #77 not found"));

  ASSERT_EQ(record.ip_groups.size(), 2u);
  EXPECT_TRUE(record.ip_groups.at(IpGroupID(7))->owns_ipv4(ipv4_number("172.20.0.1")));
  EXPECT_FALSE(record.ip_groups.at(IpGroupID(8))->owns_ipv4(ipv4_number("172.20.0.1")));
  EXPECT_TRUE(record.ip_groups.at(IpGroupID(8))->owns_ipv4(ipv4_number("172.16.5.1")));

  // The remote pings and the community server are handed on as their bytes.
  const pb::InitialData2 catalogue = testing::small_catalogue();
  EXPECT_EQ(record.remote_pings3, catalogue.remote_pings3().SerializeAsString());
  EXPECT_EQ(record.community_servers,
            std::vector<std::string>{catalogue.sorted_community_servers(0).SerializeAsString()});
  // One line for bridge 2 and two for the unknown links, all asserted above. The total makes an
  // extra or doubled line fail too.
  EXPECT_EQ(log.errors().size(), 3u);
}

// An application's links hold the catalogue's datacenters for as long as the application lives,
// also when the catalogue's own maps are gone, and no longer.
TEST_F(InitialDataTest, ApplicationsKeepTheirDatacentersAliveAndNoLonger) {
  ASSERT_EQ(read(record, testing::small_catalogue().SerializeAsString()).code, 0);
  std::shared_ptr<App> game = record.apps.at(AppID(500));
  // Weak pointers observe the datacenters without owning them, so they cannot themselves keep
  // alive what the test expects to go away.
  const std::weak_ptr<Datacenter> linked = record.datacenters.at(DatacenterID(10));
  const std::weak_ptr<Datacenter> other = record.datacenters.at(DatacenterID(11));
  VELQUOR_INITIAL_DATA emptied;
  // The swap moves the maps and raw_bytes out of the record, and the assignment then destroys
  // them. From here on the application may depend neither on the maps nor on the message bytes.
  std::swap(record, emptied);
  emptied = VELQUOR_INITIAL_DATA();

  ASSERT_FALSE(linked.expired());
  ASSERT_EQ(game->targets.datacenters.size(), 1u);
  EXPECT_EQ(game->targets.datacenters[0], linked.lock().get());
  EXPECT_EQ(game->targets.datacenters[0]->id, DatacenterID(10));
  EXPECT_TRUE(game->targets.datacenters[0]->owns_ipv4(ipv4_number("10.1.0.1")));
  // The listed pointers are raw, so copying them alone would leave them dangling after the reset.
  // The copied application has to take its own share in the datacenters.
  App copy = *game;
  game.reset();
  EXPECT_FALSE(linked.expired()) << "the copy's links hold it";
  EXPECT_TRUE(copy.targets.datacenters[0]->owns_ipv4(ipv4_number("10.1.0.1")));
  { const App gone = std::move(copy); }
  // The links moved from `copy` into `gone`, which died with its block. If the moved-from
  // application had kept a share, this datacenter would still be alive although nothing visible
  // uses it.
  EXPECT_TRUE(linked.expired());
  // Datacenter 11 is not among the application's links, yet it must not be left behind once the
  // last application is gone.
  EXPECT_TRUE(other.expired());
}

// The catalogue's final servers share one reference count, as its datacenters do: an
// application's links hold every one of them for as long as the application lives, also when
// the catalogue's own maps are gone, and no longer.
TEST_F(InitialDataTest, ApplicationsKeepTheirFinalServersAliveAndNoLonger) {
  ASSERT_EQ(read(record, testing::small_catalogue().SerializeAsString()).code, 0);
  // This pointer owns a share as well. It is dropped further down, before the application's links
  // are used on their own.
  std::shared_ptr<FinalServer> first = record.final_servers.at(FinalServerID(100));
  for (const auto& [id, server] : record.final_servers) {
    // owner_before orders pointers by their control block rather than by address. When neither
    // comes before the other, both share one count, even though they point at different servers.
    EXPECT_FALSE(server.owner_before(first) || first.owner_before(server)) << id.value();
  }
  std::shared_ptr<App> game = record.apps.at(AppID(500));
  const std::weak_ptr<FinalServer> linked = first;
  const std::weak_ptr<FinalServer> other = record.final_servers.at(FinalServerID(102));
  VELQUOR_INITIAL_DATA emptied;
  std::swap(record, emptied);
  emptied = VELQUOR_INITIAL_DATA();

  ASSERT_EQ(game->targets.final_servers.size(), 2u);
  EXPECT_EQ(game->targets.final_servers[0], first);
  // With this share gone, the application's list is the one owner left, so the reads that follow
  // prove that it suffices.
  first.reset();
  EXPECT_EQ(game->targets.final_servers[0]->country_code, "DE");
  EXPECT_EQ(game->targets.final_servers[1]->id, FinalServerID(101));
  EXPECT_EQ(game->targets.final_servers[1]->country_code, "FR");
  // Server 102 is not linked by application 500. It survives because releasing servers one by one
  // is impossible under a common count.
  EXPECT_FALSE(other.expired()) << "one count for all of them";
  {
    // Here the list alone is copied, without its application. That is enough for final servers,
    // since the entries are owning pointers.
    const std::vector<std::shared_ptr<FinalServer>> copy = game->targets.final_servers;
    game.reset();
    EXPECT_FALSE(linked.expired()) << "the copy's links hold them";
    EXPECT_EQ(copy[0]->alias, "fs100");
  }
  EXPECT_TRUE(linked.expired());
  EXPECT_TRUE(other.expired());
}

// Lists of links longer than the lookups made ahead of them at a time keep their order, known
// and unknown ids mixed, with one line for each unknown id in its place.
TEST_F(InitialDataTest, LongListsOfLinksKeepTheirOrder) {
  pb::InitialData2 m;
  // Ids 1 to 20 exist both as final server and as datacenter, so the same range of ids is known in
  // either lookup.
  for (int32_t id = 1; id <= 20; ++id) {
    *m.add_sorted_finals() = testing::fixture_final(id, "DE");
    *m.add_sorted_datacenters() = testing::fixture_datacenter(id, 1, "10.0.0.0", 8);
  }
  auto* app = m.add_sorted_apps();
  app->set_id(1);
  auto* region = app->add_regions();
  region->set_id(2);
  region->set_continent(pb::CONTINENT_EUROPE);
  std::vector<int32_t> finals;
  std::vector<uint32_t> datacenters;
  std::vector<int32_t> region_finals;
  std::vector<std::string> lines;
  // Ids 1 to 23 in a scattered order: 21 to 23 are unknown.
  const auto scattered = [](int k, int step) { return 1 + (k * step) % 23; };
  // With steps 7, 11 and 5, none sharing a factor with 23, each run of 23 values of k visits all
  // 23 ids once. Step 7 begins 1, 8, 15, 22, 6: the fourth is unknown and must be logged at that
  // point. As 150 is more than six full runs, known ids repeat, and the repeats must stay in the
  // links.
  for (int k = 0; k < 150; ++k) {
    const int32_t id = scattered(k, 7);
    app->add_allowed_fs_ids(id);
    if (id <= 20) {
      finals.push_back(id);
    } else {
      lines.push_back("[App #1] FS #" + std::to_string(id) + " not found");
    }
  }
  for (int k = 0; k < 130; ++k) {
    const auto id = static_cast<uint32_t>(scattered(k, 11));
    app->add_datacenter_ids(id);
    if (id <= 20) {
      datacenters.push_back(id);
    } else {
      lines.push_back("[App #1] Datacenter #" + std::to_string(id) + " not found");
    }
  }
  for (int k = 0; k < 65; ++k) {
    const int32_t id = scattered(k, 5);
    region->add_allowed_fs_ids(id);
    if (id <= 20) {
      region_finals.push_back(id);
    } else {
      lines.push_back("[Region #2] FS #" + std::to_string(id) + " not found");
    }
  }
  ASSERT_EQ(read(record, m.SerializeAsString()).code, 0);
  const App& linked = *record.apps.at(AppID(1));
  std::vector<int32_t> linked_finals;
  for (const auto& server : linked.targets.final_servers)
    linked_finals.push_back(server->id.value());
  EXPECT_EQ(linked_finals, finals);
  std::vector<uint32_t> linked_datacenters;
  for (const Datacenter* dc : linked.targets.datacenters)
    linked_datacenters.push_back(dc->id.value());
  EXPECT_EQ(linked_datacenters, datacenters);
  ASSERT_EQ(linked.regions.size(), 1u);
  std::vector<int32_t> linked_region_finals;
  for (const auto& server : linked.regions[0].targets.final_servers) {
    linked_region_finals.push_back(server->id.value());
  }
  EXPECT_EQ(linked_region_finals, region_finals);
  // Compares the whole log, so the order across lists counts too: the application's final servers
  // first, then its datacenters, then the region's final servers, the order in which the loops
  // above filled `lines`.
  EXPECT_EQ(log.errors(), lines);
}

TEST_F(InitialDataTest, EmptyMessage) {
  // Zero bytes are a valid protobuf message with no fields set, so this is a success that builds
  // nothing, not an error.
  EXPECT_EQ(read(record, "").code, 0);
  EXPECT_TRUE(nothing_built(record));
}

TEST_F(InitialDataTest, MessageRejectedByTheParser) {
  // 0x0a is the tag of field 1 with wire type 2, and 0x10 announces 16 bytes, but just the 7
  // letters follow. The length runs past the end, which the protobuf parser rejects before a
  // record is built.
  EXPECT_EQ(read(record, "\x0a\x10garbage").code, VELQUOR_E_INVALID_REMOTE_DATA);
  EXPECT_TRUE(log.has_error("Cannot deserialize initial data (protobuf parser)"));
  EXPECT_TRUE(nothing_built(record));
}

TEST_F(InitialDataTest, EveryTruncationFailsCleanlyOrReadsAValidPrefix) {
  const std::string bytes = testing::small_catalogue().SerializeAsString();
  // Starts with the empty message and stops one byte short of the full one. Each cut gets a fresh
  // record, so leftovers of a shorter prefix cannot hide a wrong result.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    VELQUOR_INITIAL_DATA partial;
    const Outcome outcome = read(partial, bytes.substr(0, cut));
    if (outcome.code == 0) {
      // A cut between two elements is a shorter, valid catalogue.
      EXPECT_LE(partial.bridges.size(), 2u);
    } else {
      EXPECT_TRUE(nothing_built(partial)) << "cut at " << cut;
      // No reason of a record means that the bytes themselves were refused, which has one fixed
      // code. A record that fails brings a code of its own and is not restricted here.
      if (outcome.raised.empty()) {
        EXPECT_EQ(outcome.code, VELQUOR_E_INVALID_REMOTE_DATA) << "cut at " << cut;
      }
    }
  }
}

TEST_F(InitialDataTest, GroupWireTypeThatTheParserKeepsButTheReaderRefuses) {
  // Field 2 as a (well-formed) group: the generated parser keeps it as an unknown field, the
  // streaming reader does not support groups.
  std::string bytes = testing::small_catalogue().SerializeAsString();
  // A tag is the field number shifted left by three, with the wire type in the low bits: 2 << 3 |
  // 3 is 0x13 and 2 << 3 | 4 is 0x14.
  bytes += '\x13';  // field 2, start group
  bytes += '\x14';  // field 2, end group
  const Outcome outcome = read(record, bytes);
  EXPECT_EQ(outcome.code, VELQUOR_E_NOT_SUPPORTED);
  EXPECT_TRUE(log.has_error("Cannot parse initial data"));
  // The group stands after the complete, valid catalogue. That nothing is left shows that a late
  // failure also discards the records read before it.
  EXPECT_TRUE(nothing_built(record));
}

TEST_F(InitialDataTest, WrongWireTypes) {
  std::string varint_datacenter = testing::small_catalogue().SerializeAsString();
  // 2 << 3 | 0 gives 0x10, and the next byte is the varint's value, 5. Without that byte the
  // message would be cut short and fail for another reason.
  varint_datacenter += '\x10';  // field 2 as a varint: kept as unknown, not a datacenter
  varint_datacenter += '\x05';
  EXPECT_EQ(read(record, varint_datacenter).code, 0);
  EXPECT_EQ(record.datacenters.size(), 2u);

  std::string bad_type = testing::small_catalogue().SerializeAsString();
  // 2 << 3 | 7 gives 0x17. Protobuf defines no wire type 7, so the element's length is unknowable
  // and parsing cannot go on past it, unlike the stray varint above.
  bad_type += '\x17';  // field 2, wire type 7
  VELQUOR_INITIAL_DATA second;
  EXPECT_EQ(read(second, bad_type).code, VELQUOR_E_INVALID_REMOTE_DATA);
  EXPECT_TRUE(nothing_built(second));

  // A datacenter whose id arrives as fixed32: the reader skips it and the id is missing.
  pb::DataCenter dc = testing::fixture_datacenter(12, 1, "10.0.0.0", 8);
  dc.clear_id();
  std::string dc_bytes = dc.SerializeAsString();
  dc_bytes += '\x0d';  // field 1, wire type 5
  // The length is given because the bytes contain zeros: built from the literal alone, the string
  // would end after \x0c. The four bytes are 12 in little-endian order.
  dc_bytes += std::string("\x0c\x00\x00\x00", 4);
  std::string bytes;
  append_element(bytes, 2, dc_bytes);
  VELQUOR_INITIAL_DATA third;
  const Outcome outcome = read(third, bytes);
  // The id in the message is 0, not 12, because the skipped field never reached the reader.
  EXPECT_EQ(outcome.raised, "Cannot create datacenter #0: Datacenter ID or City ID is not defined");
  EXPECT_TRUE(nothing_built(third));
}

TEST_F(InitialDataTest, MissingFieldsOfRecordsThatEndTheReading) {
  const struct {
    const char* what;
    // Lambdas without captures convert to this plain function pointer, so the table needs no
    // std::function. A case that captures something would not compile.
    void (*damage)(pb::InitialData2&);
    const char* raised;
    int code;
  } cases[] = {
      {"datacenter without city",
       [](pb::InitialData2& m) { m.mutable_sorted_datacenters(1)->clear_city_id(); },
       "Cannot create datacenter #11: Datacenter ID or City ID is not defined",
       VELQUOR_E_REQUIRED_FIELD_MISSING},
      {"datacenter with a prefix of 33",
       [](pb::InitialData2& m) { m.mutable_sorted_datacenters(0)->set_ranges__mask(0, 33); },
       "Cannot create datacenter #10: Cannot parse datacenter: Bad IP mask length",
       VELQUOR_E_BAD_IP_MASK_LENGTH},
      {"unsorted bridge ids",
       [](pb::InitialData2& m) { m.mutable_sorted_datacenters(0)->add_sorted_bridge_ids(0); },
       "Cannot create datacenter #10: Bridge IDs are not sorted.", VELQUOR_E_NOT_SORTED},
      {"ip group without id",
       [](pb::InitialData2& m) { m.mutable_sorted_ip_groups(1)->clear_id(); },
       "Cannot create ip_group #0: IpGroup ID is not defined", VELQUOR_E_REQUIRED_FIELD_MISSING},
      {"final server without country",
       [](pb::InitialData2& m) { m.mutable_sorted_finals(2)->clear_country_code(); },
       "Bad continent", VELQUOR_E_INVALID_REMOTE_DATA},
      {"datacenter with a negative id",
       [](pb::InitialData2& m) { m.mutable_sorted_datacenters(1)->set_id(-2); },
       "Cannot create datacenter #4294967294: Cannot parse datacenter: Numeric overflow",
       VELQUOR_E_NUMERIC_OVERFLOW},
      {"datacenter with a game ping port of 65536",
       [](pb::InitialData2& m) { m.mutable_sorted_datacenters(0)->set_port(65536); },
       "Cannot create datacenter #10: Cannot parse datacenter: Bad narrowing conversion",
       VELQUOR_E_BAD_NARROWING},
      {"ip group with a prefix of 40",
       [](pb::InitialData2& m) { m.mutable_sorted_ip_groups(0)->set_ranges__mask(0, 40); },
       "Cannot create ip_group #7: Cannot parse ip_group: Bad IP mask length",
       VELQUOR_E_BAD_IP_MASK_LENGTH},
  };
  for (const auto& c : cases) {
    // Each case damages its own copy of the catalogue, so the damage does not add up from case to
    // case.
    pb::InitialData2 m = testing::small_catalogue();
    c.damage(m);
    VELQUOR_INITIAL_DATA damaged;
    const Outcome outcome = read(damaged, m.SerializeAsString());
    // For a record with a bad id the reason prints the low 32 bits as unsigned: an id of -2
    // appears as 4294967294, which is 2^32 - 2. The final server's reason comes without a prefix
    // naming the record.
    EXPECT_EQ(outcome.raised, c.raised) << c.what;
    EXPECT_EQ(outcome.code, c.code) << c.what;
    // Sound records are given up along with the bad one: in the first case datacenter 10 is
    // intact, yet it must not remain when datacenter 11 fails.
    EXPECT_TRUE(nothing_built(damaged)) << c.what;
  }
}

TEST_F(InitialDataTest, RecordsThatCostOnlyThemselves) {
  pb::InitialData2 m = testing::small_catalogue();
  m.mutable_sorted_bridges(0)->clear_udp_port();
  m.mutable_sorted_apps(1)->clear_allowed_fs_ids();
  ASSERT_EQ(read(record, m.SerializeAsString()).code, 0);
  // Bridge 1 now lacks its UDP port and bridge 2 is refused in the unchanged catalogue already,
  // which leaves bridge 3. The code is still 0: a bad bridge is logged and dropped without ending
  // the reading.
  ASSERT_EQ(record.bridges.size(), 1u);
  EXPECT_EQ(record.bridges[0]->id, BridgeServerID(3));
  EXPECT_TRUE(log.has_error(
      "Cannot construct bridge: Bridge ID, TCP port, or/and UDP port is not specified"));
  // An application with no allowed final servers is complete, so it is kept.
  EXPECT_EQ(record.apps.size(), 2u);
}

TEST_F(InitialDataTest, AppsSeeOnlyWhatStandsBeforeThemInTheBuffer) {
  const pb::InitialData2 catalogue = testing::small_catalogue();
  std::string bytes;
  // Application 500 comes before the records it names. Links are looked up when the application is
  // read and not revisited, so its ids count as unknown even though the records follow.
  append_element(bytes, 5, catalogue.sorted_apps(0).SerializeAsString());
  append_element(bytes, 3, catalogue.sorted_finals(0).SerializeAsString());
  append_element(bytes, 2, catalogue.sorted_datacenters(0).SerializeAsString());
  append_element(bytes, 3, catalogue.sorted_finals(1).SerializeAsString());
  append_element(bytes, 5, catalogue.sorted_apps(1).SerializeAsString());
  ASSERT_EQ(read(record, bytes).code, 0);
  EXPECT_TRUE(record.apps.at(AppID(500))->targets.final_servers.empty());
  EXPECT_TRUE(record.apps.at(AppID(500))->targets.datacenters.empty());
  EXPECT_TRUE(log.has_error("[App #500] FS #100 not found"));
  EXPECT_TRUE(log.has_error("[App #500] Datacenter #10 not found"));
  // The records that came too late for the application are still built and kept in the maps.
  EXPECT_EQ(record.final_servers.size(), 2u);
  EXPECT_EQ(record.datacenters.size(), 1u);
}

// Datacenters standing apart between other records, in an element of an unusual encoding, or
// failing after records that logged: the whole reading gives the outcome, log lines (each once,
// in their order) and records of the building pass alone, which reads each datacenter where it
// stands.
TEST_F(InitialDataTest, DatacentersReadWhereverTheyStandAsInTheirPlaces) {
  using testing::tag;
  using testing::varint;
  const pb::InitialData2 m = testing::small_catalogue();
  const auto element = [](uint32_t field, const std::string& payload) {
    std::string out;
    append_element(out, field, payload);
    return out;
  };
  // A datacenter element whose tag and length take two bytes each.
  const auto padded = [](const std::string& payload) {
    EXPECT_LT(payload.size(), 128u);
    // 0x92 is the usual tag 0x12 with the continuation bit set, and the zero after it adds no
    // bits. The length works the same way: a payload of 20 bytes is written 0x94 0x00. Below 128
    // the size fits the low seven bits, hence the check above.
    return std::string("\x92\x00", 2) + static_cast<char>(0x80 | payload.size()) + '\0' + payload;
  };
  const std::string dc10 = m.sorted_datacenters(0).SerializeAsString();
  const std::string dc11 = m.sorted_datacenters(1).SerializeAsString();
  const std::string dc12 = testing::fixture_datacenter(12, 1, "10.2.0.0", 16).SerializeAsString();
  // Adds a port to an otherwise valid datacenter; 70000 is above 65535 and does not fit the 16
  // bits of a port.
  const std::string bad_port = dc12 + tag(8, 0) + varint(70000);
  const std::string no_city =
      testing::fixture_datacenter(13, 0, "10.3.0.0", 16).SerializeAsString();
  const std::string final100 = m.sorted_finals(0).SerializeAsString();
  const std::string bridge_us = m.sorted_bridges(1).SerializeAsString();  // logged, left out
  const std::string app500 = m.sorted_apps(0).SerializeAsString();        // links logged
  struct Case {
    const char* name;
    std::string bytes;
    int code;
  };
  const std::vector<Case> cases = {
      {"between other records",
       element(2, dc10) + element(3, final100) + element(2, dc11) + element(5, app500) +
           element(2, dc12) + element(4, bridge_us),
       0},
      {"in an element of two-byte tag and length",
       element(2, dc10) + padded(dc11) + element(5, app500) + element(2, dc12), 0},
      {"a bad game ping port after records that logged",
       element(2, dc10) + element(4, bridge_us) + element(5, app500) + element(2, bad_port) +
           element(2, dc11),
       VELQUOR_E_BAD_NARROWING},
      {"a bad game ping port first", element(2, bad_port) + element(2, dc10),
       VELQUOR_E_BAD_NARROWING},
      {"no city between others",
       element(2, dc10) + element(5, app500) + element(2, no_city) + element(2, dc11),
       VELQUOR_E_REQUIRED_FIELD_MISSING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    const Outcome whole = read(record, c.bytes);
    // Kept as a copy, because the capture is cleared and filled again by the second reading before
    // the two are compared.
    const std::vector<std::string> whole_logs = log.errors();
    const std::string whole_records = testing::describe(record);
    // The fresh capture and the fresh record give the building pass the same start. `record`
    // itself is reused across cases, so matching `alone` also demands that nothing of the previous
    // case remains in it.
    log.clear();
    VELQUOR_INITIAL_DATA alone;
    alone.raw_bytes = c.bytes;
    const Outcome building = outcome_of(read_initial_data_records(alone, kUserDE));
    EXPECT_EQ(whole.code, c.code);
    EXPECT_EQ(whole.code, building.code);
    EXPECT_EQ(whole.raised, building.raised);
    EXPECT_EQ(whole_logs, log.errors());
    EXPECT_EQ(whole_records, testing::describe(alone));
  }
}

// An application finds its final servers and datacenters whatever their ids: small ones, ones far
// beyond the catalogue's size, and ones replaced by a later record with the same id.
TEST_F(InitialDataTest, ApplicationsLinkRecordsWhateverTheirIds) {
  pb::InitialData2 m;
  *m.add_sorted_datacenters() = testing::fixture_datacenter(12, 1, "10.0.0.0", 8);
  *m.add_sorted_datacenters() = testing::fixture_datacenter(2000000000, 1, "20.0.0.0", 8);
  *m.add_sorted_finals() = testing::fixture_final(7, "DE");
  *m.add_sorted_finals() = testing::fixture_final(1000000, "FR");
  *m.add_sorted_finals() = testing::fixture_final(7, "US");
  auto* app = m.add_sorted_apps();
  app->set_id(1);
  // The links must come out in this order, 1000000 before 7, and not sorted by id. Id 8 lies next
  // to a known one but does not exist, as does 13 in the line below.
  for (const int32_t id : {1000000, 7, 8}) app->add_allowed_fs_ids(id);
  for (const uint32_t id : {2000000000u, 12u, 13u}) app->add_datacenter_ids(id);
  ASSERT_EQ(read(record, m.SerializeAsString()).code, 0);
  const App& linked = *record.apps.at(AppID(1));
  ASSERT_EQ(linked.targets.final_servers.size(), 2u);
  EXPECT_EQ(linked.targets.final_servers[0], record.final_servers.at(FinalServerID(1000000)));
  // Two servers carried id 7, first DE and then US. The link has to be the one now in the map, and
  // the continent confirms that it is the later record.
  EXPECT_EQ(linked.targets.final_servers[1], record.final_servers.at(FinalServerID(7)));
  EXPECT_EQ(linked.targets.final_servers[1]->continent, VELQUOR_CONTINENT_NORTH_AMERICA);
  ASSERT_EQ(linked.targets.datacenters.size(), 2u);
  EXPECT_EQ(linked.targets.datacenters[0], record.datacenters.at(DatacenterID(2000000000)).get());
  EXPECT_EQ(linked.targets.datacenters[1], record.datacenters.at(DatacenterID(12)).get());
  EXPECT_TRUE(log.has_error("[App #1] FS #8 not found"));
  EXPECT_TRUE(log.has_error("[App #1] Datacenter #13 not found"));
}

TEST_F(InitialDataTest, LaterRecordsWithTheSameIdReplaceEarlierOnes) {
  pb::InitialData2 m;
  *m.add_sorted_datacenters() = testing::fixture_datacenter(10, 1, "10.0.0.0", 8);
  *m.add_sorted_datacenters() = testing::fixture_datacenter(10, 2, "20.0.0.0", 8);
  *m.add_sorted_ip_groups() = testing::fixture_ip_group(3, "10.0.0.0", 8);
  *m.add_sorted_ip_groups() = testing::fixture_ip_group(3, "20.0.0.0", 8);
  ASSERT_EQ(read(record, m.SerializeAsString()).code, 0);
  ASSERT_EQ(record.datacenters.size(), 1u);
  EXPECT_EQ(record.datacenters.at(DatacenterID(10))->city_id, 2);
  EXPECT_TRUE(record.ip_groups.at(IpGroupID(3))->owns_ipv4(ipv4_number("20.0.0.1")));
  EXPECT_FALSE(record.ip_groups.at(IpGroupID(3))->owns_ipv4(ipv4_number("10.0.0.1")));
}

TEST_F(InitialDataTest, CityCountryCodes) {
  // The value packs two letters with the first in the low byte: 0x5355 is 0x55 'U' followed by
  // 0x53 'S'. 0x0055 lacks the second letter and 0x5500 the first, and both reach the country code
  // before being refused. 0x10000 does not fit 16 bits and is refused under a different code.
  const struct {
    uint32_t value;
    int code;
    const char* logged;
  } cases[] = {
      {0x5355, 0, nullptr},
      {0x0055, VELQUOR_E_INVALID_ARGUMENT, "Cannot set city country code"},
      {0x5500, VELQUOR_E_INVALID_ARGUMENT, "Cannot set city country code"},
      {0x10000, VELQUOR_E_INVALID_REMOTE_DATA, "Bad country code in the city"},
  };
  for (const auto& c : cases) {
    // One capture serves all the cases, so without this a line logged by an earlier value would
    // satisfy the check for a later one.
    log.clear();
    pb::InitialData2 m;
    auto* city = m.add_sorted_cities();
    city->set_id(4);
    city->set_country_code(c.value);
    VELQUOR_INITIAL_DATA data;
    EXPECT_EQ(read(data, m.SerializeAsString()).code, c.code) << c.value;
    if (c.code == 0) {
      ASSERT_EQ(data.cities.size(), 1u);
      EXPECT_EQ(data.cities[0].country_code[0], 'U');
      EXPECT_EQ(data.cities[0].country_code[1], 'S');
    } else {
      EXPECT_TRUE(log.has_error(c.logged)) << c.value;
      EXPECT_TRUE(log.has_error("Cannot parse initial data")) << c.value;
      EXPECT_TRUE(nothing_built(data));
    }
  }
}

}  // namespace
}  // namespace libvelquor
