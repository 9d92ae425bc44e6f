/*
 * Connects the shaper page to whichever shaper the host currently holds. Switches and exceptions
 * go straight to that shaper, while bandwidths, limits and their time stamp are also kept here as
 * copies, so that a change signal goes out only when a value differs. A newly loaded shaper
 * refills these copies from itself and the settings. Setting limits runs in two steps, bandwidth
 * first and then the limits, and a failed save in either step makes the result false without
 * undoing the values in force.
 */
#include "client/shaper/traffic_shaper_controller.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/settings/disk_storage.h"
#include "client/shaper/register_qml_types.h"
#include "client/shaper/shaper_host.h"
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_filter_model.h"
#include "client/shaper/traffic_shaper_model.h"

namespace {

// Mbps (as a speed test reports them) to kbps; false for values that are not above 0.
bool kbps_from_mbps(float mbps, std::uint64_t& kbps) {
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negatives. For example, 93.5 gives 93500 kbps.
  if (!(mbps > 0.0f)) return false;
  const float value = mbps * 1000.0f;
  constexpr float kLargest = static_cast<float>(std::numeric_limits<std::uint64_t>::max() / 2);
  // Converting a float beyond the integer's range is undefined, so infinity and huge values are
  // capped before the cast. The cap rounds to 2^63 as a float, which still fits the unsigned type.
  kbps = !std::isfinite(value) || value >= kLargest ? static_cast<std::uint64_t>(kLargest)
                                                    : static_cast<std::uint64_t>(value);
  return true;
}

// 85 % of a bandwidth, unless that falls below 1000 kbps: then the whole of it.
std::uint64_t limit_from_bandwidth(std::uint64_t bandwidth) {
  // The result jumps at the threshold: 1177 kbps reduces to 1000 and is used, whereas 1176 would
  // reduce to about 999.6 and so stays 1176. A bandwidth of 0 gives a limit of 0.
  const float reduced = static_cast<float>(bandwidth) * 0.85f;
  return reduced >= 1000.0f ? static_cast<std::uint64_t>(reduced) : bandwidth;
}

// The settings hold signed 64-bit integers; bandwidths are unsigned.
std::uint64_t stored_unsigned(qint64 stored) {
  // A plain cast would turn -1 into the largest unsigned value, an enormous bandwidth.
  return stored < 0 ? 0 : static_cast<std::uint64_t>(stored);
}
qint64 stored_signed(std::uint64_t value) {
  // Clamped before the cast, because a value above the signed maximum would otherwise be stored as
  // negative and read back as 0.
  return static_cast<qint64>(std::min<std::uint64_t>(value, std::numeric_limits<qint64>::max()));
}

}  // namespace

TrafficShaperController::TrafficShaperController(ShaperHost& host, QObject* parent)
    : QObject(parent), host_(host) {
  // Both models must exist before the load handler runs, since it connects to the process model's
  // totals.
  processModel_ = new TrafficShaperModel(host_, this);
  filterModel_ = new TrafficShaperFilterModel(processModel_);
  // The host may have a shaper already, and its signal announces only later loads, so the present
  // state is taken over once by hand.
  onTrafficShaperLoaded();
  connect(&host_, &ShaperHost::trafficShaperLoaded, this,
          &TrafficShaperController::onTrafficShaperLoaded);
  connect(&host_, &ShaperHost::divertDriverChanged, this,
          [this] { emit hasDrWebConflictChanged(hasDrWebConflict()); });
  connect(processModel_, &TrafficShaperModel::shapingFailureChanged, this,
          &TrafficShaperController::shapingFailureChanged);
  if (DiskStorage* storage = host_.storage()) {
    // A write made elsewhere (another controller over the same settings) is announced here too.
    storage->traffic_shaper.new_feature_id.on_changed(this, [this](int) {
      if (!writingNewFeature_) emit newFeatureAvailableChanged(newFeatureAvailable());
    });
  }
}

TrafficShaperController::TrafficShaperController(QObject* parent)
    : TrafficShaperController(qml_shaper_host(), parent) {}

