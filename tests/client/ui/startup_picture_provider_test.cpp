#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/ui/startup_picture_provider.h"

namespace {

// A folder with one picture that has partly transparent pixels, so that a decode that drops the
// alpha channel or changes the pixel format shows.
class StartupPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("root/pages")));
    QImage picture(160, 90, QImage::Format_ARGB32);
    picture.fill(QColor(11, 12, 15, 230));
    QPainter painter(&picture);
    QLinearGradient ground(0, 0, 160, 90);
    ground.setColorAt(0, QColor(245, 41, 41, 115));
    ground.setColorAt(1, QColor(22, 25, 33, 255));
    painter.fillRect(picture.rect(), ground);
    painter.end();
    ASSERT_TRUE(picture.save(path("pages/first.png"), "PNG"));
    // Beside the provider's folder, not in it.
    ASSERT_TRUE(picture.save(folder_.path() + QStringLiteral("/outside.png"), "PNG"));
  }

  // The provider's folder.
  QString root() const { return folder_.path() + QStringLiteral("/root"); }
  QString path(const char* name) const { return root() + QLatin1Char('/') + name; }

  QImage onDisk(const char* name) const { return QImage(path(name)); }

  QTemporaryDir folder_;
};

TEST_F(StartupPictures, APrefetchedPictureIsTheFileAsReadDirectly) {
  StartupPictureProvider provider(root());
  provider.prefetch(QStringLiteral("pages/first.png"));
  QSize size;
  const QImage handed = provider.requestImage(QStringLiteral("pages/first.png"), &size, QSize());
  const QImage direct = onDisk("pages/first.png");
  ASSERT_FALSE(direct.isNull());
  EXPECT_EQ(handed.format(), direct.format());
  EXPECT_EQ(size, direct.size());
  EXPECT_TRUE(handed == direct) << "the same pixels";
}

// The page can be made again later (the pixmap cache may have let the picture go): every request
// gets the picture, prefetched or not.
TEST_F(StartupPictures, EveryRequestGetsThePictureWithOrWithoutAPrefetch) {
  StartupPictureProvider provider(root());
  const QImage direct = onDisk("pages/first.png");
  provider.prefetch(QStringLiteral("pages/first.png"));
  provider.prefetch(QStringLiteral("pages/first.png"));
  for (int request = 0; request < 3; ++request) {
    QSize size;
    EXPECT_TRUE(provider.requestImage(QStringLiteral("pages/first.png"), &size, QSize()) == direct)
        << "request " << request;
    EXPECT_EQ(size, direct.size());
  }
  StartupPictureProvider unprimed(root());
  EXPECT_TRUE(unprimed.requestImage(QStringLiteral("pages/first.png"), nullptr, QSize()) == direct);
}

// Once let go, a prefetched picture is decoded again for a later request, with the same pixels;
// a drop while the decode still runs leaves nothing behind that a request could trip on.
TEST_F(StartupPictures, ADroppedPrefetchIsDecodedAgainWhenAskedFor) {
  const QImage direct = onDisk("pages/first.png");
  StartupPictureProvider provider(root());
  provider.prefetch(QStringLiteral("pages/first.png"));
  provider.dropPrefetched();
  QSize size;
  EXPECT_TRUE(provider.requestImage(QStringLiteral("pages/first.png"), &size, QSize()) == direct);
  EXPECT_EQ(size, direct.size());
  provider.prefetch(QStringLiteral("pages/first.png"));
  EXPECT_TRUE(provider.requestImage(QStringLiteral("pages/first.png"), nullptr, QSize()) == direct)
      << "a prefetch after the drop";
}

TEST_F(StartupPictures, ARequestedSizeIsHonouredOverAPrefetchedWholePicture) {
  struct Case {
    QSize requested;
    QSize expected;
  };
  const Case cases[] = {
      {QSize(80, 45), QSize(80, 45)},   {QSize(40, 0), QSize(40, 22)},
      {QSize(0, 30), QSize(53, 30)},    {QSize(0, 0), QSize(160, 90)},
      {QSize(160, 90), QSize(160, 90)},
  };
  for (const Case& c : cases) {
    StartupPictureProvider provider(root());
    provider.prefetch(QStringLiteral("pages/first.png"));
    QSize size;
    const QImage image =
        provider.requestImage(QStringLiteral("pages/first.png"), &size, c.requested);
    EXPECT_EQ(image.size(), c.expected) << c.requested.width() << "x" << c.requested.height();
    EXPECT_EQ(size, c.expected);
  }
}

TEST_F(StartupPictures, NamesOutsideTheFolderOrMissingFilesGiveNoPicture) {
  const char* const names[] = {"",
                               "../outside.png",
                               "pages/../../outside.png",
                               "/etc/passwd",
                               "pages//first.png",
                               "./pages/first.png",
                               "pages\\first.png",
                               "pages/missing.png"};
  StartupPictureProvider provider(root());
  for (const char* name : names) {
    provider.prefetch(QString::fromLatin1(name));
    QSize size(1, 1);
    EXPECT_TRUE(provider.requestImage(QString::fromLatin1(name), &size, QSize()).isNull()) << name;
    EXPECT_TRUE(size.isEmpty()) << name;
  }
}

// A window closed during the start: the provider goes while its decode may still be under way.
TEST_F(StartupPictures, AProviderCanGoWhileItsPrefetchRuns) {
  for (int round = 0; round < 20; ++round) {
    auto provider = std::make_unique<StartupPictureProvider>(root());
    provider->prefetch(QStringLiteral("pages/first.png"));
    provider.reset();
  }
  SUCCEED();
}

}  // namespace
