#pragma once

// Messages of the service's inbox as the testbed serves them (POST /testbed/inbox).
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace inbox_test {

// A time `days_ago` days before now (after it for a negative number), as the service writes it.
inline QString published(double days_ago) {
  return QDateTime::currentDateTimeUtc()
      .addSecs(static_cast<qint64>(-days_ago * 86400))
      .toString(Qt::ISODate);
}

// One message, sent through `channel` ("INBOX", "PUSH" or "BOTH"), with English and Brazilian
// titles and no action.
inline QJsonObject message(int id, const QString& at, const char* channel = "INBOX",
                           const char* title = "Title") {
  return {
      {"id", id},
      {"slug", QStringLiteral("m%1").arg(id)},
      {"priority", "normal"},
      {"send_type_channel", channel},
      {"send_type_slug", "inbox"},
      {"icon", QJsonValue::Null},
      {"primary_action", QJsonObject{{"type", "no_action"}}},
      {"dismiss_action", QJsonValue::Null},
      {"first_published_at", at},
      {"default_locale", QJsonObject{{"locale", "en_US"},
                                     {"title", title},
                                     {"short_description", QStringLiteral("about %1").arg(id)}}},
      {"available_locales",
       QJsonArray{
           QJsonObject{{"locale", "pt_BR"}, {"title", QStringLiteral("Título %1").arg(id)}},
           QJsonObject{{"locale", "en_US"}, {"title", QStringLiteral("Title %1").arg(id)}}}}};
}

}  // namespace inbox_test