TrafficShaperController::~TrafficShaperController() = default;

QObject* TrafficShaperController::model() const { return filterModel_; }

bool TrafficShaperController::enabled() const {
  // The local shared pointer keeps the shaper alive for the whole call, even if the host lets go
  // of it meanwhile. The other methods take it the same way, and with no shaper the switch reads
  // as off.
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  return shaper && shaper->is_enabled();
}

bool TrafficShaperController::throttleOnSlow() const {
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  return shaper && shaper->is_only_on_slow();
}

bool TrafficShaperController::newFeatureAvailable() const {
  DiskStorage* storage = host_.storage();
  // The stored value has the opposite sense: 0 means still new, anything else means already seen.
  // Without storage the feature counts as new.
  return !(storage ? storage->traffic_shaper.new_feature_id.value() != 0 : false);
}

bool TrafficShaperController::hasDrWebConflict() const {
  ShaperEnvironment& environment = host_.environment();
  // The filter is looked for only when the flow-filter driver is in use; with another driver there
  // is no conflict, whether or not it is present.
  return environment.divert_driver() == ShaperDriver::flow_filter &&
         environment.drweb_filter_present();
}

void TrafficShaperController::setEnabled(bool val) {
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  if (!shaper) return;
  // Announces the state the shaper reports back, not the one asked for, so a refused switch-on
  // shows as off.
  emit enabledChanged(shaper->set_enabled(val));
}

void TrafficShaperController::resetEnabled() {
  // Goes through the property so that the setter does the work and the announcement; when shaping
  // is already off nothing is emitted.
  if (enabled()) setProperty("enabled", false);
}

void TrafficShaperController::setThrottleOnSlow(bool val) {
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  if (!shaper) return;
  // Filled before the signal, so a handler that reads throttleRefusal() sees the outcome of this
  // switch. A successful save empties the text of an earlier failure.
  throttleRefusal_ =
      shaper->set_only_on_slow(val)
          ? QString()
          : QCoreApplication::translate(
                "TrafficShaper",
                "Velquor could not save its settings: smart mode holds until it ends.");
  emit throttleOnSlowChanged(val);
}

void TrafficShaperController::resetThrottleOnSlow() {
  if (throttleOnSlow()) setProperty("throttleOnSlow", false);
}

// Every write is announced, also one that changes nothing: the page's "New" mark and the side
// bar's follow the announcement.
void TrafficShaperController::setNewFeatureAvailable(bool val) {
  if (DiskStorage* storage = host_.storage()) {
    // The flag silences the change callback during the write; otherwise this write could be
    // announced twice, once there and once below.
    writingNewFeature_ = true;
    storage->traffic_shaper.new_feature_id.set_value(val ? 0 : 1);
    writingNewFeature_ = false;
  }
  emit newFeatureAvailableChanged(val);
}

void TrafficShaperController::resetNewFeatureAvailable() {
  if (newFeatureAvailable()) setProperty("newFeatureAvailable", false);
}

QString TrafficShaperController::shapingFailure() const { return processModel_->shapingFailure(); }

QVariantList TrafficShaperController::exceptions() const {
  QVariantList list;
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  if (!shaper) return list;
  for (const QString& path : shaper->exceptions()) {
    list.append(QVariantMap{{QStringLiteral("name"), QFileInfo(path).fileName()},
                            {QStringLiteral("type"), QStringLiteral("Application")},
                            {QStringLiteral("path"), path}});
  }
  return list;
}

bool TrafficShaperController::addException(const QString& path) {
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  if (!shaper || path.isEmpty()) return false;
  // Only a program on this machine: a URL or a relative name is not a file path here.
  const QFileInfo file(path);
  if (!file.isAbsolute() || !file.isFile() || !file.isExecutable()) return false;
  // The shaper has the last word and refuses a path it already lists, in which case no change is
  // announced.
  if (!shaper->add_exception(file.absoluteFilePath())) return false;
  emit exceptionsChanged();
  return true;
}

