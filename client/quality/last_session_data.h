#pragma once

#include <QObject>
#include <QString>

#include <optional>

struct SessionSummary;

// The statistics of the user's most recent app session, kept across restarts in the settings
// (JSON text) for the home page. GUI thread only.
class AppsRegistry;
class QualityEnvironment;

class LastSessionData : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool available READ available NOTIFY availableChanged)
  Q_PROPERTY(int appId READ appId NOTIFY changed)
  Q_PROPERTY(QString appName READ appName NOTIFY appNameChanged)
  Q_PROPERTY(QString appIcon READ appIcon NOTIFY appIconChanged)
  Q_PROPERTY(QString duration READ duration NOTIFY durationChanged)
  Q_PROPERTY(QString connectionId READ connectionId NOTIFY connectionIdChanged)
  Q_PROPERTY(bool isGame READ isGame NOTIFY isGameChanged)
  Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
  Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
  Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
  Q_PROPERTY(int avgJitter READ avgJitter NOTIFY avgJitterChanged)
  Q_PROPERTY(int pktLossPerc READ pktLossPerc NOTIFY pktLossPercChanged)
  // Whether pktLossPerc is a measurement: a session whose loss was not measured has none.
  Q_PROPERTY(bool pktLossMeasured READ pktLossMeasured NOTIFY pktLossMeasuredChanged)

 public:
  // `environment` must outlive the object; null: nothing is restored or saved.
  explicit LastSessionData(QualityEnvironment* environment, QObject* parent = nullptr);

  bool available() const { return appId_ > 0; }
  int appId() const { return appId_; }
  const QString& appName() const { return appName_; }
  const QString& appIcon() const { return appIcon_; }
  const QString& duration() const { return duration_; }
  const QString& connectionId() const { return connectionId_; }
  bool isGame() const { return isGame_; }
  int minPing() const { return minPing_; }
  int maxPing() const { return maxPing_; }
  int avgPing() const { return avgPing_; }
  int avgJitter() const { return avgJitter_; }
  int pktLossPerc() const { return pktLossPerc_; }
  bool pktLossMeasured() const { return pktLossMeasured_; }

  // Reads the stored record (once the apps registry knows the apps).
  void load();
  // Records a finished app session; `packetLossPercent`: the session's measured loss, if any.
  void set(const SessionSummary& stats, std::optional<int> packetLossPercent = std::nullopt);

 signals:
  void appNameChanged(QString value);
  void appIconChanged(QString value);
  void durationChanged(QString value);
  void connectionIdChanged(QString value);
  void isGameChanged(bool value);
  void minPingChanged(int value);
  void maxPingChanged(int value);
  void avgPingChanged(int value);
  void avgJitterChanged(int value);
  void pktLossPercChanged(int value);
  void pktLossMeasuredChanged(bool value);
  void availableChanged(bool value);
  void changed();
  void recorded();

 private:
  void save();
  void setAppId(int value);
  void setAppFields(int id);
  AppsRegistry* registry() const;

  QualityEnvironment* const environment_;
  int appId_ = 0;
  QString appName_;
  QString appIcon_;
  QString duration_;
  QString connectionId_;
  bool isGame_ = false;
  int minPing_ = 0;
  int maxPing_ = 0;
  int avgPing_ = 0;
  int avgJitter_ = 0;
  // Whether pktLossPerc_ was measured (stored or set); a loss that was not is never written.
  bool pktLossMeasured_ = false;
  int pktLossPerc_ = 0;
};
