#include "client/netenv/network_order_keeper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

#include "client/netenv/netenv_log.h"
#include "client/platform/command_runner.h"
#include "client/platform/network_tables.h"

using netenv_log::line;

namespace {

const QString kNmcli = QStringLiteral("/usr/bin/nmcli");
// nmcli's exit statuses: NetworkManager does not run; the connection or device named is not
// there.
constexpr int kNotRunning = 8;
constexpr int kNotFound = 10;

// What goes back to nmcli from the record: a profile's id, a device's name.
bool plain_word(const QString& text) {
  static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.@-]*$"));
  return word.match(text).hasMatch();
}

QString first_line(const QByteArray& text) {
  return QString::fromLocal8Bit(text).trimmed().section(QLatin1Char('\n'), 0, 0);
}

}  // namespace

NetworkOrderKeeper::NetworkOrderKeeper(CommandRunner& runner, QString recordFile,
                                       std::chrono::milliseconds commandLimit)
    : runner_(runner), recordFile_(std::move(recordFile)), limit_(commandLimit) {
  load();
}

CommandResult NetworkOrderKeeper::nmcli(const QStringList& arguments,
                                        const CommandCancel* callOff) {
  return runner_.run(kNmcli, arguments, limit_, callOff);
}

QString NetworkOrderKeeper::failure(const CommandResult& result) {
  if (!result.started) return tr("NetworkManager is not installed (nmcli was not found)");
  if (result.cancelled) return tr("called off");
  if (!result.finished) return tr("NetworkManager did not answer in time");
  if (result.exit_code == kNotRunning) return tr("NetworkManager is not running");
  if (result.error.isEmpty() && result.exit_code == 0) return {};
  const QString said = first_line(result.standard_error);
  if (!said.isEmpty()) return said;
  return result.error.isEmpty() ? tr("nmcli ended with exit code %1").arg(result.exit_code)
                                : result.error;
}

QString NetworkOrderKeeper::managerMissing(const CommandCancel* callOff) {
  std::lock_guard lock(mutex_);
  return failure(nmcli({QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("RUNNING"),
                        QStringLiteral("general")},
                       callOff));
}

void NetworkOrderKeeper::noteInterface(const QString& name, int metric, int before) {
  std::lock_guard lock(mutex_);
  const auto known = std::find_if(interfaces_.begin(), interfaces_.end(),
                                  [&](const Interface& entry) { return entry.name == name; });
  if (known == interfaces_.end()) {
    interfaces_.push_back({name, metric, before > 0 && before != metric ? before : 0, {}});
    save();
    return;
  }
  // The first order's metric stays: a later change of this or another run goes back to it.
  if (known->metric <= 0) {
    known->metric = metric;
  } else if (known->metric != metric &&
             std::find(known->later.begin(), known->later.end(), metric) == known->later.end()) {
    known->later.push_back(metric);
  } else {
    return;
  }
  save();
}

