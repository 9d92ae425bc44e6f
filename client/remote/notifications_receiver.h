#pragma once

#include <QJsonArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "client/common/service_hooks.h"
#include "client/remote/notifications_model.h"
#include "client/remote/remote_config.h"

class DiskStorage;
class HttpContext;
class WsNetworkAccessManager;

// The client side of the in-app message inbox: keeps the list in step with the service (a first
// fetch over an initial window, then messages since the newest publication time seen), keeps the
// list and the read marks across runs, asks which cached messages were withdrawn whenever the
// drawer opens, raises a system notice for new messages meant to pop up, and fetches single
// messages in detail for the message views.
class NotificationsReceiver : public QObject {
  Q_OBJECT
  Q_PROPERTY(NotificationsModel* model READ model CONSTANT)
  Q_PROPERTY(bool drawerLoading READ drawerLoading NOTIFY drawerLoadingChanged)

 public:
  struct Timing {
    int minuteMs = 60000;
    int checkMs = 3000;
    int detailMs = 3000;
  };

  // `http` and `storage` must outlive the receiver; without a storage nothing is kept across runs.
  NotificationsReceiver(HttpContext& http, DiskStorage* storage, QObject* parent = nullptr);
  ~NotificationsReceiver() override;

  NotificationsModel* model() const { return model_; }
  bool drawerLoading() const { return drawerLoading_; }

  Q_INVOKABLE void fetchNotification(int id);
  Q_INVOKABLE void markRead(int id);
  Q_INVOKABLE void markAllRead();
  Q_INVOKABLE void setDrawerOpen(bool open);
  // A message body of a detail in the pieces that the message views lay out one by one
  // (splitMessageMarkdown).
  Q_INVOKABLE QStringList bodyPieces(const QString& body) const;
  // Developer mode only ("dev" option): lets the full-screen messages offer again what they
  // already showed (debugResetTriggered); otherwise it only logs.
  Q_INVOKABLE void triggerDebugReset();

  // Fetches the list unless nobody is signed in or a list request is running.
  void fetchMessages();
  void refreshLocale();

  // The user's language code; unset: the stored language's entry.
  std::function<QString()> languageCode;
  // A whole-number value of the remote configuration; null while there is no configuration.
  std::function<std::optional<int>(const char* key)> remoteConfigValue;
  // Shows a system notice (severity 1: info).
  std::function<void(const QString& title, const QString& message, int severity)> showNotification;
  // The hooks above, for the check of the one who makes the receiver.
  ServiceHooks hooks() const {
    return {{"languageCode", bool(languageCode)},
            {"remoteConfigValue", bool(remoteConfigValue)},
            {"showNotification", bool(showNotification)}};
  }
  Timing timing;

  int initialWindowDays() const;
  int pollIntervalMinutes() const;
  bool isPolling() const { return pollTimer_->isActive(); }

 signals:
  void drawerLoadingChanged(bool value);
  void notificationDetailReady(QString notificationJson);
  void notificationDetailFailed(int id, QString reason);
  void syncStarted();
  void syncFinished();
  void debugResetTriggered();

 private:
  bool signedIn() const;
  QNetworkRequest buildRequest() const;
  void loadCache();
  void onListReply(QNetworkReply* reply);
  void handleList(const QJsonArray& messages);
  void checkInactiveMessages();
  void purgeInactiveMessages(const QJsonArray& results);
  void finishDrawerLoading();
  void setDrawerLoading(bool loading);
  void notifyNewMessages(const QJsonArray& messages);
  void applyReadState();
  void persistReadState();
  void persistCache();
  void onDetailReply(QNetworkReply* reply);
  void failDetail(int id, const QString& reason);

  HttpContext& http_;
  DiskStorage* storage_;
  bool drawerLoading_ = false;
  NotificationsModel* model_;
  WsNetworkAccessManager* listManager_;
  WsNetworkAccessManager* detailManager_;
  QTimer* pollTimer_;
  QTimer* checkTimer_;
  QTimer* detailTimer_;
  QSet<int> readIds_;
  QString locale_ = QStringLiteral("en_US");
  QJsonArray cache_;
  QJsonArray pending_;
  int pendingDetailId_ = -1;
  bool incremental_ = false;
  bool drawerOpen_ = false;
  bool fetching_ = false;
  bool cacheLoaded_ = false;
  bool totalCountReported_ = false;
};

// The ids in ascending order, at most 50 of them, then " ... (+N more)".
QString formatIdList(const QSet<int>& ids);

// A list or inactive-messages reply of the inbox, read: the elements of its data.results, or why
// it has none (no JSON object, or not of the reply's format).
struct InboxListReply {
  enum class Fault { none, not_an_object, wrong_format };
  Fault fault = Fault::none;
  QJsonArray results;
};
InboxListReply readInboxListReply(const QByteArray& body, bool inactive);
// The message ids that an inactive-messages reply's results name (whole numbers in an int's
// range; anything else names no message).
QSet<int> inactiveMessageIds(const QJsonArray& results);
// The detail (JSON) that a message-detail reply resolves to; nothing for a body that is no
// message.
std::optional<QString> readNotificationDetailReply(const QByteArray& body);
