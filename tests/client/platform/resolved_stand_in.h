#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QList>
#include <QStringList>
#include <QThread>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "tests/client/platform/private_bus.h"

// One DNS server of a stand-in link: its address family and address bytes.
struct StandInServer {
  int family = 0;
  QByteArray address;
};

Q_DECLARE_METATYPE(StandInServer)

inline QDBusArgument& operator<<(QDBusArgument& out, const StandInServer& server) {
  out.beginStructure();
  out << server.family << server.address;
  out.endStructure();
  return out;
}
inline const QDBusArgument& operator>>(const QDBusArgument& in, StandInServer& server) {
  in.beginStructure();
  in >> server.family >> server.address;
  in.endStructure();
  return in;
}

inline StandInServer stand_in_ipv4(const char* text) {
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
// While a test holds the reads (a resolved that is slow to answer), they wait for its release.
class ResolvedStandIn : public QDBusVirtualObject {
 public:
  static inline const QString kService = QStringLiteral("org.freedesktop.resolve1");
  static inline const QString kRoot = QStringLiteral("/org/freedesktop/resolve1");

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
    const bool change = message.member() == QLatin1String("SetLinkDNS") ||
                        message.member() == QLatin1String("RevertLink");
    if (change && polkit == Polkit::silent && message.isInteractiveAuthorizationAllowed()) {
      return true;  // the password is still asked for
    }
    if (const QString refused = change ? refusal(message) : QString(); !refused.isEmpty()) {
      connection.send(message.createErrorReply(refused, QStringLiteral("Access denied")));
      return true;
    }
    if (!change && hold_reads) {
      held.emplace_back(message, connection);
      return true;
    }
    connection.send(answer(message));
    return true;
  }

  // Reads wait from now on until release_reads(), which answers those that wait.
  void hold() {
    std::lock_guard lock(mutex);
    hold_reads = true;
  }
  void release_reads() {
    std::vector<std::pair<QDBusMessage, QDBusConnection>> waiting;
    {
      std::lock_guard lock(mutex);
      hold_reads = false;
      waiting.swap(held);
      for (auto& [message, connection] : waiting) connection.send(answer(message));
    }
  }
  // Reads that wait for the release.
  std::size_t reads_held() {
    std::lock_guard lock(mutex);
    return held.size();
  }

  std::mutex mutex;
  QStringList calls;
  QList<StandInServer> pushed;
  QList<StandInServer> link;
  Polkit polkit = Polkit::allows;

 private:
  // The answer to a call, under the lock.
  QDBusMessage answer(const QDBusMessage& message) {
    if (message.member() == QLatin1String("GetLink")) {
      return message.createReply(QVariant::fromValue(QDBusObjectPath(
          kRoot + QStringLiteral("/link/_%1").arg(message.arguments().at(0).toInt()))));
    }
    if (message.member() == QLatin1String("SetLinkDNS")) {
      QList<StandInServer> servers;
      message.arguments().at(1).value<QDBusArgument>() >> servers;
      link = servers;
      return message.createReply();
    }
    if (message.member() == QLatin1String("RevertLink")) {
      link = pushed;
      return message.createReply();
    }
    if (message.member() == QLatin1String("Get") &&
        message.arguments().value(1).toString() == QLatin1String("DNS")) {
      return message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(link))));
    }
    return message.createErrorReply(QDBusError::UnknownMethod, message.member());
  }

  bool hold_reads = false;
  std::vector<std::pair<QDBusMessage, QDBusConnection>> held;
};

// The stand-in on a message bus of its own, answering on a thread of its own (the calls of the
// settings block their caller's thread), and a client connection to that bus. start() is empty
// where no dbus-daemon runs here; the link starts with the servers 192.0.2.53 and 192.0.2.54.
class ResolvedOnPrivateBus {
 public:
  ResolvedOnPrivateBus() = default;
  ResolvedOnPrivateBus(const ResolvedOnPrivateBus&) = delete;
  ResolvedOnPrivateBus& operator=(const ResolvedOnPrivateBus&) = delete;
  ~ResolvedOnPrivateBus() {
    if (service) service->unregisterObject(ResolvedStandIn::kRoot, QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(QStringLiteral("resolved-stand-in"));
    QDBusConnection::disconnectFromBus(QStringLiteral("resolved-client"));
    service.reset();
    client.reset();
    serving.quit();
    serving.wait();
    // The stand-in's thread has ended, and its last answer with it; its lock is taken once more
    // all the same: ThreadSanitizer sees no order in Qt's wait for a thread (Qt's own waits are
    // not judged in that build), and the stand-in goes with this object.
    std::lock_guard lock(resolved.mutex);
  }

  // An error text; empty when it runs. "no dbus-daemon here" where none can start.
  QString start() {
    qDBusRegisterMetaType<StandInServer>();
    qDBusRegisterMetaType<QList<StandInServer>>();
    const QString address = bus.start();
    if (address.isEmpty()) return QStringLiteral("no dbus-daemon here");
    service = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("resolved-stand-in")));
    if (!service->isConnected()) return service->lastError().message();
    if (!service->registerService(ResolvedStandIn::kService)) return QStringLiteral("no name");
    serving.start();
    resolved.moveToThread(&serving);
    bool registered = false;
    QMetaObject::invokeMethod(
        &resolved,
        [&] {
          registered = service->registerVirtualObject(ResolvedStandIn::kRoot, &resolved,
                                                      QDBusConnection::SubPath);
        },
        Qt::BlockingQueuedConnection);
    if (!registered) return QStringLiteral("the stand-in's objects did not register");
    client = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("resolved-client")));
    if (!client->isConnected()) return client->lastError().message();
    // The stand-in answers on its own thread from here on: its lists change under its lock.
    std::lock_guard lock(resolved.mutex);
    resolved.pushed = {stand_in_ipv4("192.0.2.53"), stand_in_ipv4("192.0.2.54")};
    resolved.link = resolved.pushed;
    return {};
  }

  QStringList calls() {
    std::lock_guard lock(resolved.mutex);
    return resolved.calls;
  }

  PrivateBus bus;
  QThread serving;
  ResolvedStandIn resolved;
  std::unique_ptr<QDBusConnection> service;
  std::unique_ptr<QDBusConnection> client;
};