QString NetworkOrderKeeper::keep(const QString& name, int metric, const CommandCancel* callOff) {
  std::lock_guard lock(mutex_);
  // The profile active on the device: "uuid:device" lines (neither has a colon).
  const CommandResult active =
      nmcli({QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("UUID,DEVICE"),
             QStringLiteral("connection"), QStringLiteral("show"), QStringLiteral("--active")},
            callOff);
  if (const QString why = failure(active); !why.isEmpty()) return why;
  QString uuid;
  for (const QString& row : QString::fromLocal8Bit(active.standard_output).split('\n')) {
    if (row.section(QLatin1Char(':'), 1) == name) uuid = row.section(QLatin1Char(':'), 0, 0);
  }
  if (!plain_word(uuid) || !plain_word(name)) {
    return tr("NetworkManager does not manage %1").arg(name);
  }
  const bool known = std::any_of(profiles_.begin(), profiles_.end(),
                                 [&](const Profile& entry) { return entry.uuid == uuid; });
  if (!known) {
    // The profile's own values, for the give-back ("-1": NetworkManager's choice).
    const auto own = [&](const QString& setting, QString& value) {
      const CommandResult read = nmcli({QStringLiteral("-g"), setting, QStringLiteral("connection"),
                                        QStringLiteral("show"), QStringLiteral("uuid"), uuid},
                                       callOff);
      value = first_line(read.standard_output);
      if (value.isEmpty()) value = QStringLiteral("-1");
      return failure(read);
    };
    Profile profile{uuid, name, {}, {}};
    if (const QString why = own(QStringLiteral("ipv4.route-metric"), profile.ipv4);
        !why.isEmpty()) {
      return why;
    }
    if (const QString why = own(QStringLiteral("ipv6.route-metric"), profile.ipv6);
        !why.isEmpty()) {
      return why;
    }
    profiles_.push_back(profile);
    save();
  }
  const QString value = QString::number(metric);
  const CommandResult written = nmcli(
      {QStringLiteral("connection"), QStringLiteral("modify"), QStringLiteral("uuid"), uuid,
       QStringLiteral("ipv4.route-metric"), value, QStringLiteral("ipv6.route-metric"), value},
      callOff);
  if (const QString why = failure(written); !why.isEmpty()) {
    return tr("NetworkManager did not keep it: %1").arg(why);
  }
  // The connection takes its profile's metric now, so that NetworkManager does not bring back
  // the metric it applied before (at the address's next renewal); its profile keeps it anyway.
  const CommandResult applied =
      nmcli({QStringLiteral("device"), QStringLiteral("reapply"), name}, callOff);
  if (const QString why = failure(applied); !why.isEmpty()) {
    line(LogLevel::Warning, "NetworkManager did not apply the new metric of %1% at once: %2%", name,
         why);
  }
  return {};
}

QStringList NetworkOrderKeeper::giveBack(NetworkTables& tables) {
  std::lock_guard lock(mutex_);
  QStringList left;
  std::vector<Profile> profilesLeft;
  for (const Profile& profile : profiles_) {
    const CommandResult written =
        nmcli({QStringLiteral("connection"), QStringLiteral("modify"), QStringLiteral("uuid"),
               profile.uuid, QStringLiteral("ipv4.route-metric"), profile.ipv4,
               QStringLiteral("ipv6.route-metric"), profile.ipv6});
    // A profile that is gone took the order with it.
    if (written.started && written.finished && written.exit_code == kNotFound) continue;
    if (const QString why = failure(written); !why.isEmpty()) {
      left.append(tr("The connection profile of %1 keeps its place in the order: %2")
                      .arg(profile.device, why));
      profilesLeft.push_back(profile);
      continue;
    }
    const CommandResult applied =
        nmcli({QStringLiteral("device"), QStringLiteral("reapply"), profile.device});
    if (const QString why = failure(applied); !why.isEmpty()) {
      line(LogLevel::Warning, "NetworkManager did not apply the metric of %1% at once: %2%",
           profile.device, why);
    }
    line(LogLevel::Info, "The profile of %1% has its own route metrics again", profile.device);
  }
  profiles_ = std::move(profilesLeft);
  const std::vector<SystemInterface> system = tables.interfaces();
  std::vector<Interface> interfacesLeft;
  for (const Interface& entry : interfaces_) {
    const auto found =
        std::find_if(system.begin(), system.end(),
                     [&](const SystemInterface& other) { return other.name == entry.name; });
    // An interface that is gone took its routes with it.
    if (found == system.end()) continue;
    // The latest order first (what this run's tables, or a helper that still runs, give back
    // goes to the order before it), down to the first: the routes may still have any of them.
    // The first is asked twice: where this run gave the same metric again, its give-back brought
    // the routes back to that order, which only the second answer tells.
    std::vector<int> orders{entry.metric, entry.metric};
    orders.insert(orders.end(), entry.later.begin(), entry.later.end());
    while (!orders.empty()) {
      QString why;
      if (tables.giveBackInterfaceMetrics(found->index, orders.back(), why)) {
        orders.pop_back();
        continue;
      }
      left.append(entry.before > 0
                      ? tr("%1 keeps its place in the order (it had metric %2 before Velquor "
                           "first changed it): %3")
                            .arg(entry.name)
                            .arg(entry.before)
                            .arg(why)
                      : tr("%1 keeps its place in the order: %2").arg(entry.name, why));
      Interface stays = entry;
      stays.later.assign(orders.begin() + std::min<std::size_t>(orders.size(), 2), orders.end());
      interfacesLeft.push_back(stays);
      break;
    }
  }
  interfaces_ = std::move(interfacesLeft);
  save();
  return left;
}

