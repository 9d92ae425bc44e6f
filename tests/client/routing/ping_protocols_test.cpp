// Names of the ping protocol codes, the cycle a rate-limited ping run follows, and the user's
// stored choice.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

#include "client/platform/linux/key_file_secret_store.h"
#include "client/routing/ping_protocols.h"
#include "client/settings/disk_storage.h"
#include "libvelquor/network_map/ping_protocols.h"

namespace {

// Both parsers get every text. A name belongs to one of the two kinds, so the other parser reads
// it as 0: "tcp" is upper 2 and lower 0. Capitals or a leading space also give 0, since nothing is
// trimmed or folded.
TEST(PingProtocols, NamesReadBackExactlyAndEverythingElseIsAutomatic) {
  struct Case {
    const char* text;
    uint32_t upper;
    uint32_t lower;
  };
  const Case cases[] = {
      {"icmp", 1, 0},  {"tcp", 2, 0},  {"udp", 3, 0},           {"tcp_udp", 4, 0},
      {"ipv4", 0, 1},  {"ipv4_and_ipv6", 0, 2}, {"auto", 0, 0}, {"", 0, 0},
      {"ICMP", 0, 0},  {"Tcp", 0, 0},  {"IPV4", 0, 0},          {" tcp", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(upper_ping_protocol_from_string(c.text), c.upper) << c.text;
    EXPECT_EQ(lower_ping_protocol_from_string(c.text), c.lower) << c.text;
  }
  // Every known code, 0 included, must survive being written as text and read back, or a stored
  // choice would change on the next read.
  for (uint32_t code = 0; code <= 4; ++code) {
    EXPECT_EQ(upper_ping_protocol_from_string(upper_ping_protocol_to_string(code)), code);
  }
  for (uint32_t code = 0; code <= 2; ++code) {
    EXPECT_EQ(lower_ping_protocol_from_string(lower_ping_protocol_to_string(code)), code);
  }
}

TEST(PingProtocols, UnknownCodesCannotBeStored) {
  // The inner catch checks the message and rethrows, so the outer check still sees the exception
  // type. 5 is the first code past the upper range, as 3 is for the lower one.
  EXPECT_THROW(
      {
        try {
          upper_ping_protocol_to_string(5);
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "Cannot serialize unknown upper ping protocol");
          throw;
        }
      },
      std::logic_error);
  EXPECT_THROW(
      {
        try {
          lower_ping_protocol_to_string(3);
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "Cannot serialize unknown lower ping protocol");
          throw;
        }
      },
      std::logic_error);
}

// The cycle runs 1, 2, 3, 4 and back to 1. Automatic stays at 0, and an unknown code such as 9 has
// an empty name and falls back to 0 instead of throwing.
TEST(PingProtocols, DisplayNamesAndTheRateLimitCycle) {
  struct Case {
    uint32_t code;
    const char* name;
    uint32_t next;
  };
  const Case cases[] = {{0, "Automatic", 0}, {1, "ICMP", 2},    {2, "TCP", 3},
                        {3, "UDP", 4},       {4, "TCP/UDP", 1}, {9, "", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(upper_ping_protocol_display_name(c.code), QString::fromLatin1(c.name)) << c.code;
    EXPECT_EQ(next_upper_ping_protocol(c.code), c.next) << c.code;
  }
  EXPECT_EQ(lower_ping_protocol_display_name(1), "IPv4");
  EXPECT_EQ(lower_ping_protocol_display_name(2), "IPv4/IPv6");
}

TEST(PingProtocols, EffectiveTransportPrefersTheUsersThenTheServicesChoice) {
  using libvelquor::UpperPingProtocols;
  struct Case {
    UpperPingProtocols::Code user;
    UpperPingProtocols::Code remote;
    uint32_t effective;
  };
  // The user's choice wins over the service's: tcp against udp gives 2. With only the service's
  // udp it is 3, and with neither set it is 1, ICMP.
  const Case cases[] = {{UpperPingProtocols::not_set, UpperPingProtocols::not_set, 1},
                        {UpperPingProtocols::not_set, UpperPingProtocols::udp, 3},
                        {UpperPingProtocols::tcp, UpperPingProtocols::udp, 2}};
  for (const Case& c : cases) {
    UpperPingProtocols::m_user_protocols = c.user;
    UpperPingProtocols::m_remote_protocols = c.remote;
    EXPECT_EQ(effective_upper_ping_protocol(), c.effective);
  }
  // The choices are static and outlive this test, so they are put back for whichever test runs
  // next in the process.
  UpperPingProtocols::m_user_protocols = UpperPingProtocols::not_set;
  UpperPingProtocols::m_remote_protocols = UpperPingProtocols::not_set;
}

TEST(PingProtocols, StoredUserChoiceIsReadAsCodes) {
  // No storage at all reads as automatic for both, the same as the freshly opened storage below
  // that has nothing set.
  EXPECT_EQ(read_user_ping_protocols(nullptr), std::make_pair(0u, 0u));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  DiskStorage storage;
  QString error;
  ASSERT_TRUE(storage.open(QDir(dir.path()), error,
                           std::make_shared<KeyFileSecretStore>(dir.path())));
  EXPECT_EQ(read_user_ping_protocols(&storage), std::make_pair(0u, 0u));
  storage.routes.upper_ping_protocols.set_value(QStringLiteral("udp"));
  storage.routes.lower_ping_protocols.set_value(QStringLiteral("ipv4"));
  EXPECT_EQ(read_user_ping_protocols(&storage), std::make_pair(3u, 1u));
  // Storage accepts the text as it is; only reading it back turns it into 0.
  storage.routes.upper_ping_protocols.set_value(QStringLiteral("TCP"));
  EXPECT_EQ(read_user_ping_protocols(&storage).first, 0u) << "capitals read as automatic";
}

}  // namespace
