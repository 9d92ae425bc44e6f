// The adapter DNS settings over a stand-in of systemd-resolved on a private message bus of the
// test's own: what a link reads as, what setting and turning it back to automatic ask of
// resolved.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <mutex>

#include "client/platform/linux/resolved_adapter_dns.h"
#include "tests/client/platform/private_bus.h"

namespace {

struct StandInServer {
  int family = 0;
  QByteArray address;
};

}  // namespace

Q_DECLARE_METATYPE(StandInServer)

namespace {

QDBusArgument& operator<<(QDBusArgument& out, const StandInServer& server) {
  out.beginStructure();
  out << server.family << server.address;
  out.endStructure();
  return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, StandInServer& server) {
  in.beginStructure();
  in >> server.family >> server.address;
  in.endStructure();
  return in;
}

const QString kService = QStringLiteral("org.freedesktop.resolve1");
const QString kRoot = QStringLiteral("/org/freedesktop/resolve1");

StandInServer ipv4(const char* text) {
  in_addr address{};
  inet_pton(AF_INET, text, &address);
  return {AF_INET, QByteArray(reinterpret_cast<const char*>(&address), 4)};
}

// What polkit answers resolved for a change of a link: allowed without asking (a rule that says
// yes), or an administrator's password is needed (resolved's own defaults), which the desktop's
// agent gets (granted), is refused (denied), that no agent is there to ask for (no agent), or that
// the user leaves unanswered (silent: resolved answers nothing in the caller's time).
enum class Polkit { allows, grants, denies, no_agent, silent };

// resolved's manager and link objects, as far as the adapter settings use them: GetLink,
// SetLinkDNS, RevertLink and a link's "DNS" property. A link starts with the servers its network
// pushed, and a revert gives them back. A change is authorised as resolved does it: with polkit
// wanting a password, a call that does not allow interactive authorisation is refused at once.
class ResolvedStandIn : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }

  // The error resolved answers a change that polkit did not authorise; empty when it did.
  QString refusal(const QDBusMessage& message) const {
    const QString needed =
        QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired");
    if (polkit == Polkit::allows) return {};
    if (!message.isInteractiveAuthorizationAllowed()) return needed;
    switch (polkit) {
      case Polkit::denies:
        return QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
      case Polkit::no_agent:
        return needed;
      default:
        return {};
    }
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    std::lock_guard lock(mutex);
    calls << message.member();
    QDBusMessage reply;
    const bool change = message.member() == QLatin1String("SetLinkDNS") ||
                        message.member() == QLatin1String("RevertLink");
    if (change && polkit == Polkit::silent && message.isInteractiveAuthorizationAllowed()) {
      return true;  // the password is still asked for
    }
    if (const QString refused = change ? refusal(message) : QString(); !refused.isEmpty()) {
      connection.send(message.createErrorReply(refused, QStringLiteral("Access denied")));
      return true;
    }
    if (message.member() == QLatin1String("GetLink")) {
      reply = message.createReply(QVariant::fromValue(QDBusObjectPath(
          kRoot + QStringLiteral("/link/_%1").arg(message.arguments().at(0).toInt()))));
    } else if (message.member() == QLatin1String("SetLinkDNS")) {
      QList<StandInServer> servers;
      message.arguments().at(1).value<QDBusArgument>() >> servers;
      link = servers;
      reply = message.createReply();
    } else if (message.member() == QLatin1String("RevertLink")) {
      link = pushed;
      reply = message.createReply();
    } else if (message.member() == QLatin1String("Get") &&
               message.arguments().value(1).toString() == QLatin1String("DNS")) {
      reply = message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(link))));
    } else {
      reply = message.createErrorReply(QDBusError::UnknownMethod, message.member());
    }
    connection.send(reply);
    return true;
  }

  std::mutex mutex;
  QStringList calls;
  QList<StandInServer> pushed;
  QList<StandInServer> link;
  Polkit polkit = Polkit::allows;
};

class ResolvedAdapterDnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qDBusRegisterMetaType<StandInServer>();
    qDBusRegisterMetaType<QList<StandInServer>>();
    const QString address = bus.start();
    if (address.isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
    service = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("resolved-stand-in")));
    ASSERT_TRUE(service->isConnected()) << service->lastError().message().toStdString();
    ASSERT_TRUE(service->registerService(kService));
    // The calls of the settings block the test's thread: the stand-in answers on one of its own.
    serving.start();
    resolved.moveToThread(&serving);
    bool registered = false;
    QMetaObject::invokeMethod(
        &resolved,
        [&] {
          registered = service->registerVirtualObject(kRoot, &resolved, QDBusConnection::SubPath);
        },
        Qt::BlockingQueuedConnection);
    ASSERT_TRUE(registered);
    client = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("resolved-client")));
    ASSERT_TRUE(client->isConnected());
    // The stand-in answers on its own thread from here on: its lists change under its lock.
    std::lock_guard lock(resolved.mutex);
    resolved.pushed = {ipv4("192.0.2.53"), ipv4("192.0.2.54")};
    resolved.link = resolved.pushed;
  }
  void TearDown() override {
    if (service) service->unregisterObject(kRoot, QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(QStringLiteral("resolved-stand-in"));
    QDBusConnection::disconnectFromBus(QStringLiteral("resolved-client"));
    service.reset();
    client.reset();
    serving.quit();
    serving.wait();
    // The stand-in's thread has ended, and its last answer with it; its lock is taken once more
    // all the same: ThreadSanitizer sees no order in Qt's wait for a thread (Qt's own waits are
    // not judged in that build), and the stand-in goes with this fixture.
    std::lock_guard lock(resolved.mutex);
  }

  QStringList calls() {
    std::lock_guard lock(resolved.mutex);
    return resolved.calls;
  }

  // The program's data folder, where the links it gave servers are kept.
  QTemporaryDir folder;
  PrivateBus bus;
  QThread serving;
  ResolvedStandIn resolved;
  std::unique_ptr<QDBusConnection> service;
  std::unique_ptr<QDBusConnection> client;
};

TEST_F(ResolvedAdapterDnsTest, ServersTheNetworkPushedReadAsAutomaticAndComeBackByARevert) {
  ResolvedAdapterDns dns(*client);
  const std::string link = "lo";  // any interface of this machine: the stand-in knows every one
  uint32_t error = 0;

  // What the network gave the link is its automatic setting.
  auto before = dns.interface_settings(link, &error);
  ASSERT_TRUE(before) << error;
  EXPECT_TRUE(before->automatic);
  EXPECT_TRUE(before->servers.empty());

  // Servers set here read back as the link's static ones.
  AdapterDns::Settings chosen;
  chosen.automatic = false;
  chosen.servers = "198.51.100.1,198.51.100.2";
  EXPECT_EQ(dns.set_interface_settings(link, chosen), 0u);
  auto set = dns.interface_settings(link, &error);
  ASSERT_TRUE(set);
  EXPECT_FALSE(set->automatic);
  EXPECT_EQ(set->servers, "198.51.100.1,198.51.100.2");

  // Back to automatic: resolved reverts the link to what the network pushes; nothing pins a copy
  // of the pushed servers.
  AdapterDns::Settings automatic;
  EXPECT_EQ(dns.set_interface_settings(link, automatic), 0u);
  EXPECT_EQ(calls().filter(QStringLiteral("SetLinkDNS")).size(), 1);
  EXPECT_EQ(calls().filter(QStringLiteral("RevertLink")).size(), 1);
  auto after = dns.interface_settings(link, &error);
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->automatic);
  {
    std::lock_guard lock(resolved.mutex);
    ASSERT_EQ(resolved.link.size(), 2);
    EXPECT_EQ(resolved.link.front().address, ipv4("192.0.2.53").address);
  }

  // The network replaced servers set here: they are its own again.
  EXPECT_EQ(dns.set_interface_settings(link, chosen), 0u);
  {
    std::lock_guard lock(resolved.mutex);
    resolved.link = {ipv4("192.0.2.99")};
  }
  auto replaced = dns.interface_settings(link, &error);
  ASSERT_TRUE(replaced);
  EXPECT_TRUE(replaced->automatic);
}

