// The inbox list model and the helpers of its record: which objects become rows, in which
// order, read flags, the unread count, texts by locale, icons and publication times.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include "client/remote/notifications_model.h"

namespace {

// The id is a QJsonValue so that a test can pass text, a fraction or null. There are no available
// locales, icon or time, so a test adds those it needs.
QJsonObject message(QJsonValue id, const char* channel = "INBOX") {
  return {{"id", id},
          {"slug", "slug"},
          {"send_type_channel", channel},
          {"default_locale", QJsonObject{{"locale", "en_US"}, {"title", "Default"}}}};
}

// Reads the rows through get, top row first, so a comparison checks both the choice of rows and
// their order.
std::vector<int> ids(const NotificationsModel& model) {
  std::vector<int> found;
  for (int row = 0; row < model.rowCount(); ++row) found.push_back(model.get(row)["id"].toInt());
  return found;
}

TEST(NotificationsModel, OnlyObjectsWithAUsableIdOutsideThePushChannelBecomeRows) {
  NotificationsModel model;
  // Entries that aren't objects are skipped, and so are ids that are text, fractional, negative or
  // null. Zero is a valid id. The channel is compared with its case, so "PUSH" is left out while
  // "push" and "Push" stay. Both messages with id 0 become rows, as a full replacement doesn't
  // drop repeats.
  model.setNotifications({5, "text", QJsonArray{}, message("12"), message(12.5), message(-1),
                          message(QJsonValue()), message(0), message(1, "PUSH"), message(2, "push"),
                          message(3, "Push"), message(0)});
  EXPECT_EQ(ids(model), (std::vector<int>{0, 2, 3, 0}));
  EXPECT_EQ(model.unreadCount(), 4);
}

TEST(NotificationsModel, AdditionsGoOnTopAndSkipShownIds) {
  NotificationsModel model;
  model.setNotifications({message(9)});
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  // Ids are compared with the rows shown before the call, not within the batch: 9 is skipped, but
  // 2 goes in twice. The batch keeps its own order above the old row.
  model.addNotifications({message(1), message(9), message(2), message(2)});
  EXPECT_EQ(ids(model), (std::vector<int>{1, 2, 2, 9}));
  ASSERT_EQ(inserted.count(), 1);
  // Arguments 1 and 2 of rowsInserted are the first and last new row, so the three additions
  // arrive as one insertion of rows 0 to 2.
  EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
  EXPECT_EQ(inserted.at(0).at(2).toInt(), 2);

  QSignalSpy unread(&model, &NotificationsModel::unreadCountChanged);
  // One id is shown already and the other message is for the push channel, so nothing is left to
  // insert and neither signal may come.
  model.addNotifications({message(9), message(7, "PUSH")});
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(unread.count(), 0);
}

TEST(NotificationsModel, ReadMarksAndTheUnreadCount) {
  NotificationsModel model;
  model.setNotifications({message(4), message(4), message(5)});
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy unread(&model, &NotificationsModel::unreadCountChanged);
  // Each call marks one row, the first unread one with that id. With 4 in two rows, the first call
  // takes row 0 and the second row 1, and the unread count goes from 3 to 1.
  model.markRead(4);
  model.markRead(4);
  model.markRead(4);  // both rows read already: nothing
  model.markRead(99);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 0);
  EXPECT_EQ(changed.at(1).at(0).value<QModelIndex>().row(), 1);
  EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{NotificationsModel::ReadRole});
  EXPECT_EQ(model.unreadCount(), 1);
  EXPECT_EQ(unread.count(), 2);

  model.markAllRead();
  EXPECT_EQ(model.unreadCount(), 0);
  model.markAllRead();
  // The spies count from the start of the test: two single marks and one markAllRead. The second
  // markAllRead finds nothing unread and stays silent.
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(unread.count(), 3);

  // The list empties while the unread count is already 0, so unreadCountChanged doesn't come here.
  model.setNotifications({});
  EXPECT_EQ(model.rowCount(), 0);
  model.setNotifications({message(4)});
  // Read marks belong to the rows, not to the ids: 4 was read before the list was emptied and
  // comes back unread.
  EXPECT_FALSE(model.get(0)["read"].toBool());
  model.setNotifications({});
  // Two more than before: 0 to 1 when the message came back and 1 to 0 when the list was emptied
  // again.
  EXPECT_EQ(unread.count(), 5);
  EXPECT_EQ(unread.at(4).at(0).toInt(), 0);
}

