#include "client/common/name_order.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

namespace {

// The keys are kept by row and grow with the rows asked for: a comparison of a row the keys
// already hold with one past them, more rows than the count given, stays right (and reads no key
// from storage the growth left).
TEST(NameOrder, RowsPastTheKeysHeldCompareRight) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  {
    NameOrder order;
    EXPECT_TRUE(order.less(0, QStringLiteral("apex"), 1, QStringLiteral("Battle"), 2));
    EXPECT_FALSE(order.less(1, QStringLiteral("Battle"), 0, QStringLiteral("apex"), 2));
    EXPECT_TRUE(order.less(1, QStringLiteral("Battle"), 40, QStringLiteral("cargo"), 2));
    EXPECT_FALSE(order.less(0, QStringLiteral("apex"), 500, QStringLiteral("Aardvark"), 41));
    EXPECT_TRUE(order.less(500, QStringLiteral("Aardvark"), 1, QStringLiteral("Battle"), 41));
  }
  QLocale::setDefault(saved);
}

}  // namespace
