/*
 * Reads and changes the DNS servers of network links through systemd-resolved on D-Bus. Resolved
 * does not say who set a link's servers, so the servers set here are remembered as pins, by
 * interface name, and kept in a JSON file. A link counts as set by hand only while resolved still
 * reports exactly its pin; a pin that no longer matches is dropped on the next read. Adapters come
 * from the kernel's route table, and the system's servers from /etc/resolv.conf or, failing that,
 * from resolved.
 */
#include "client/platform/linux/resolved_adapter_dns.h"

#include <arpa/inet.h>
#include <net/if.h>

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

#include "client/platform/linux/dbus_refusals.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.resolve1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/resolve1");
const QString kManager = QStringLiteral("org.freedesktop.resolve1.Manager");
const QString kLink = QStringLiteral("org.freedesktop.resolve1.Link");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// One DNS server of a link: its address family and address bytes.
struct LinkServer {
  int family = 0;
  QByteArray address;
};

// Writes the D-Bus structure (iay), a number and then a byte array. The order and types of the
// fields are resolved's, and the reading operator below must follow the same order.
QDBusArgument& operator<<(QDBusArgument& out, const LinkServer& server) {
  out.beginStructure();
  out << server.family << server.address;
  out.endStructure();
  return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, LinkServer& server) {
  in.beginStructure();
  in >> server.family >> server.address;
  in.endStructure();
  return in;
}

// One DNS server of the manager: its link, address family and address bytes.
struct ManagerServer {
  int link = 0;
  int family = 0;
  QByteArray address;
};

// As for a link's server, with the interface index in front: the structure (iiay).
QDBusArgument& operator<<(QDBusArgument& out, const ManagerServer& server) {
  out.beginStructure();
  out << server.link << server.family << server.address;
  out.endStructure();
  return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, ManagerServer& server) {
  in.beginStructure();
  in >> server.link >> server.family >> server.address;
  in.endStructure();
  return in;
}

}  // namespace

// Stands outside the unnamed namespaces because the macro specialises a template of Qt's global
// namespace.
Q_DECLARE_METATYPE(LinkServer)
Q_DECLARE_METATYPE(ManagerServer)

namespace {

void register_types() {
  // A static local, so that the registration runs once even when several threads get here
  // together. It must come before lists of these types are put into or taken from a message.
  static const bool registered = [] {
    qDBusRegisterMetaType<LinkServer>();
    qDBusRegisterMetaType<QList<LinkServer>>();
    qDBusRegisterMetaType<ManagerServer>();
    qDBusRegisterMetaType<QList<ManagerServer>>();
    return true;
  }();
  (void)registered;
}

// What an error answer to a change says kept it.
uint32_t change_error(const QString& name) {
  // Tested first, as a run called off by the program is no refusal by the service.
  if (name == DbusWaits::kCalledOff) return AdapterDns::kCancelled;
  switch (dbus_refusal(name)) {
    case DbusRefusal::no_agent:
      // Asking was allowed, and polkit still found no agent to ask with.
      return AdapterDns::kAuthorizationUnavailable;
    case DbusRefusal::timed_out:
      return AdapterDns::kTimedOut;
    case DbusRefusal::service_absent:
      return AdapterDns::kNotSupported;
    case DbusRefusal::denied:
      return AdapterDns::kRefused;
    case DbusRefusal::other:
      break;
  }
  return AdapterDns::kFailed;
}

// What an error answer to a read says kept it: no answer in time, resolved gone, or (any other)
// no such link.
uint32_t read_error(const QDBusMessage& reply) {
  const uint32_t error = change_error(reply.errorName());
  // Lets three causes through and turns the others into kNotFound, a denial for instance. A reply
  // without arguments ends there too, as it has no error name.
  return error == AdapterDns::kTimedOut || error == AdapterDns::kNotSupported ||
                 error == AdapterDns::kCancelled
             ? error
             : AdapterDns::kNotFound;
}

bool resolved_runs(const DbusWaits& waits, const QDBusConnection& bus,
                   std::chrono::milliseconds limit) {
  return waits.has_owner(bus, kService, limit);
}

std::string ipv4_text(const QByteArray& bytes) {
  if (bytes.size() != 4) return {};
  char text[INET_ADDRSTRLEN] = {};
  return inet_ntop(AF_INET, bytes.constData(), text, sizeof text) ? std::string(text) : "";
}

// A property of a resolved object; an invalid argument, with the error code, when resolved did
// not give it within `limit`.
QDBusArgument property(const DbusWaits& waits, const QDBusConnection& bus, const QString& path,
                       const QString& interface, const QString& name,
                       std::chrono::milliseconds limit, uint32_t* error) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, path, kProperties, QStringLiteral("Get"));
  call << interface << name;
  const QDBusMessage reply = waits.call(bus, call, limit);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    // Written on failure only, so a caller that tests the code must set it to 0 beforehand.
    if (error) *error = read_error(reply);
    return {};
  }
  // Get wraps the value in a variant, and a list of structures stays in its marshalled form inside
  // it; the caller unpacks it with the operators above.
  return reply.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>();
}

