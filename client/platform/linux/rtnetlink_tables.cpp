#include "client/platform/linux/rtnetlink_tables.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QVariantMap>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/if_addr.h>
#include <linux/netlink.h>
#include <linux/nexthop.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "client/platform/linux/dbus_waits.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/rtnetlink_messages.h"
#include "tools/helper/route_metrics.h"

namespace {

// What sysfs tells of the interface; unknown where it has no entry (another namespace's sysfs).
InterfaceMedium read_interface_medium(const QString& name) {
  if (name.isEmpty() || name.contains(QLatin1Char('/'))) return InterfaceMedium::unknown;
  const QString base = QStringLiteral("/sys/class/net/") + name;
  QFile type(base + QStringLiteral("/type"));
  if (!type.open(QIODevice::ReadOnly)) return InterfaceMedium::unknown;
  bool number = false;
  const int hardware_type = type.readAll().trimmed().toInt(&number);
  if (!number) return InterfaceMedium::unknown;
  QString device_type;
  QFile uevent(base + QStringLiteral("/uevent"));
  if (uevent.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : uevent.readAll().split('\n')) {
      if (line.startsWith("DEVTYPE=")) device_type = QString::fromLocal8Bit(line.mid(8));
    }
  }
  const bool wireless = QFileInfo::exists(base + QStringLiteral("/wireless")) ||
                        QFileInfo::exists(base + QStringLiteral("/phy80211"));
  return interface_medium(hardware_type, device_type, wireless,
                          QFileInfo::exists(base + QStringLiteral("/device")));
}

int open_netlink(unsigned groups) {
  const int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (fd < 0) return -1;
  sockaddr_nl local{};
  local.nl_family = AF_NETLINK;
  local.nl_groups = groups;
  if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

QString errno_text(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Sends one request and hands every answer message to `each` until the dump ends or the
// request is acknowledged. False with the reason on an error.
bool exchange(int fd, unsigned& sequence, nlmsghdr* request,
              const std::function<void(const nlmsghdr*)>& each, QString& error,
              int* refused = nullptr) {
  window_waits::check_wait("netlink request", WaitSite::here());
  if (fd < 0) {
    error = QStringLiteral("no netlink socket");
    return false;
  }
  request->nlmsg_seq = ++sequence;
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  if (sendto(fd, request, request->nlmsg_len, 0, reinterpret_cast<sockaddr*>(&kernel),
             sizeof(kernel)) < 0) {
    error = errno_text(errno);
    return false;
  }
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = recv(fd, buffer.data(), buffer.size(), 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno_text(errno);
      return false;
    }
    int code = 0;
    switch (rtnetlink::walk_replies(buffer.data(), static_cast<std::size_t>(got),
                                    request->nlmsg_seq, each, code)) {
      case rtnetlink::ReplyEnd::done:
        return true;
      case rtnetlink::ReplyEnd::failed:
        error = errno_text(code);
        if (refused) *refused = code;
        return false;
      case rtnetlink::ReplyEnd::more:
        break;
    }
  }
}

// A dump request of `type` whose message body is `body`.
template <typename Body>
bool dump_request(int fd, unsigned& sequence, std::uint16_t type, const Body& body,
                  const std::function<void(const nlmsghdr*)>& each, QString& error) {
  struct {
    nlmsghdr header;
    Body body;
  } request{};
  request.header.nlmsg_len = NLMSG_LENGTH(sizeof(Body));
  request.header.nlmsg_type = type;
  request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  request.body = body;
  return exchange(fd, sequence, &request.header, each, error);
}

bool dump(int fd, unsigned& sequence, std::uint16_t type, unsigned char family,
          const std::function<void(const nlmsghdr*)>& each, QString& error) {
  rtgenmsg body{};
  body.rtgen_family = family;
  return dump_request(fd, sequence, type, body, each, error);
}

using rtnetlink::NexthopObject;
using rtnetlink::RoutePath;
using rtnetlink::RouteRow;

bool read_nexthops(int fd, unsigned& sequence, std::map<std::uint32_t, NexthopObject>& out,
                   QString& error) {
  nhmsg body{};
  body.nh_family = AF_UNSPEC;
  return dump_request(
      fd, sequence, RTM_GETNEXTHOP, body,
      [&](const nlmsghdr* message) {
        std::uint32_t id = 0;
        NexthopObject object;
        if (rtnetlink::read_nexthop(message, id, object)) out[id] = std::move(object);
      },
      error);
}

// Every route of the main and other tables, one row per way out: a route with one interface
// (RTA_OIF) gives one row, a multipath route (RTA_MULTIPATH) or a route over a nexthop object
// (RTA_NH_ID, as the kernel reports it when its nexthop compatibility mode is off) one row per
// path. Routes without any interface (blackhole, unreachable) give none.
bool read_routes(int fd, unsigned& sequence, std::vector<RouteRow>& out, QString& error) {
  // Routes over nexthop objects wait for the nexthop table.
  std::vector<std::pair<RouteRow, std::uint32_t>> over_nexthops;
  const bool dumped = dump(
      fd, sequence, RTM_GETROUTE, AF_UNSPEC,
      [&](const nlmsghdr* message) {
        rtnetlink::RouteMessage read;
        if (!rtnetlink::read_route(message, read)) return;
        RouteRow& row = read.row;
        std::vector<RoutePath>& paths = read.paths;
        const std::uint32_t nexthop = read.nexthop;
        if (row.route.interfaceIndex != 0) {
          out.push_back(std::move(row));
        } else if (!paths.empty()) {
          for (RoutePath& path : paths) {
            RouteRow one = row;
            one.route.interfaceIndex = path.interfaceIndex;
            one.route.gateway = std::move(path.gateway);
            // IPv4 keeps the paths as one route; IPv6 keeps each as a route of its own, which
            // can move alone.
            one.shared = paths.size() > 1 && one.family == AF_INET;
            out.push_back(std::move(one));
          }
        } else if (nexthop != 0) {
          over_nexthops.emplace_back(std::move(row), nexthop);
        }
      },
      error);
  if (!dumped) return false;
  if (over_nexthops.empty()) return true;
  std::map<std::uint32_t, NexthopObject> nexthops;
  if (!read_nexthops(fd, sequence, nexthops, error)) return false;
  for (auto& [row, id] : over_nexthops) {
    const std::vector<RoutePath> paths = rtnetlink::nexthop_paths(nexthops, id);
    for (const RoutePath& path : paths) {
      RouteRow one = row;
      one.route.interfaceIndex = path.interfaceIndex;
      one.route.gateway = path.gateway;
      // A route over a nexthop object names the object, not an interface: changing it is the
      // nexthop's business.
      one.shared = true;
      out.push_back(std::move(one));
    }
  }
  return true;
}

}  // namespace