bool TrafficShaperController::removeException(const QString& path) {
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  // Unlike adding, this does not look at the disk, so a program that has since been deleted can
  // still be taken off the list.
  if (!shaper || !shaper->remove_exception(path)) return false;
  emit exceptionsChanged();
  return true;
}

void TrafficShaperController::clearExceptions() {
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  // An empty list is left alone, which spares the page a signal for no change.
  if (!shaper || shaper->exceptions().isEmpty()) return;
  shaper->clear_exceptions();
  emit exceptionsChanged();
}

void TrafficShaperController::startProcessMonitor() { processModel_->start_monitor(); }

void TrafficShaperController::stopProcessMonitor() { processModel_->stop_monitor(); }

bool TrafficShaperController::setLimitsFromSpeedtest(float dl_mbps, float ul_mbps) {
  limitsRefusal_.clear();
  std::uint64_t dl = 0;
  std::uint64_t ul = 0;
  // Both values are checked before the first write, so one bad result leaves the bandwidth and the
  // limits as they were. With 100 and 20 Mbps the bandwidths become 100000 and 20000 kbps and the
  // limits 85000 and 17000.
  if (!kbps_from_mbps(dl_mbps, dl) || !kbps_from_mbps(ul_mbps, ul)) return false;
  const bool stored = setBandwidth(dl, ul);
  return applyLimits(true, limit_from_bandwidth(dl), limit_from_bandwidth(ul), stored);
}

bool TrafficShaperController::setLimitsFromBandwidth(qulonglong dl_kbps, qulonglong ul_kbps) {
  limitsRefusal_.clear();
  const bool stored = setBandwidth(dl_kbps, ul_kbps);
  return applyLimits(false, limit_from_bandwidth(dl_kbps), limit_from_bandwidth(ul_kbps), stored);
}

bool TrafficShaperController::setLimitsManually(qulonglong dl_kbps, qulonglong ul_kbps) {
  limitsRefusal_.clear();
  // Entered limits say nothing about the line's capacity, so the bandwidth goes to 0 and the
  // limits skip the 85 % reduction: 5000 stays 5000. Observed traffic can raise the bandwidth
  // again from there.
  const bool stored = setBandwidth(0, 0);
  return applyLimits(false, dl_kbps, ul_kbps, stored);
}

void TrafficShaperController::onTrafficShaperLoaded() {
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  if (!shaper) return;
  emit exceptionsChanged();
  DiskStorage* storage = host_.storage();
  // Without storage the stamp is 0 too, so a shaper loaded that way is switched off.
  const qint64 stamp = storage ? storage->traffic_shaper.limits_tstamp.value() : 0;
  // Shaping without limits does not stay on.
  if (stamp == 0) shaper->set_enabled(false);
  storeLimitsSetTimestamp(stamp < 0 ? 0 : static_cast<std::uint64_t>(stamp));
  storeLimitsFromSpeedtest(storage ? storage->traffic_shaper.limits_from_speedtest.value() : false);

  // Only the current shaper's spikes count.
  disconnect(pingSpikes_);
  // The current value is read directly because the signal tells only of later changes.
  setHasPingSpikes(shaper->hasPingSpikes());
  pingSpikes_ = connect(shaper.get(), &TrafficShaper::hasPingSpikesChanged, this,
                        &TrafficShaperController::setHasPingSpikes);

  storeDownloadLimit(shaper->download_limit());
  storeUploadLimit(shaper->upload_limit());
  storeDownloadBandwidth(storage ? stored_unsigned(storage->traffic_shaper.dl_bandwidth.value())
                                 : 0);
  storeUploadBandwidth(storage ? stored_unsigned(storage->traffic_shaper.ul_bandwidth.value()) : 0);

  // Observed traffic above the known bandwidth raises it, in memory only (the next load reads
  // the stored one back). Connected once: every shaper's totals reach the same list.
  if (followsTraffic_) return;
  followsTraffic_ = true;
  // The bandwidth only climbs here: from 50000, a total of 62000 raises it to 62000, and a
  // following 58000 is ignored.
  connect(processModel_, &TrafficShaperModel::totDownloadSpeedChanged, this, [this](qulonglong v) {
    if (v <= downloadBandwidth_) return;
    downloadBandwidth_ = v;
    emit downloadBandwidthChanged(v);
  });
  connect(processModel_, &TrafficShaperModel::totUploadSpeedChanged, this, [this](qulonglong v) {
    if (v <= uploadBandwidth_) return;
    uploadBandwidth_ = v;
    emit uploadBandwidthChanged(v);
  });
}