// The system's resolver addresses in /etc/resolv.conf, IPv4 only, without the local stub.
std::vector<std::string> resolv_conf_servers() {
  std::vector<std::string> servers;
  QFile file(QStringLiteral("/etc/resolv.conf"));
  if (!file.open(QIODevice::ReadOnly)) return servers;
  while (!file.atEnd()) {
    const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(' ');
    if (fields.size() < 2 || fields[0] != QLatin1String("nameserver")) continue;
    in_addr address{};
    const std::string text = fields[1].toStdString();
    // Turns away IPv6 addresses and malformed ones alike.
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) continue;
    // Leaves out the whole 127 range, not just the stub's addresses, so system_servers() goes on
    // to ask resolved when nothing else is listed.
    if (text.rfind("127.", 0) == 0) continue;
    servers.push_back(text);
  }
  return servers;
}

}  // namespace

ResolvedAdapterDns::ResolvedAdapterDns(QString pins_file) : pins_file_(std::move(pins_file)) {
  load_pins();
}

ResolvedAdapterDns::ResolvedAdapterDns(QDBusConnection bus, QString pins_file)
    : bus_(std::move(bus)), pins_file_(std::move(pins_file)) {
  load_pins();
}

void ResolvedAdapterDns::load_pins() {
  // Without a file name the pins live in memory only, for as long as this object does.
  if (pins_file_.isEmpty()) return;
  QFile file(pins_file_);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QJsonObject pins = QJsonDocument::fromJson(file.readAll()).object();
  for (auto it = pins.begin(); it != pins.end(); ++it) {
    if (it.value().isString())
      pinned_[it.key().toStdString()] = it.value().toString().toStdString();
  }
}

void ResolvedAdapterDns::save_pins() {
  if (pins_file_.isEmpty()) return;
  QJsonObject pins;
  for (const auto& [name, servers] : pinned_) {
    pins.insert(QString::fromStdString(name), QString::fromStdString(servers));
  }
  // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
  // leaves the earlier pins whole.
  QSaveFile file(pins_file_);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QJsonDocument(pins).toJson(QJsonDocument::Compact));
  file.commit();
}

bool ResolvedAdapterDns::changeable() { return resolved_runs(waits_, bus(), read_limit_); }

QDBusConnection ResolvedAdapterDns::bus() const {
  return bus_ ? *bus_ : QDBusConnection::systemBus();
}