// What the connection manager said last, by device name (the names are turned into indexes in
// the caller's network namespace), and whether it is being asked now.
struct RtnetlinkNetworkTables::Report {
  ConnectionManagerAccess access;
  std::mutex mutex;
  QHash<QString, InterfaceInternet> byName;
  bool asking = false;
  DbusWaits waits;
  // The tables, until they go: what announces a changed report.
  RtnetlinkNetworkTables* owner = nullptr;
};

namespace {

// NetworkManager's report of every device: its interface's name and whether it reaches the
// internet over IPv4 and IPv6. Empty where no manager runs or it does not answer in time.
QHash<QString, InterfaceInternet> ask_network_manager(const DbusWaits& waits,
                                                      const QDBusConnection& bus,
                                                      std::chrono::milliseconds limit) {
  QHash<QString, InterfaceInternet> report;
  if (!bus.isConnected()) return report;
  static const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
  if (!waits.has_owner(bus, kService, limit)) return report;
  const QDBusReply<QList<QDBusObjectPath>> devices = waits.call(
      bus,
      QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/NetworkManager"),
                                     kService, QStringLiteral("GetDevices")),
      limit);
  if (!devices.isValid()) return report;
  // NetworkManager's connectivity value "full".
  constexpr uint kFull = 4;
  for (const QDBusObjectPath& path : devices.value()) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, path.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("GetAll"));
    get << QStringLiteral("org.freedesktop.NetworkManager.Device");
    const QDBusReply<QVariantMap> properties = waits.call(bus, get, limit);
    if (!properties.isValid()) continue;
    const QString name = properties.value().value(QStringLiteral("Interface")).toString();
    if (name.isEmpty()) continue;
    InterfaceInternet& entry = report[name];
    entry.ipv4 =
        entry.ipv4 || properties.value().value(QStringLiteral("Ip4Connectivity")).toUInt() == kFull;
    entry.ipv6 =
        entry.ipv6 || properties.value().value(QStringLiteral("Ip6Connectivity")).toUInt() == kFull;
  }
  return report;
}

}  // namespace

RtnetlinkNetworkTables::RtnetlinkNetworkTables(QObject* parent)
    : RtnetlinkNetworkTables(ConnectionManagerAccess{}, parent) {}