void NetworkOrderKeeper::load() {
  if (recordFile_.isEmpty()) return;
  QFile file(recordFile_);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
  for (const QJsonValue& value : record.value(QStringLiteral("profiles")).toArray()) {
    const QJsonObject entry = value.toObject();
    Profile profile{entry.value(QStringLiteral("uuid")).toString(),
                    entry.value(QStringLiteral("device")).toString(),
                    entry.value(QStringLiteral("ipv4RouteMetric")).toString(),
                    entry.value(QStringLiteral("ipv6RouteMetric")).toString()};
    bool number4 = false;
    bool number6 = false;
    profile.ipv4.toInt(&number4);
    profile.ipv6.toInt(&number6);
    // Only what this program wrote: a profile's id, its device and two numbers go back to nmcli.
    if (!plain_word(profile.uuid) || !plain_word(profile.device) || !number4 || !number6) continue;
    profiles_.push_back(profile);
  }
  for (const QJsonValue& value : record.value(QStringLiteral("interfaces")).toArray()) {
    // A name alone in a record of an earlier version, which kept no metric.
    const QJsonObject entry = value.toObject();
    const QString name =
        value.isString() ? value.toString() : entry.value(QStringLiteral("name")).toString();
    const int metric = entry.value(QStringLiteral("metric")).toInt();
    const int before = entry.value(QStringLiteral("before")).toInt();
    std::vector<int> later;
    for (const QJsonValue& each : entry.value(QStringLiteral("later")).toArray()) {
      if (each.toInt() > 0 && each.toInt() != metric) later.push_back(each.toInt());
    }
    if (metric <= 0) later.clear();
    if (!name.isEmpty()) {
      interfaces_.push_back({name, metric > 0 ? metric : 0, before > 0 ? before : 0, later});
    }
  }
}

void NetworkOrderKeeper::save() {
  if (recordFile_.isEmpty()) return;
  if (profiles_.empty() && interfaces_.empty()) {
    QFile::remove(recordFile_);
    return;
  }
  QJsonArray profiles;
  for (const Profile& profile : profiles_) {
    profiles.append(QJsonObject{{QStringLiteral("uuid"), profile.uuid},
                                {QStringLiteral("device"), profile.device},
                                {QStringLiteral("ipv4RouteMetric"), profile.ipv4},
                                {QStringLiteral("ipv6RouteMetric"), profile.ipv6}});
  }
  QJsonArray interfaces;
  for (const Interface& entry : interfaces_) {
    // "name" and "metric" as the earlier versions wrote them, which read no more.
    QJsonObject written{{QStringLiteral("name"), entry.name},
                        {QStringLiteral("metric"), entry.metric}};
    if (entry.before > 0) written.insert(QStringLiteral("before"), entry.before);
    if (!entry.later.empty()) {
      QJsonArray later;
      for (int metric : entry.later) later.append(metric);
      written.insert(QStringLiteral("later"), later);
    }
    interfaces.append(written);
  }
  QSaveFile file(recordFile_);
  if (!file.open(QIODevice::WriteOnly)) {
    line(LogLevel::Error, "Cannot keep the record of the network order in %1%", recordFile_);
    return;
  }
  file.write(QJsonDocument(QJsonObject{{QStringLiteral("profiles"), profiles},
                                       {QStringLiteral("interfaces"), interfaces}})
                 .toJson(QJsonDocument::Compact));
  if (!file.commit()) {
    line(LogLevel::Error, "Cannot keep the record of the network order in %1%", recordFile_);
  }
}