std::optional<std::vector<AdapterDns::Adapter>> ResolvedAdapterDns::active_adapters() {
  QFile routes(QStringLiteral("/proc/net/route"));
  // No answer means that the route table could not be read; an empty list means that no adapter
  // qualified.
  if (!routes.open(QIODevice::ReadOnly)) return std::nullopt;
  std::vector<Adapter> active;
  routes.readLine();  // the header
  while (!routes.atEnd()) {
    const QStringList fields = QString::fromLatin1(routes.readLine()).simplified().split(' ');
    if (fields.size() < 4) continue;
    bool ok = false;
    // The flags are hexadecimal, with 0x1 for up and 0x2 for a gateway: 0003 passes, while 0001, a
    // route without a gateway, does not.
    const unsigned flags = fields[3].toUInt(&ok, 16);
    // A default route (destination 0) through a gateway, up.
    if (!ok || fields[1] != QLatin1String("00000000") || (flags & 0x3) != 0x3) continue;
    const std::string name = fields[0].toStdString();
    QFile state(QStringLiteral("/sys/class/net/%1/operstate").arg(fields[0]));
    const QByteArray operstate = state.open(QIODevice::ReadOnly) ? state.readAll().trimmed() : "";
    // Some drivers, often those of virtual interfaces, do not track their state and report
    // "unknown" even while they work.
    if (operstate != "up" && operstate != "unknown") continue;
    // An interface can have several default routes, for example with different metrics, but is
    // listed once.
    if (std::any_of(active.begin(), active.end(),
                    [&](const Adapter& a) { return a.interface_id == name; })) {
      continue;
    }
    active.push_back({name, name});
  }
  return active;
}

std::optional<AdapterDns::Settings> ResolvedAdapterDns::interface_settings(
    const std::string& interface_id, uint32_t* error) {
  if (error) *error = 0;
  const unsigned index = if_nametoindex(interface_id.c_str());
  if (index == 0) {
    if (error) *error = kNotFound;
    return std::nullopt;
  }
  if (waits_.called_off()) {
    if (error) *error = kCancelled;
    return std::nullopt;
  }
  Settings settings;
  QDBusConnection bus = this->bus();
  if (!resolved_runs(waits_, bus, read_limit_)) return settings;  // read-only: taken automatically
  register_types();
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kManagerPath, kManager, QStringLiteral("GetLink"));
  call << static_cast<int>(index);
  const QDBusMessage reply = waits_.call(bus, call, read_limit_);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    if (error) *error = read_error(reply);
    return std::nullopt;
  }
  const QString path = reply.arguments().first().value<QDBusObjectPath>().path();
  uint32_t read = 0;
  const QDBusArgument dns =
      property(waits_, bus, path, kLink, QStringLiteral("DNS"), read_limit_, &read);
  // A link whose servers resolved did not tell has none that the program knows of.
  if (read != 0) {
    if (error) *error = read;
    return std::nullopt;
  }
  QList<LinkServer> servers;
  // An answer that is not an array leaves the list empty, and the link then counts as automatic.
  if (dns.currentType() == QDBusArgument::ArrayType) dns >> servers;
  std::string text;
  for (const LinkServer& server : servers) {
    // IPv6 servers are left out of the text, so they neither show in the settings nor spoil the
    // match with a pin, which holds IPv4 only.
    const std::string address = server.family == AF_INET ? ipv4_text(server.address) : "";
    if (address.empty()) continue;
    if (!text.empty()) text += ',';
    text += address;
  }
  // Locked only now, after the calls to resolved, so that a slow answer does not hold up other
  // threads. The lock covers the pins and the writing of their file.
  std::lock_guard lock(mutex_);
  const auto pinned = pinned_.find(interface_id);
  // Compared as text, order included: with the pin "a,b", a link that reports "a,b" is set by
  // hand, while "b,a" or "a" makes it automatic and loses the pin.
  settings.automatic = text.empty() || pinned == pinned_.end() || pinned->second != text;
  if (!settings.automatic) settings.servers = text;
  // What the link no longer has was given up by resolved (the link went, or was reconfigured).
  if (pinned != pinned_.end() && pinned->second != text) {
    pinned_.erase(pinned);
    save_pins();
  }
  return settings;
}