void TrafficShaperController::setHasPingSpikes(bool value) {
  if (value == hasPingSpikes_) return;
  hasPingSpikes_ = value;
  emit hasPingSpikesChanged(value);
}

bool TrafficShaperController::setBandwidth(std::uint64_t dl, std::uint64_t ul) {
  DiskStorage* storage = host_.storage();
  bool stored = !storage || storage->traffic_shaper.dl_bandwidth.set_value(stored_signed(dl));
  storeDownloadBandwidth(dl);
  // The write stands before the && so that it is attempted even when the first one failed; the
  // other order would skip it.
  stored =
      (!storage || storage->traffic_shaper.ul_bandwidth.set_value(stored_signed(ul))) && stored;
  storeUploadBandwidth(ul);
  return stored;
}

bool TrafficShaperController::applyLimits(bool fromSpeedtest, std::uint64_t dl, std::uint64_t ul,
                                          bool bandwidthStored) {
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  // A false result with an empty limitsRefusal() means no limits were applied; with a text it
  // means they are in force but not saved.
  if (!shaper) return false;
  // Read once, so the stored stamp and the announced one are the same.
  const qint64 seconds = QDateTime::currentSecsSinceEpoch();
  shaper->set_download_limit(dl);
  storeDownloadLimit(dl);
  shaper->set_upload_limit(ul);
  storeUploadLimit(ul);
  DiskStorage* storage = host_.storage();
  bool stored = bandwidthStored;
  if (storage) stored = storage->traffic_shaper.limits_tstamp.set_value(seconds) && stored;
  storeLimitsSetTimestamp(static_cast<std::uint64_t>(seconds));
  if (storage) {
    stored = storage->traffic_shaper.limits_from_speedtest.set_value(fromSpeedtest) && stored;
  }
  storeLimitsFromSpeedtest(fromSpeedtest);
  // Without its stored time stamp shaping would not stay on at the next start: the limits hold
  // for this run, and the drawer says that they were not saved.
  if (!stored) {
    // Set after the limit signals have gone out, so limitsRefusal() is to be read once the call
    // has returned, not from their handlers.
    limitsRefusal_ = QCoreApplication::translate(
        "TrafficShaper", "Velquor could not save its settings: these limits hold until it ends.");
  }
  return stored;
}

// This and the store methods below change only the copy held here, not the settings or the shaper.
// The member is assigned before the signal, so a handler reading the property gets the new value.
void TrafficShaperController::storeDownloadBandwidth(std::uint64_t value) {
  if (value == downloadBandwidth_) return;
  downloadBandwidth_ = value;
  emit downloadBandwidthChanged(value);
}

void TrafficShaperController::storeUploadBandwidth(std::uint64_t value) {
  if (value == uploadBandwidth_) return;
  uploadBandwidth_ = value;
  emit uploadBandwidthChanged(value);
}

void TrafficShaperController::storeDownloadLimit(std::uint64_t value) {
  if (value == downloadLimit_) return;
  downloadLimit_ = value;
  emit downloadLimitChanged(value);
}

void TrafficShaperController::storeUploadLimit(std::uint64_t value) {
  if (value == uploadLimit_) return;
  uploadLimit_ = value;
  emit uploadLimitChanged(value);
}

void TrafficShaperController::storeLimitsSetTimestamp(std::uint64_t value) {
  if (value == limitsSetTimestamp_) return;
  limitsSetTimestamp_ = value;
  emit limitsSetTimestampChanged(value);
}

void TrafficShaperController::storeLimitsFromSpeedtest(bool value) {
  if (value == limitsFromSpeedtest_) return;
  limitsFromSpeedtest_ = value;
  emit limitsFromSpeedtestChanged(value);
}
