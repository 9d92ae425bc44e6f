#pragma once

#include <QMetaObject>
#include <QObject>
#include <QVariantList>

#include <cstdint>
#include <memory>

class ShaperHost;
class TrafficShaper;
class TrafficShaperFilterModel;
class TrafficShaperModel;

// The traffic-shaper page's controller (a QML singleton, and an element QML can make over the
// same program): switches shaping and smart mode on the program's current shaper, turns a
// measured or entered bandwidth into the global limits and remembers when and how they were set,
// runs the process monitor while the page is open, and tells the page whether the Dr.Web network
// filter blocks the feature. GUI thread.
class TrafficShaperController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* model READ model CONSTANT)
  Q_PROPERTY(bool hasPingSpikes READ hasPingSpikes NOTIFY hasPingSpikesChanged)
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
  Q_PROPERTY(bool throttleOnSlow READ throttleOnSlow WRITE setThrottleOnSlow RESET
                 resetThrottleOnSlow NOTIFY throttleOnSlowChanged)
  Q_PROPERTY(qulonglong downloadBandwidth READ downloadBandwidth NOTIFY downloadBandwidthChanged)
  Q_PROPERTY(qulonglong uploadBandwidth READ uploadBandwidth NOTIFY uploadBandwidthChanged)
  Q_PROPERTY(qulonglong downloadLimit READ downloadLimit NOTIFY downloadLimitChanged)
  Q_PROPERTY(qulonglong uploadLimit READ uploadLimit NOTIFY uploadLimitChanged)
  Q_PROPERTY(qulonglong limitsSetTimestamp READ limitsSetTimestamp NOTIFY limitsSetTimestampChanged)
  Q_PROPERTY(bool limitsFromSpeedtest READ limitsFromSpeedtest NOTIFY limitsFromSpeedtestChanged)
  Q_PROPERTY(bool newFeatureAvailable READ newFeatureAvailable WRITE setNewFeatureAvailable RESET
                 resetNewFeatureAvailable NOTIFY newFeatureAvailableChanged)
  Q_PROPERTY(bool hasDrWebConflict READ hasDrWebConflict NOTIFY hasDrWebConflictChanged)
  // Programs that bypass the limits: {name, type, path} each, in the order they were added.
  Q_PROPERTY(QVariantList exceptions READ exceptions NOTIFY exceptionsChanged)
  // While the page is open and shaping is on: why the system does not have the applications'
  // classes (the privileged helper gone, a refusal), in words for the user; empty while it has
  // them.
  Q_PROPERTY(QString shapingFailure READ shapingFailure NOTIFY shapingFailureChanged)

 public:
  // `host` must outlive the controller.
  explicit TrafficShaperController(ShaperHost& host, QObject* parent = nullptr);
  // Over the host the area's QML types read (register_shaper_qml_types).
  explicit TrafficShaperController(QObject* parent = nullptr);
  ~TrafficShaperController() override;

  QObject* model() const;
  TrafficShaperModel* processModel() const { return processModel_; }
  TrafficShaperFilterModel* filterModel() const { return filterModel_; }

  bool hasPingSpikes() const { return hasPingSpikes_; }
  bool enabled() const;
  bool throttleOnSlow() const;
  qulonglong downloadBandwidth() const { return downloadBandwidth_; }
  qulonglong uploadBandwidth() const { return uploadBandwidth_; }
  qulonglong downloadLimit() const { return downloadLimit_; }
  qulonglong uploadLimit() const { return uploadLimit_; }
  qulonglong limitsSetTimestamp() const { return limitsSetTimestamp_; }
  bool limitsFromSpeedtest() const { return limitsFromSpeedtest_; }
  bool newFeatureAvailable() const;
  bool hasDrWebConflict() const;
  QVariantList exceptions() const;
  QString shapingFailure() const;

  Q_INVOKABLE void startProcessMonitor();
  Q_INVOKABLE void stopProcessMonitor();
  // Speed-test results in Mbps: the bandwidth, and 85 % of it as the limits. False (nothing
  // stored) for a value that is not above 0.
  Q_INVOKABLE bool setLimitsFromSpeedtest(float dl_mbps, float ul_mbps);
  // An entered bandwidth in kbps: stored, and 85 % of it as the limits.
  Q_INVOKABLE bool setLimitsFromBandwidth(qulonglong dl_kbps, qulonglong ul_kbps);
  // The limits as given; the stored bandwidth is cleared.
  Q_INVOKABLE bool setLimitsManually(qulonglong dl_kbps, qulonglong ul_kbps);
  // `path` is a local file path (not a URL) of an existing executable; false when it is not,
  // when it is listed already or when there is no shaper.
  Q_INVOKABLE bool addException(const QString& path);
  Q_INVOKABLE bool removeException(const QString& path);
  Q_INVOKABLE void clearExceptions();
  // Why the last smart mode switch was not saved (it holds for this run); empty where it was.
  Q_INVOKABLE QString throttleRefusal() const { return throttleRefusal_; }
  // Why the last limits were not saved (they hold for this run); empty where they were.
  Q_INVOKABLE QString limitsRefusal() const { return limitsRefusal_; }

 public slots:
  void setEnabled(bool val);
  void resetEnabled();
  void setThrottleOnSlow(bool val);
  void resetThrottleOnSlow();
  void setNewFeatureAvailable(bool val);
  void resetNewFeatureAvailable();

 signals:
  void hasPingSpikesChanged(bool value);
  void enabledChanged(bool value);
  void throttleOnSlowChanged(bool value);
  void downloadBandwidthChanged(qulonglong value);
  void uploadBandwidthChanged(qulonglong value);
  void downloadLimitChanged(qulonglong value);
  void uploadLimitChanged(qulonglong value);
  void limitsSetTimestampChanged(qulonglong value);
  void limitsFromSpeedtestChanged(bool value);
  void newFeatureAvailableChanged(bool value);
  void hasDrWebConflictChanged(bool value);
  void exceptionsChanged();
  void shapingFailureChanged(const QString& value);

 private:
  void onTrafficShaperLoaded();
  void setHasPingSpikes(bool value);
  bool setBandwidth(std::uint64_t dl, std::uint64_t ul);
  bool applyLimits(bool fromSpeedtest, std::uint64_t dl, std::uint64_t ul, bool bandwidthStored);
  void storeDownloadBandwidth(std::uint64_t value);
  void storeUploadBandwidth(std::uint64_t value);
  void storeDownloadLimit(std::uint64_t value);
  void storeUploadLimit(std::uint64_t value);
  void storeLimitsSetTimestamp(std::uint64_t value);
  void storeLimitsFromSpeedtest(bool value);

  ShaperHost& host_;
  bool hasPingSpikes_ = false;
  std::uint64_t downloadBandwidth_ = 0;
  std::uint64_t uploadBandwidth_ = 0;
  std::uint64_t downloadLimit_ = 0;
  std::uint64_t uploadLimit_ = 0;
  std::uint64_t limitsSetTimestamp_ = 0;
  bool limitsFromSpeedtest_ = false;
  TrafficShaperModel* processModel_ = nullptr;
  TrafficShaperFilterModel* filterModel_ = nullptr;
  QMetaObject::Connection pingSpikes_;
  bool followsTraffic_ = false;
  // While this controller writes the new-feature flag: its own announcement follows the write.
  bool writingNewFeature_ = false;
  QString throttleRefusal_;
  QString limitsRefusal_;
};
