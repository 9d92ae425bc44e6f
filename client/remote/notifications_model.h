#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "client/remote/notification.h"

// The list model of the message inbox: rows in the order the service gave them (later additions
// on top), a read flag per row, texts in the user's locale and the unread count. It only shows
// what the notifications receiver hands it.
class NotificationsModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)

 public:
  enum ModelRoles {
    IdRole = Qt::UserRole + 1,
    SlugRole,
    IconRole,
    IconSourceRole,
    CategoriesRole,
    PriorityRole,
    SendTypeSlugRole,
    SendTypeChannelRole,
    ReadRole,
    FirstPublishedAtRole,
    ContentTitleRole,
    ContentShortDescriptionRole,
    ContentImageRole,
  };
  Q_ENUM(ModelRoles)

  explicit NotificationsModel(QObject* parent = nullptr);
  ~NotificationsModel() override;

  // Replaces every row with the objects of the array that have an id of 0 or more and are not
  // meant only as system notices ("PUSH"); every row starts unread.
  void setNotifications(const QJsonArray& array);
  // Inserts on top, in array order, the objects of the array whose id is not shown yet.
  void addNotifications(const QJsonArray& array);
  void markRead(int id);
  void markAllRead();
  void setLocale(const QString& locale);
  const QString& locale() const { return locale_; }
  void updateUnreadCount();

  int unreadCount() const { return unreadCount_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  Q_INVOKABLE QVariantMap get(int row) const;

 signals:
  void unreadCountChanged(int value);

 private:
  static bool shown(const Notification& notification) {
    return notification.id >= 0 && notification.sendTypeChannel != QLatin1String("PUSH");
  }

  int unreadCount_ = 0;
  QList<Notification> notifications_;
  QString locale_ = QStringLiteral("en_US");
};