uint32_t ResolvedAdapterDns::set_interface_settings(const std::string& interface_id,
                                                    const Settings& settings) {
  const unsigned index = if_nametoindex(interface_id.c_str());
  if (index == 0) return kNotFound;
  if (waits_.called_off()) return kCancelled;
  QDBusConnection bus = this->bus();
  if (!resolved_runs(waits_, bus, read_limit_)) return kNotSupported;
  register_types();
  QDBusMessage call;
  std::string pinned;
  if (settings.automatic) {
    // Resolved drops all settings made for the link, not its servers alone, and goes back to its
    // defaults.
    call = QDBusMessage::createMethodCall(kService, kManagerPath, kManager,
                                          QStringLiteral("RevertLink"));
    call << static_cast<int>(index);
  } else {
    QList<LinkServer> servers;
    for (const QString& text : QString::fromStdString(settings.servers).split(',')) {
      in_addr address{};
      // Entries that are no IPv4 address are skipped and the change goes on with the rest.
      if (inet_pton(AF_INET, text.trimmed().toLatin1().constData(), &address) != 1) continue;
      // inet_pton() leaves the address in network byte order, the order in which resolved expects
      // the bytes.
      servers.push_back({AF_INET, QByteArray(reinterpret_cast<const char*>(&address), 4)});
      if (!pinned.empty()) pinned += ',';
      // Built from the parsed bytes rather than the caller's text, so that it has the form
      // interface_settings() will read back: "a, b" is pinned as "a,b". Spaces kept here would
      // make the pin never match.
      pinned += ipv4_text(servers.back().address);
    }
    if (servers.isEmpty()) return 87;  // nothing that is an address
    call = QDBusMessage::createMethodCall(kService, kManagerPath, kManager,
                                          QStringLiteral("SetLinkDNS"));
    // Marshalled here, on this thread: the message goes on to QtDBus's own thread, which frees
    // it, and holds the servers in D-Bus's form only, never this list.
    QDBusArgument list;
    list << servers;
    call << static_cast<int>(index) << QVariant::fromValue(list);
  }
  // Where polkit wants a password, resolved has it asked for instead of refusing at once.
  call.setInteractiveAuthorizationAllowed(true);
  // Uses a limit of its own, apart from that of reads, since the answer may have to wait for a
  // password.
  const QDBusMessage reply = waits_.call(bus, call, change_limit_);
  // The pins change only after resolved has accepted, so a refused or timed-out change leaves the
  // earlier pin as it was.
  if (reply.type() == QDBusMessage::ErrorMessage) return change_error(reply.errorName());
  std::lock_guard lock(mutex_);
  if (settings.automatic) {
    pinned_.erase(interface_id);
  } else {
    pinned_[interface_id] = pinned;
  }
  save_pins();
  return 0;
}

std::optional<std::pair<std::string, std::string>> ResolvedAdapterDns::system_servers(
    uint32_t* error) {
  if (error) *error = 0;
  std::vector<std::string> servers = resolv_conf_servers();
  if (servers.empty()) {
    // Behind resolved's local stub: the servers it resolves with.
    QDBusConnection bus = this->bus();
    if (resolved_runs(waits_, bus, read_limit_)) {
      register_types();
      // On failure this sets `error` and returns an argument that is no array, so the list stays
      // empty and the method ends without a value. Where resolved does not run, `error` stays 0.
      const QDBusArgument dns =
          property(waits_, bus, kManagerPath, kManager, QStringLiteral("DNS"), read_limit_, error);
      QList<ManagerServer> list;
      if (dns.currentType() == QDBusArgument::ArrayType) dns >> list;
      for (const ManagerServer& server : list) {
        const std::string text = server.family == AF_INET ? ipv4_text(server.address) : "";
        if (!text.empty()) servers.push_back(text);
      }
    }
  }
  if (servers.empty()) return std::nullopt;
  // Gives the first two servers; the second is empty when there is just one, and further ones are
  // dropped.
  return std::pair{servers[0], servers.size() > 1 ? servers[1] : std::string()};
}
