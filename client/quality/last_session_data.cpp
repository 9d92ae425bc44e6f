#include "client/quality/last_session_data.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/apps/session_summary.h"
#include "client/common/elapsed_duration.h"
#include "client/log/log.h"
#include "client/quality/quality_environment.h"

namespace {

template <typename T, typename Signal>
void assign(LastSessionData* self, T& member, const T& value, Signal signal) {
  if (member == value) return;
  member = value;
  emit(self->*signal)(value);
}

}  // namespace

LastSessionData::LastSessionData(QualityEnvironment* environment, QObject* parent)
    : QObject(parent), environment_(environment) {}

AppsRegistry* LastSessionData::registry() const {
  return environment_ ? environment_->appsRegistry() : nullptr;
}

void LastSessionData::setAppId(int value) {
  if (appId_ == value) return;
  appId_ = value;
  emit availableChanged(available());
}

void LastSessionData::setAppFields(int id) {
  const App* app = registry()->find_app(libvelquor::AppID(id));
  assign(this, appName_, app->name(), &LastSessionData::appNameChanged);
  assign(this, appIcon_, QStringLiteral("image://appicon/%1").arg(id),
         &LastSessionData::appIconChanged);
  assign(this, isGame_, app->is_game(), &LastSessionData::isGameChanged);
}

void LastSessionData::load() {
  const QString text = environment_ ? environment_->lastSessionText() : QString();
  AppsRegistry* apps = registry();
  if (text.isEmpty() || !apps) {
    setAppId(0);
    return;
  }
  const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
  const int id = object.value(QLatin1String("appId")).toInt();
  if (id == 0 || !apps->find_app(libvelquor::AppID(id))) {
    setAppId(0);
    return;
  }
  if (log_exists()) log_debug_format(make_log_format("[LastSessionData] loaded, appId=%1%") % id);
  setAppId(id);
  setAppFields(id);
  assign(this, connectionId_, object.value(QLatin1String("connectionId")).toString(),
         &LastSessionData::connectionIdChanged);
  assign(this, duration_, object.value(QLatin1String("duration")).toString(),
         &LastSessionData::durationChanged);
  assign(this, minPing_, object.value(QLatin1String("minPing")).toInt(),
         &LastSessionData::minPingChanged);
  assign(this, maxPing_, object.value(QLatin1String("maxPing")).toInt(),
         &LastSessionData::maxPingChanged);
  assign(this, avgPing_, object.value(QLatin1String("avgPing")).toInt(),
         &LastSessionData::avgPingChanged);
  assign(this, avgJitter_, object.value(QLatin1String("avgJitter")).toInt(),
         &LastSessionData::avgJitterChanged);
  assign(this, pktLossMeasured_, object.contains(QLatin1String("pktLossPerc")),
         &LastSessionData::pktLossMeasuredChanged);
  assign(this, pktLossPerc_, object.value(QLatin1String("pktLossPerc")).toInt(),
         &LastSessionData::pktLossPercChanged);
  emit changed();
}

void LastSessionData::set(const SessionSummary& stats, std::optional<int> packetLossPercent) {
  AppsRegistry* apps = registry();
  const int id = static_cast<int>(stats.app_id.value());
  if (!apps || !apps->find_app(stats.app_id)) {
    setAppId(0);
    return;
  }
  if (log_exists()) log_debug_format(make_log_format("[LastSessionData] set: appId=%1%") % id);
  setAppId(id);
  setAppFields(id);
  assign(this, connectionId_, stats.connection_id, &LastSessionData::connectionIdChanged);
  assign(this, duration_, format_elapsed_duration(stats.duration_seconds),
         &LastSessionData::durationChanged);
  assign(this, minPing_, stats.min_ping, &LastSessionData::minPingChanged);
  assign(this, maxPing_, stats.max_ping, &LastSessionData::maxPingChanged);
  const auto mean = [](const SessionSummary::Average& a) {
    return a.count > 0 ? static_cast<int>(static_cast<double>(a.sum) / static_cast<double>(a.count))
                       : 0;
  };
  assign(this, avgPing_, mean(stats.ping_average), &LastSessionData::avgPingChanged);
  assign(this, avgJitter_, mean(stats.jitter_average), &LastSessionData::avgJitterChanged);
  // The loss of this session when it was measured; never the loss of an earlier one.
  assign(this, pktLossMeasured_, packetLossPercent.has_value(),
         &LastSessionData::pktLossMeasuredChanged);
  assign(this, pktLossPerc_, packetLossPercent.value_or(0), &LastSessionData::pktLossPercChanged);
  emit changed();
  emit recorded();
  save();
}

void LastSessionData::save() {
  QJsonObject object{
      {QStringLiteral("appId"), appId_},        {QStringLiteral("connectionId"), connectionId_},
      {QStringLiteral("duration"), duration_},  {QStringLiteral("minPing"), minPing_},
      {QStringLiteral("maxPing"), maxPing_},    {QStringLiteral("avgPing"), avgPing_},
      {QStringLiteral("avgJitter"), avgJitter_}};
  if (pktLossMeasured_) object.insert(QStringLiteral("pktLossPerc"), pktLossPerc_);
  if (environment_) {
    environment_->setLastSessionText(
        QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
  }
  if (log_exists())
    log_debug_format(make_log_format("[LastSessionData] saved, appId=%1%") % appId_);
}
