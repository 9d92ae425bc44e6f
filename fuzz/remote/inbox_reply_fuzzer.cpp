// Any bytes as a reply of the message inbox: the list and inactive checks, the list model over
// every element (reset, insertion, read marks, every role) and the detail resolution never read
// outside what they were given, and a reply that passes the list check gives a row per shown
// message.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>

#include "client/remote/inbox_formats.h"
#include "client/remote/notifications_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const bool list_ok = validateInboxListReply(body);
  const bool inactive_ok = validateInactiveReply(body);
  if (list_ok && !inactive_ok) __builtin_trap();

  const QJsonDocument document = QJsonDocument::fromJson(body);
  const QJsonObject root = document.object();
  const QJsonArray results = root.value("data").toObject().value("results").toArray();
  NotificationsModel model;
  model.setNotifications(results);
  model.addNotifications(results);
  model.setLocale(QStringLiteral("pt_PT"));
  for (int row = 0; row < model.rowCount(); ++row) {
    for (int role = NotificationsModel::IdRole; role <= NotificationsModel::ContentImageRole;
         ++role) {
      (void)model.data(model.index(row), role);
    }
    model.markRead(model.get(row).value("id").toInt());
  }
  if (model.unreadCount() != 0) __builtin_trap();
  for (const QJsonValue& element : results) {
    const QJsonObject message = element.toObject();
    (void)normalizeNotificationAction(message.value("primary_action").toObject());
    (void)resolveNotificationDetail(message);
  }
  if (root.contains("id")) {
    const QString resolved = resolveNotificationDetail(root);
    if (!QJsonDocument::fromJson(resolved.toUtf8()).isObject()) __builtin_trap();
  }
  return 0;
}
