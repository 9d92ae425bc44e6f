#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <string>

// Follows one reply through the phases of its request and logs each change at Debug; a child of
// the reply, so it lives exactly as long as the reply.
class RequestTracker : public QObject {
  Q_OBJECT
  Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)

 public:
  enum State : qint32 {
    None = 0,
    Connecting = 1,
    TlsEstablished = 2,
    RequestSent = 3,
    HeadersReceived = 4,
    ResponseStarted = 5,
    ResponseReceived = 6,
  };
  Q_ENUM(State)

  RequestTracker(QNetworkReply* reply, std::string label);
  ~RequestTracker() override;

  State state() const { return state_; }
  void setState(State state);

  static const char* stateName(State state);

  // The outcome for a diagnostic report; all values are texts.
  QVariantMap toVariantMap(const QString& imageId) const;

 signals:
  void stateChanged(State state);

 private:
  void onDownloadProgress(qint64 received, qint64 total);
  void logState();

  std::string name_;
  QNetworkReply* reply_;
  State state_ = None;
  qint64 bytesReceived_ = 0;
  qint64 bytesTotal_ = 0;
  bool logging_ = false;
};
