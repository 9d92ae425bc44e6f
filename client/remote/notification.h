#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

struct NotificationCategory {
  int id = 0;
  QString name;
  QString color;
};

struct NotificationLocaleContent {
  QString locale;
  QString title;
  QString shortDescription;
};

// One message of the inbox as the list shows it.
struct Notification {
  int id = -1;
  QString slug;
  QString icon;
  QString iconSource;
  QList<NotificationCategory> categories;
  QString priority;
  QString sendTypeSlug;
  QString sendTypeChannel;
  bool read = false;
  qint64 firstPublishedAt = 0;
  QString defaultLocale;
  QString defaultTitle;
  QString defaultShortDescription;
  QList<NotificationLocaleContent> availableLocales;
  QString contentImage;

  // Never fails: missing or mistyped keys keep the defaults; an unusable "id" gives -1.
  static Notification fromJson(const QJsonObject& object);

  // The text of the available locale equal to `locale`, else of the first whose code begins with
  // its first two characters, else the default text.
  QString localizedTitle(const QString& locale) const;
  QString localizedShortDescription(const QString& locale) const;
};

// The icon itself when it is one of the known icon names, else "announcement".
QString normalizeNotificationIcon(const QString& icon);
// "image://appicon/N" for an icon text that is a decimal number N of 0 or more, else empty.
QString notificationIconSource(const QString& icon);
// Seconds since the epoch of an ISO 8601 or "yyyy-MM-dd HH:mm:ss" time; a time without a zone
// is UTC. 0 for a text that is neither.
qint64 parseNotificationTime(const QString& text);