TEST(NotificationsModel, TextsFollowTheLocale) {
  QJsonObject localized = message(1);
  localized["available_locales"] =
      QJsonArray{QJsonObject{{"locale", "pt_BR"}, {"title", "BR"}, {"short_description", "br"}},
                 QJsonObject{{"locale", "pt_PT"}, {"title", "PT"}, {"short_description", "pt"}},
                 QJsonObject{{"locale", "zh_CN"}, {"title", "CN"}, {"short_description", ""}}};
  NotificationsModel model;
  model.setNotifications({localized});
  struct Case {
    const char* locale;
    const char* title;
    const char* description;
  };
  // An exact locale wins, then the first one of the same language, then the default. pt_AO takes
  // pt_BR because it stands before pt_PT. zh_TW takes zh_CN with its empty description as it is.
  const Case cases[] = {{"pt_PT", "PT", "pt"},
                        {"pt_AO", "BR", "br"},
                        {"zh_TW", "CN", ""},
                        {"de_DE", "Default", ""},
                        {"en_US", "Default", ""}};
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  for (const Case& c : cases) {
    model.setLocale(c.locale);
    EXPECT_EQ(model.get(0)["contentTitle"].toString(), c.title) << c.locale;
    EXPECT_EQ(model.get(0)["contentShortDescription"].toString(), c.description) << c.locale;
  }
  // One signal for each change of locale, even from de_DE to en_US, where the texts stay the same.
  EXPECT_EQ(changed.count(), 5);
  EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(),
            (QList<int>{NotificationsModel::ContentTitleRole,
                        NotificationsModel::ContentShortDescriptionRole}));
  // Setting the current locale again is not a change.
  model.setLocale("en_US");
  EXPECT_EQ(changed.count(), 5);
}

TEST(NotificationsModel, RowsOutOfRangeAndUnknownRolesGiveNothing) {
  NotificationsModel model;
  model.setNotifications({message(1)});
  EXPECT_TRUE(model.get(-1).isEmpty());
  EXPECT_TRUE(model.get(1).isEmpty());
  // Qt::UserRole is 256, one below the first role of the model, and the next line asks for one
  // above the last.
  EXPECT_FALSE(model.data(model.index(0), Qt::UserRole).isValid());
  EXPECT_FALSE(model.data(model.index(0), NotificationsModel::ContentImageRole + 1).isValid());
  // The role numbers span 13 values, 257 to 269, but get gives 11 keys, so neither figure can be
  // worked out from the other.
  EXPECT_EQ(model.get(0).size(), 11);
  EXPECT_EQ(model.roleNames().value(NotificationsModel::IdRole), "id");
  EXPECT_EQ(NotificationsModel::IdRole, 257);
  EXPECT_EQ(NotificationsModel::ContentImageRole, 269);
}

TEST(NotificationRecord, IconsAndTheirSources) {
  struct Case {
    const char* icon;
    const char* name;
    const char* source;
  };
  // Names are matched with their case, and an unknown or empty one becomes "announcement". A
  // numeric icon also gets that name, but has a source as well. The source is built from the
  // parsed number, so "007" gives 7, and a negative number gives none.
  const Case cases[] = {{"update", "update", ""},
                        {"Update", "announcement", ""},
                        {"no_icon", "announcement", ""},
                        {"", "announcement", ""},
                        {"730", "announcement", "image://appicon/730"},
                        {"007", "announcement", "image://appicon/7"},
                        {"-5", "announcement", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(normalizeNotificationIcon(c.icon), c.name) << c.icon;
    EXPECT_EQ(notificationIconSource(c.icon), c.source) << c.icon;
  }
}

TEST(NotificationRecord, PublicationTimesWithoutAZoneAreUtc) {
  const qint64 utc = parseNotificationTime("2026-05-01T10:00:00Z");
  // Seconds since 1970, not milliseconds.
  EXPECT_EQ(utc, 1777629600);
  EXPECT_EQ(parseNotificationTime("2026-05-01T10:00:00"), utc);
  EXPECT_EQ(parseNotificationTime("2026-05-01 10:00:00"), utc);
  // 10:00 at two hours ahead of UTC is 08:00 UTC, hence 7200 seconds less.
  EXPECT_EQ(parseNotificationTime("2026-05-01T10:00:00+02:00"), utc - 7200);
  EXPECT_EQ(parseNotificationTime("yesterday"), 0);

  QJsonObject numeric = message(1);
  // A number isn't taken as a time, even one that could be read as seconds: it gives 0, as
  // unreadable text does.
  numeric["first_published_at"] = 12345;
  EXPECT_EQ(Notification::fromJson(numeric).firstPublishedAt, 0);
  numeric["first_published_at"] = "2026-05-01T10:00:00Z";
  EXPECT_EQ(Notification::fromJson(numeric).firstPublishedAt, utc);
}

TEST(NotificationRecord, CategoriesAndImage) {
  QJsonObject object = message(3);
  // The 7 is not an object, yet it keeps its place in the list as a category with id 0.
  object["categories"] = QJsonArray{QJsonObject{{"id", 2}, {"name", "News"}, {"color", "#fff"}}, 7};
  object["default_locale"] = QJsonObject{
      {"locale", "en_US"}, {"key_schema_fill", QJsonObject{{"image", "https://i/x.png"}}}};
  const Notification n = Notification::fromJson(object);
  ASSERT_EQ(n.categories.size(), 2);
  EXPECT_EQ(n.categories[0].name, "News");
  EXPECT_EQ(n.categories[1].id, 0);
  // The image comes from the key_schema_fill of the default locale, as the message has no
  // available locales.
  EXPECT_EQ(n.contentImage, "https://i/x.png");
}

}  // namespace