RtnetlinkNetworkTables::RtnetlinkNetworkTables(ConnectionManagerAccess access, QObject* parent)
    : NetworkTables(parent),
      query_(open_netlink(0)),
      events_(open_netlink(RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR |
                           RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE)),
      order_(std::make_unique<velquor_helper::RouteMetrics>()),
      report_(std::make_shared<Report>()) {
  if (events_ >= 0) fcntl(events_, F_SETFL, fcntl(events_, F_GETFL) | O_NONBLOCK);
  report_->access = std::move(access);
  report_->owner = this;
}

RtnetlinkNetworkTables::~RtnetlinkNetworkTables() {
  {
    std::lock_guard lock(report_->mutex);
    report_->owner = nullptr;
  }
  unwatchChanges();
  if (query_ >= 0) close(query_);
  if (events_ >= 0) close(events_);
}

std::vector<SystemInterface> RtnetlinkNetworkTables::interfaces() const {
  std::lock_guard lock(query_mutex_);
  std::vector<SystemInterface> list;
  std::map<int, std::size_t> position;
  QString error;
  dump(
      query_, sequence_, RTM_GETLINK, AF_UNSPEC,
      [&](const nlmsghdr* message) {
        SystemInterface entry;
        if (!rtnetlink::read_link(message, entry)) return;
        entry.medium = read_interface_medium(entry.name);
        position[entry.index] = list.size();
        list.push_back(std::move(entry));
      },
      error);
  dump(
      query_, sequence_, RTM_GETADDR, AF_UNSPEC,
      [&](const nlmsghdr* message) {
        int index = 0;
        SystemAddress entry;
        if (!rtnetlink::read_address(message, index, entry)) return;
        const auto found = position.find(index);
        if (found == position.end()) return;
        list[found->second].addresses.push_back(std::move(entry));
      },
      error);
  return list;
}

bool RtnetlinkNetworkTables::routes(std::vector<SystemRoute>& out, QString& error) const {
  std::vector<RouteRow> rows;
  {
    std::lock_guard lock(query_mutex_);
    if (!read_routes(query_, sequence_, rows, error)) return false;
  }
  out.clear();
  for (RouteRow& row : rows) {
    // Local, broadcast and other special routes carry no traffic out of the machine.
    if (row.type != RTN_UNICAST) continue;
    out.push_back(std::move(row.route));
  }
  return true;
}

bool RtnetlinkNetworkTables::interfaceMetrics(QHash<int, int>& out, QString& error) const {
  std::vector<RouteRow> rows;
  {
    std::lock_guard lock(query_mutex_);
    if (!read_routes(query_, sequence_, rows, error)) return false;
  }
  out.clear();
  for (const RouteRow& row : rows) {
    if (row.family != AF_INET || row.type != RTN_UNICAST || row.route.prefixLength != 0 ||
        row.table != RT_TABLE_MAIN) {
      continue;
    }
    const auto found = out.find(row.route.interfaceIndex);
    if (found == out.end() || row.route.metric < found.value()) {
      out.insert(row.route.interfaceIndex, row.route.metric);
    }
  }
  return true;
}

InterfaceMedium interface_medium(int hardware_type, const QString& device_type, bool wireless,
                                 bool device) {
  // linux/if_arp.h: ARPHRD_ETHER, ARPHRD_RAWIP (the modems' raw IP links), ARPHRD_LOOPBACK.
  constexpr int kEther = 1;
  constexpr int kRawIp = 519;
  constexpr int kLoopback = 772;
  if (hardware_type == kLoopback) return InterfaceMedium::loopback;
  if (device_type == QLatin1String("wwan") || hardware_type == kRawIp) {
    return InterfaceMedium::mobile;
  }
  if (wireless || device_type == QLatin1String("wlan")) return InterfaceMedium::wireless;
  if (!device) return InterfaceMedium::virtual_link;
  if (hardware_type == kEther) return InterfaceMedium::wired;
  return InterfaceMedium::unknown;
}

QString RtnetlinkNetworkTables::deviceName(const QString& interfaceName) const {
  if (interfaceName.isEmpty() || interfaceName.contains(QLatin1Char('/'))) return {};
  const QString base = QStringLiteral("/sys/class/net/") + interfaceName;
  const QFileInfo driver(base + QStringLiteral("/device/driver"));
  if (driver.isSymLink()) return QFileInfo(driver.symLinkTarget()).fileName();
  QFile uevent(base + QStringLiteral("/uevent"));
  if (uevent.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : uevent.readAll().split('\n')) {
      if (line.startsWith("DEVTYPE=")) return QString::fromLocal8Bit(line.mid(8));
    }
  }
  return {};
}

