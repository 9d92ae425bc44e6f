#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One DNS resolver that the DNS optimizer offers (or the system's own settings): read-only data
// for the user interface. Its status follows its measured response time.
class DnsServer : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name NOTIFY nameChanged)
  Q_PROPERTY(QString primaryIp READ primaryIp NOTIFY primaryIpChanged)
  Q_PROPERTY(QString secondaryIp READ secondaryIp NOTIFY secondaryIpChanged)
  Q_PROPERTY(Status status READ status NOTIFY statusChanged)
  Q_PROPERTY(int index READ index NOTIFY indexChanged)
  Q_PROPERTY(int responseTimeMs READ responseTimeMs NOTIFY responseTimeMsChanged)
  Q_PROPERTY(bool isFastest READ isFastest NOTIFY isFastestChanged)

 public:
  enum Status { Unresponsive = 0, Poor = 1, Fair = 2, Good = 3, NotMeasured = 4 };
  Q_ENUM(Status)

  // A response time above this means no usable answer; the optimizer stores 201 for none.
  static constexpr int kNoAnswerMs = 201;

  explicit DnsServer(QObject* parent = nullptr);

  QString name() const { return name_; }
  QString primaryIp() const { return primaryIp_; }
  QString secondaryIp() const { return secondaryIp_; }
  Status status() const { return status_; }
  int index() const { return index_; }
  int responseTimeMs() const { return responseTimeMs_; }
  bool isFastest() const { return isFastest_; }

  // Each stores a different value and emits its change signal; an equal value changes nothing.
  void setName(const QString& value);
  void setPrimaryIp(const QString& value);
  void setSecondaryIp(const QString& value);
  void setStatus(Status value);
  void setIndex(int value);
  void setResponseTimeMs(int value);
  void setIsFastest(bool value);

  // The status a response time gives: -1 not measured, up to 50 good, up to 100 fair, up to 200
  // poor, above unresponsive.
  static Status statusFor(int responseTimeMs);

 public slots:
  void updateStatus();

 signals:
  void nameChanged(QString value);
  void primaryIpChanged(QString value);
  void secondaryIpChanged(QString value);
  void statusChanged(DnsServer::Status value);
  void indexChanged(int value);
  void responseTimeMsChanged(int value);
  void isFastestChanged(bool value);

 private:
  QString name_;
  QString primaryIp_;
  QString secondaryIp_;
  Status status_ = Unresponsive;
  int index_ = -1;
  int responseTimeMs_ = kNoAnswerMs;
  bool isFastest_ = false;
};

Q_DECLARE_METATYPE(DnsServer*)
Q_DECLARE_METATYPE(QList<DnsServer*>)

// Registers DnsServer* and QList<DnsServer*> with the meta-type system.
void register_dns_server_meta_types();