TEST_F(ResolvedAdapterDnsTest, ALaterRunStillKnowsTheServersTheProgramSet) {
  const QString pins = folder.filePath(QStringLiteral("dns-links.json"));
  const std::string link = "lo";
  AdapterDns::Settings chosen;
  chosen.automatic = false;
  chosen.servers = "198.51.100.1,198.51.100.2";
  uint32_t error = 0;
  {
    ResolvedAdapterDns run(*client, pins);
    EXPECT_TRUE(run.changeable());
    ASSERT_EQ(run.set_interface_settings(link, chosen), 0u);
  }
  // The program started again: resolved still has them, and they are the program's.
  {
    ResolvedAdapterDns next(*client, pins);
    auto settings = next.interface_settings(link, &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_FALSE(settings->automatic);
    EXPECT_EQ(settings->servers, "198.51.100.1,198.51.100.2");
  }
  // Meanwhile the link lost them (it went down and came back): forgotten for good.
  {
    std::lock_guard lock(resolved.mutex);
    resolved.link = resolved.pushed;
  }
  {
    ResolvedAdapterDns next(*client, pins);
    auto settings = next.interface_settings(link, &error);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->automatic);
  }
  {
    std::lock_guard lock(resolved.mutex);
    resolved.link = {ipv4("198.51.100.1"), ipv4("198.51.100.2")};
  }
  ResolvedAdapterDns last(*client, pins);
  auto settings = last.interface_settings(link, &error);
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->automatic) << "a link that has the same servers again is the network's";
}

TEST_F(ResolvedAdapterDnsTest, WithoutResolvedNothingChangesTheServers) {
  ASSERT_TRUE(service->unregisterService(kService));
  ResolvedAdapterDns dns(*client);
  EXPECT_FALSE(dns.changeable());
  AdapterDns::Settings chosen;
  chosen.automatic = false;
  chosen.servers = "198.51.100.1";
  EXPECT_EQ(dns.set_interface_settings("lo", chosen), AdapterDns::kNotSupported);
  uint32_t error = 0;
  auto settings = dns.interface_settings("lo", &error);
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->automatic) << "read-only: taken automatically";
}

// Under polkit's default rules resolved wants an administrator's password for a change: the
// change lets it be asked for, and goes through when the user gives it. Refused, the change says
// what kept it, and the link keeps its servers.
TEST_F(ResolvedAdapterDnsTest, AChangeLetsTheSystemAskForThePasswordAndSaysWhatKeptIt) {
  struct Case {
    const char* name;
    Polkit polkit;
    uint32_t result;
  };
  const Case cases[] = {
      {"granted", Polkit::grants, 0},
      {"denied", Polkit::denies, AdapterDns::kRefused},
      {"no agent to ask with", Polkit::no_agent, AdapterDns::kAuthorizationUnavailable},
      {"left unanswered", Polkit::silent, AdapterDns::kTimedOut},
  };
  AdapterDns::Settings chosen;
  chosen.automatic = false;
  chosen.servers = "198.51.100.1,198.51.100.2";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::lock_guard lock(resolved.mutex);
      resolved.polkit = c.polkit;
      resolved.link = resolved.pushed;
    }
    ResolvedAdapterDns dns(*client);
    // Only the unanswered question is waited out, shortly.
    if (c.polkit == Polkit::silent) dns.set_change_time_limit(std::chrono::milliseconds(300));
    EXPECT_EQ(dns.set_interface_settings("lo", chosen), c.result);
    uint32_t error = 0;
    const auto settings = dns.interface_settings("lo", &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->automatic, c.result != 0);
    if (c.result == 0) {
      // Turning it back to automatic is authorised the same way.
      EXPECT_EQ(dns.set_interface_settings("lo", AdapterDns::Settings()), 0u);
    }
  }
}

}  // namespace
