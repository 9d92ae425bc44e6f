// The community servers page's orders over a small list: creation times as the 64-bit
// millisecond numbers they are, and the text order of the other roles.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QStringList>

#include "client/routing/community_servers_model.h"
#include "client/shell/community_servers_filter_model.h"

namespace {

struct Server {
  const char* name;
  qint64 createdAt;
  bool favorite;
};

QStringList names(const QAbstractItemModel& model) {
  QStringList shown;
  for (int row = 0; row < model.rowCount(); ++row) {
    shown.append(model.index(row, 0).data(CommunityServersModel::Name).toString());
  }
  return shown;
}

TEST(CommunityServersFilterModel, OrdersByCreationTimeNameAndFavorite) {
  // Times that differ only above 32 bits, and one that a 32-bit reading would wrap to 1.
  const Server servers[] = {
      {"Bravo", 1'700'000'000'000, false},
      {"Alpha", 4'294'967'297, true},
      {"Charlie", 5, false},
      {"Delta", 1'600'000'000'000, true},
  };
  QStandardItemModel source;
  for (const Server& server : servers) {
    auto* item = new QStandardItem;
    item->setData(QString::fromLatin1(server.name), CommunityServersModel::Name);
    item->setData(server.createdAt, CommunityServersModel::CreatedAt);
    item->setData(server.favorite, CommunityServersModel::Favorite);
    source.appendRow(item);
  }
  CommunityServersFilterModel filter;
  filter.setSourceModel(&source);

  struct Case {
    int role;
    Qt::SortOrder order;
    QStringList shown;
  };
  const Case cases[] = {
      {CommunityServersModel::CreatedAt,
       Qt::DescendingOrder,
       {"Bravo", "Delta", "Alpha", "Charlie"}},
      {CommunityServersModel::CreatedAt,
       Qt::AscendingOrder,
       {"Charlie", "Alpha", "Delta", "Bravo"}},
      {CommunityServersModel::Name, Qt::AscendingOrder, {"Alpha", "Bravo", "Charlie", "Delta"}},
      {CommunityServersModel::Name, Qt::DescendingOrder, {"Delta", "Charlie", "Bravo", "Alpha"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    filter.setSortRole(c.role);
    filter.sort(0, c.order);
    EXPECT_EQ(names(filter), c.shown);
  }

  // Favourites first: "true" after "false" in text order, so descending puts them ahead.
  filter.setSortRole(CommunityServersModel::Favorite);
  filter.sort(0, Qt::DescendingOrder);
  ASSERT_EQ(filter.rowCount(), 4);
  for (int row = 0; row < 2; ++row) {
    EXPECT_TRUE(filter.index(row, 0).data(CommunityServersModel::Favorite).toBool()) << row;
  }
  for (int row = 2; row < 4; ++row) {
    EXPECT_FALSE(filter.index(row, 0).data(CommunityServersModel::Favorite).toBool()) << row;
  }
}

}  // namespace
