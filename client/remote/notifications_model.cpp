#include "client/remote/notifications_model.h"

#include <QSet>

NotificationsModel::NotificationsModel(QObject* parent) : QAbstractListModel(parent) {}

NotificationsModel::~NotificationsModel() = default;

void NotificationsModel::setNotifications(const QJsonArray& array) {
  beginResetModel();
  notifications_.clear();
  for (const QJsonValue& element : array) {
    if (!element.isObject()) continue;
    Notification notification = Notification::fromJson(element.toObject());
    if (shown(notification)) notifications_.push_back(std::move(notification));
  }
  endResetModel();
  updateUnreadCount();
}

void NotificationsModel::addNotifications(const QJsonArray& array) {
  QSet<int> present;
  for (const Notification& notification : std::as_const(notifications_)) {
    present.insert(notification.id);
  }
  QList<Notification> kept;
  for (const QJsonValue& element : array) {
    if (!element.isObject()) continue;
    Notification notification = Notification::fromJson(element.toObject());
    if (shown(notification) && !present.contains(notification.id)) {
      kept.push_back(std::move(notification));
    }
  }
  if (kept.isEmpty()) return;
  beginInsertRows(QModelIndex(), 0, static_cast<int>(kept.size()) - 1);
  kept.append(notifications_);
  notifications_ = std::move(kept);
  endInsertRows();
  updateUnreadCount();
}

void NotificationsModel::markRead(int id) {
  for (qsizetype row = 0; row < notifications_.size(); ++row) {
    Notification& notification = notifications_[row];
    if (notification.id != id || notification.read) continue;
    notification.read = true;
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed, {ReadRole});
    updateUnreadCount();
    return;
  }
}

void NotificationsModel::markAllRead() {
  if (notifications_.isEmpty()) return;
  bool changed = false;
  for (Notification& notification : notifications_) {
    changed |= !notification.read;
    notification.read = true;
  }
  if (!changed) return;
  emit dataChanged(index(0), index(rowCount() - 1), {ReadRole});
  updateUnreadCount();
}

void NotificationsModel::setLocale(const QString& locale) {
  if (locale == locale_) return;
  locale_ = locale;
  if (!notifications_.isEmpty()) {
    emit dataChanged(index(0), index(rowCount() - 1),
                     {ContentTitleRole, ContentShortDescriptionRole});
  }
}

void NotificationsModel::updateUnreadCount() {
  int count = 0;
  for (const Notification& notification : std::as_const(notifications_)) {
    count += notification.read ? 0 : 1;
  }
  if (count == unreadCount_) return;
  unreadCount_ = count;
  emit unreadCountChanged(count);
}

int NotificationsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(notifications_.size());
}

QVariant NotificationsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= notifications_.size()) return {};
  const Notification& n = notifications_[index.row()];
  switch (role) {
    case IdRole:
      return n.id;
    case SlugRole:
      return n.slug;
    case IconRole:
      return n.icon;
    case IconSourceRole:
      return n.iconSource;
    case CategoriesRole: {
      QVariantList categories;
      for (const NotificationCategory& category : n.categories) {
        categories.push_back(
            QVariantMap{{"id", category.id}, {"name", category.name}, {"color", category.color}});
      }
      return categories;
    }
    case PriorityRole:
      return n.priority;
    case SendTypeSlugRole:
      return n.sendTypeSlug;
    case SendTypeChannelRole:
      return n.sendTypeChannel;
    case ReadRole:
      return n.read;
    case FirstPublishedAtRole:
      return n.firstPublishedAt;
    case ContentTitleRole:
      return n.localizedTitle(locale_);
    case ContentShortDescriptionRole:
      return n.localizedShortDescription(locale_);
    case ContentImageRole:
      return n.contentImage;
    default:
      return {};
  }
}

QHash<int, QByteArray> NotificationsModel::roleNames() const {
  return {{IdRole, "id"},
          {SlugRole, "slug"},
          {IconRole, "icon"},
          {IconSourceRole, "iconSource"},
          {CategoriesRole, "categories"},
          {PriorityRole, "priority"},
          {SendTypeSlugRole, "sendTypeSlug"},
          {SendTypeChannelRole, "sendTypeChannel"},
          {ReadRole, "read"},
          {FirstPublishedAtRole, "firstPublishedAt"},
          {ContentTitleRole, "contentTitle"},
          {ContentShortDescriptionRole, "contentShortDescription"},
          {ContentImageRole, "contentImage"}};
}

QVariantMap NotificationsModel::get(int row) const {
  if (row < 0 || row >= notifications_.size()) return {};
  QVariantMap map;
  const QModelIndex at = index(row);
  for (const int role : {IdRole, SlugRole, IconRole, IconSourceRole, PriorityRole, SendTypeSlugRole,
                         SendTypeChannelRole, ReadRole, ContentTitleRole,
                         ContentShortDescriptionRole, ContentImageRole}) {
    map.insert(QString::fromLatin1(roleNames().value(role)), data(at, role));
  }
  return map;
}