QHash<int, InterfaceInternet> RtnetlinkNetworkTables::internetReport() const {
  QHash<QString, InterfaceInternet> byName;
  bool ask = false;
  {
    std::lock_guard lock(report_->mutex);
    byName = report_->byName;
    ask = !std::exchange(report_->asking, true);
  }
  if (ask) {
    QThreadPool::globalInstance()->start([report = report_] {
      const QDBusConnection bus =
          report->access.bus ? *report->access.bus : QDBusConnection::systemBus();
      QHash<QString, InterfaceInternet> fresh =
          ask_network_manager(report->waits, bus, report->access.callLimit);
      std::lock_guard lock(report->mutex);
      report->asking = false;
      if (fresh == report->byName || !report->owner) return;
      // The tables take the new report on their own thread, in the step that announces it
      // (posted, never waited for): a caller never reads a report whose change is still to come.
      QMetaObject::invokeMethod(
          report->owner,
          [report, fresh = std::move(fresh)]() mutable {
            RtnetlinkNetworkTables* owner = nullptr;
            {
              std::lock_guard lock(report->mutex);
              if (fresh == report->byName) return;
              report->byName = std::move(fresh);
              owner = report->owner;
            }
            if (owner) emit owner->changed();
          },
          Qt::QueuedConnection);
    });
  }
  QHash<int, InterfaceInternet> report;
  for (auto it = byName.begin(); it != byName.end(); ++it) {
    // Indexes of this thread's network namespace, where the tables were made.
    const int index = static_cast<int>(if_nametoindex(it.key().toLocal8Bit().constData()));
    if (index == 0) continue;
    InterfaceInternet& entry = report[index];
    entry.ipv4 = entry.ipv4 || it.value().ipv4;
    entry.ipv6 = entry.ipv6 || it.value().ipv6;
  }
  return report;
}

bool RtnetlinkNetworkTables::watchChanges() {
  if (notifier_) return true;
  if (events_ < 0) return false;
  notifier_ = new QSocketNotifier(events_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &RtnetlinkNetworkTables::onEvents);
  return true;
}

void RtnetlinkNetworkTables::unwatchChanges() {
  delete notifier_;
  notifier_ = nullptr;
}

