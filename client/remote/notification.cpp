#include "client/remote/notification.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <QTimeZone>

#include "client/common/json_numbers.h"

namespace {

template <typename Field>
QString localized(const QList<NotificationLocaleContent>& locales, const QString& locale,
                  const QString& fallback, Field field) {
  for (const NotificationLocaleContent& entry : locales) {
    if (entry.locale == locale) return entry.*field;
  }
  const QString language = locale.left(2);
  for (const NotificationLocaleContent& entry : locales) {
    if (entry.locale.startsWith(language)) return entry.*field;
  }
  return fallback;
}

}  // namespace

Notification Notification::fromJson(const QJsonObject& object) {
  Notification n;
  n.id = whole_number<int>(object.value("id")).value_or(-1);
  n.slug = object.value("slug").toString();
  const QString icon = object.value("icon").toString();
  n.icon = normalizeNotificationIcon(icon);
  n.iconSource = notificationIconSource(icon);
  n.priority = object.value("priority").toString();
  n.sendTypeSlug = object.value("send_type_slug").toString();
  n.sendTypeChannel = object.value("send_type_channel").toString();
  const QString published = object.value("first_published_at").toString();
  if (!published.isEmpty()) n.firstPublishedAt = parseNotificationTime(published);
  for (const QJsonValue& element : object.value("categories").toArray()) {
    const QJsonObject category = element.toObject();
    n.categories.push_back({category.value("id").toInt(0), category.value("name").toString(),
                            category.value("color").toString()});
  }
  const QJsonObject defaults = object.value("default_locale").toObject();
  n.defaultLocale = defaults.value("locale").toString();
  n.defaultTitle = defaults.value("title").toString();
  n.defaultShortDescription = defaults.value("short_description").toString();
  for (const QJsonValue& element : object.value("available_locales").toArray()) {
    const QJsonObject locale = element.toObject();
    n.availableLocales.push_back({locale.value("locale").toString(),
                                  locale.value("title").toString(),
                                  locale.value("short_description").toString()});
  }
  n.contentImage = defaults.value("key_schema_fill").toObject().value("image").toString();
  return n;
}

QString Notification::localizedTitle(const QString& locale) const {
  return localized(availableLocales, locale, defaultTitle, &NotificationLocaleContent::title);
}

QString Notification::localizedShortDescription(const QString& locale) const {
  return localized(availableLocales, locale, defaultShortDescription,
                   &NotificationLocaleContent::shortDescription);
}

QString normalizeNotificationIcon(const QString& icon) {
  static const QSet<QString> known = {"important", "update", "support", "announcement"};
  if (!icon.isEmpty() && icon != QLatin1String("no_icon") && known.contains(icon)) return icon;
  return QStringLiteral("announcement");
}

QString notificationIconSource(const QString& icon) {
  bool ok = false;
  const int number = icon.toInt(&ok, 10);
  if (!ok || number < 0) return {};
  return QStringLiteral("image://appicon/%1").arg(number);
}

qint64 parseNotificationTime(const QString& text) {
  QDateTime time = QDateTime::fromString(text, Qt::ISODate);
  if (!time.isValid()) time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!time.isValid()) return 0;
  if (time.timeSpec() == Qt::LocalTime) time.setTimeZone(QTimeZone::utc());
  return time.toSecsSinceEpoch();
}