void RtnetlinkNetworkTables::onEvents() {
  char buffer[16384];
  bool any = false;
  for (;;) {
    const ssize_t got = recv(events_, buffer, sizeof(buffer), 0);
    if (got > 0) {
      any = true;
      continue;
    }
    // An overrun lost events: something changed all the same.
    if (got < 0 && errno == ENOBUFS) {
      any = true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    break;
  }
  if (any) emit changed();
}

bool RtnetlinkNetworkTables::setMetricNow(int index, int metric, QString& error) {
  return changeInterfaceMetric(index, metric, false, error);
}

bool RtnetlinkNetworkTables::restoreMetricNow(int index, int metric, QString& error) {
  return changeInterfaceMetric(index, metric, true, error);
}

bool RtnetlinkNetworkTables::giveBackMetricsNow(int index, int orderMetric, QString& error) {
  int detail = 0;
  std::string failure;
  bool gaveBack = false;
  {
    std::lock_guard lock(order_mutex_);
    if (order_->holds(index)) {
      if (order_->give_back(index, detail, failure) == velquor_helper::Status::ok) {
        gaveBack = true;
      } else if (detail != EPERM) {
        error = QString::fromStdString(failure);
        return false;
      }
    }
  }
  if (!gaveBack && helper_ && !changeThroughHelper(index, 0, error, false)) return false;
  return !orderStays(index, orderMetric, error);
}

bool RtnetlinkNetworkTables::orderStays(int index, int orderMetric, QString& error) {
  // An order of this run, or one a helper that still runs set, has gone back: what the routes
  // had before was known. An order of an earlier run whose helper has ended was not given back
  // by anyone: the routes that still have its metric show it.
  if (orderMetric <= 0) return false;
  std::vector<RouteRow> rows;
  {
    std::lock_guard lock(query_mutex_);
    if (!read_routes(query_, sequence_, rows, error)) return true;
  }
  QStringList families;
  for (const RouteRow& row : rows) {
    if (row.route.interfaceIndex != index || row.route.prefixLength != 0 ||
        row.type != RTN_UNICAST || row.table != RT_TABLE_MAIN || row.route.metric != orderMetric) {
      continue;
    }
    const QString family = row.family == AF_INET6 ? QStringLiteral("IPv6") : QStringLiteral("IPv4");
    if (!families.contains(family)) families.append(family);
  }
  if (families.isEmpty()) return false;
  error = tr("its %1 default routes keep metric %2, which an earlier run of Velquor gave them; "
             "what they had before was known only to that run's helper, which has ended. They get "
             "the system's own metric again when the connection restarts.")
              .arg(families.join(QStringLiteral(" and ")))
              .arg(orderMetric);
  return true;
}

bool RtnetlinkNetworkTables::changeInterfaceMetric(int index, int metric, bool restore,
                                                   QString& error) {
  // Per family (IPv4, IPv6): a plain default route through the interface, a path of a shared one.
  bool plain[2] = {false, false};
  bool shared[2] = {false, false};
  {
    std::lock_guard lock(query_mutex_);
    std::vector<RouteRow> rows;
    if (!read_routes(query_, sequence_, rows, error)) return false;
    for (const RouteRow& row : rows) {
      if (row.route.interfaceIndex != index || row.route.prefixLength != 0 ||
          row.type != RTN_UNICAST || row.table != RT_TABLE_MAIN) {
        continue;
      }
      // A path of a shared route keeps the metric of the route as a whole.
      (row.shared ? shared : plain)[row.family == AF_INET6 ? 1 : 0] = true;
    }
  }
  // A family whose only default route through the interface is shared would keep its metric
  // while the other moves: the order is half set, so none is.
  for (int family = 0; family < 2; ++family) {
    if (!shared[family] || plain[family]) continue;
    error = tr("the interface's %1 default route is shared with other paths (a multipath route "
               "or a nexthop object); its metric is not changed")
                .arg(family == 0 ? QStringLiteral("IPv4") : QStringLiteral("IPv6"));
    return false;
  }
  const bool any = plain[0] || plain[1];
  // Without a default route of either family (an interface that is offline, or whose routes
  // another table holds) there is nothing to set.
  if (!any) return true;
  int detail = 0;
  std::string failure;
  velquor_helper::Status status = velquor_helper::Status::ok;
  {
    // Each route's metric from before is known to the object that moved it.
    std::lock_guard lock(order_mutex_);
    status = restore && order_->holds(index)
                 ? order_->give_back(index, detail, failure)
                 : order_->move(index, static_cast<std::uint32_t>(metric), detail, failure);
  }
  if (status == velquor_helper::Status::ok) return true;
  // The kernel refused the user before anything changed: the helper changes them all.
  if (detail == EPERM) return changeThroughHelper(index, restore ? 0 : metric, error);
  error = QString::fromStdString(failure);
  return false;
}

bool RtnetlinkNetworkTables::changeThroughHelper(int index, int metric, QString& error,
                                                 bool mayStart) {
  namespace vh = velquor_helper;
  const QString needed =
      tr("Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN)");
  if (!helper_) {
    error = tr("%1, which Velquor does not have.").arg(needed);
    return false;
  }
  const std::uint32_t wanted = static_cast<std::uint32_t>(metric);
  if (wanted != 0 && (wanted < vh::kFirstOrderMetric || wanted > vh::kLastOrderMetric)) {
    error = tr("%1: Velquor's helper sets only the order's metrics (%2 to %3).")
                .arg(needed)
                .arg(vh::kFirstOrderMetric)
                .arg(vh::kLastOrderMetric);
    return false;
  }
  // What a helper moved, only that helper knows: a give-back starts none.
  if (!mayStart && !helper_->connect_to_running().empty()) return true;
  const std::uint64_t callOffs = callOffs_.load();
  bool left = false;
  const std::string unreachable = helper_->connect_unless(
      [this](const std::string& what) { emit authorisationWaiting(QString::fromStdString(what)); },
      [this, callOffs] { return callOffs_.load() != callOffs; }, left);
  if (left) {
    error = tr("%1: the wait for the helper's start was called off.").arg(needed);
    return false;
  }
  if (!unreachable.empty()) {
    error = needed + QStringLiteral(": ") + QString::fromStdString(unreachable);
    return false;
  }
  if ((helper_->helper_features() & vh::kFeatureRouteMetrics) == 0) {
    error = tr("%1, and the helper that runs (velquor-helper) is of an older version that cannot "
               "change it: restart it, or install Velquor's helper again.")
                .arg(needed);
    return false;
  }
  vh::RouteMetricBody body;
  body.index = index;
  body.metric = wanted;
  const HelperLink::Result result =
      helper_->call(vh::Command::set_route_metric, vh::bytes_of(body));
  if (!result.ok()) {
    error = tr("Velquor's helper did not change the order: %1")
                .arg(QString::fromStdString(HelperLink::explain(result)));
    return false;
  }
  return true;
}
