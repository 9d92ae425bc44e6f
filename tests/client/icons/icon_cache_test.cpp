// The icon cache against velquor-testbed's pictures: downloads, their reuse in a later session,
// the ten download slots, trackers, corrupt files and the cancel at close; the icon controller
// and the app-icon image provider over it.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSqlQuery>

#include "client/icons/app_icon_image_provider.h"
#include "client/icons/app_icons_controller.h"
#include "tests/client/icons/icons_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

using icons_test::app_with_icon;
using icons_test::png;
using icons_test::serve_picture;
using libvelquor::AppID;

// Base for the cache tests. A test calls session() to get a cache, feeds it InitialData through
// update_icons, and waits with idle() until the downloads have ended. The inherited storage and
// dir outlast a single session, which is what lets a test open a second session and find what the
// first one stored.
class IconCacheTest : public ::testing::Test, public icons_test::IconsFixture {
 protected:
  void SetUp() override { http_test::reset_testbed(); }

  // How many downloads of `url` the cache began, from its debug lines.
  static size_t starts(RecordingWriter& log, const QString& url) {
    // The URL stands between a fixed prefix and three dots, so a picture's name must be unique
    // within its test for this count to mean one picture.
    return log.count(LogLevel::Debug, "[IconCache] Download: " + url.toStdString() + "...");
  }
  // Apps 1..count, each with its own served picture named `prefix`-id, answered with `query`.
  static InitialData served_apps(const std::string& prefix, int32_t count, const QString& query) {
    // Ids start at 1 while the vector starts at 0, so app N is data.apps[N - 1]; the tests index
    // by that rule. The apps share the MD5 text "m" and differ by id and URL.
    InitialData data;
    for (int32_t id = 1; id <= count; ++id) {
      data.apps.push_back(
          app_with_icon(id, serve_picture(prefix + "-" + std::to_string(id), png(4), query),
                        QStringLiteral("m")));
    }
    return data;
  }
  QString stored_path(int32_t app) {
    // Declared before the query, so it is destroyed after it: the database stays locked for as
    // long as the query uses it.
    auto database = storage.database.lock();
    QSqlQuery query(*database);
    query.exec(QStringLiteral("SELECT local_path FROM icons WHERE app_id=%1").arg(app));
    // An app without a row gives an empty string, which cannot pass for a real path in a
    // comparison.
    return query.next() ? query.value(0).toString() : QString();
  }
};

TEST_F(IconCacheTest, IconsAreDownloadedOnceAndReusedWhileUrlAndMd5Match) {
  // Declared first and so destroyed last, after the cache, which keeps the captured log valid for
  // whatever the cache still writes while it goes away.
  ScopedCapturedLog log;
  // The two pictures differ in size and colour, so the checks on icon_image below would notice if
  // one app were handed the other's file.
  const QString first = serve_picture("reuse-1.png", png(32));
  const QString second = serve_picture("reuse-2", png(16, Qt::blue));
  InitialData data;
  data.apps = {app_with_icon(1, first, "m1"), app_with_icon(2, second, "m2"),
               app_with_icon(3, first, QString()), app_with_icon(4, QString(), "m4")};
  {
    // The block bounds the first session. Its cache handle is gone before the second session
    // starts, while data and the stored rows carry over.
    auto cache = session();
    cache->restore_local_paths(data);
    cache->update_icons(data);
    EXPECT_EQ(cache->running_count(), 2) << "apps without a URL or an MD5 text are skipped";
    EXPECT_FALSE(cache->is_icon_available(AppID(1))) << "not while downloading";
    ASSERT_TRUE(idle(*cache));
    for (int32_t id : {1, 2}) {
      EXPECT_TRUE(cache->is_icon_available(AppID(id)));
      EXPECT_EQ(QFileInfo(cache->icon_path(AppID(id))).fileName(),
                QStringLiteral("app%1.icon").arg(id))
          << "the name comes from the id, not from the URL";
      EXPECT_EQ(stored_path(id), cache->icon_path(AppID(id)));
    }
    EXPECT_EQ(cache->icon_image(AppID(1)).size(), QSize(32, 32));
    EXPECT_EQ(cache->icon_image(AppID(2)).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(cache->folder().startsWith(dir.path()));
  }
  // App 3 has the same URL as app 1 but no MD5 text, so a count of one also shows that app 3
  // fetched nothing.
  EXPECT_EQ(starts(*log.writer, first), 1u);

  // The next session: app 1 unchanged, app 2's MD5 text changed.
  data.apps[1].icon_md5 = QStringLiteral("m2-new");
  auto cache = session();
  // Restoring comes before update_icons, because the update then finds app 1's file already known
  // and starts just one download, the one for app 2.
  cache->restore_local_paths(data);
  EXPECT_TRUE(cache->is_icon_available(AppID(1))) << "known as soon as the paths are restored";
  EXPECT_FALSE(cache->is_icon_available(AppID(2)));
  cache->update_icons(data);
  EXPECT_EQ(cache->running_count(), 1);
  ASSERT_TRUE(idle(*cache));
  EXPECT_EQ(starts(*log.writer, first), 1u);
  EXPECT_EQ(starts(*log.writer, second), 2u);
  EXPECT_TRUE(cache->is_icon_available(AppID(2)));
  auto database = storage.database.lock();
  QSqlQuery rows(*database);
  // An aggregate query returns one row even when nothing matches, so next() proves little and the
  // count is the real check. With a single matching row, MAX(file_hash) is simply that row's
  // value.
  rows.exec(QStringLiteral("SELECT COUNT(*), MAX(file_hash) FROM icons WHERE app_id=2"));
  ASSERT_TRUE(rows.next());
  EXPECT_EQ(rows.value(0).toInt(), 1) << "the row is updated in place";
  EXPECT_EQ(rows.value(1).toString(), "m2-new");
}

TEST_F(IconCacheTest, TenDownloadsRunAndTheMostRecentlyAskedForStartsNext) {
  ScopedCapturedLog log;
  // The delay keeps the first ten downloads running while the test looks at the slots and reorders
  // the queue.
  const InitialData data = served_apps("slots", 15, QStringLiteral("delay=300"));
  auto cache = session();
  cache->update_icons(data);
  EXPECT_EQ(cache->running_count(), IconCache::kMaxDownloads);
  // Apps 1 to 10 take the slots, which leaves 15 - 10 = 5 waiting: 11, 12, 13, 14, 15.
  EXPECT_EQ(cache->queued_count(), 5);
  // Asking again for a queued app moves it to the back: it starts before 15.
  cache->download(AppID(12), QStringLiteral("m"), data.apps[11].icon_url);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[IconCache] Download 12 already in progress"), 1u);
  // One signal is expected for the whole batch, not one per icon. The spy is connected before
  // idle() waits for the downloads, so it sees the signal.
  QSignalSpy completed(cache.get(), &IconCache::icon_cache_completed);
  ASSERT_TRUE(idle(*cache));
  EXPECT_EQ(completed.count(), 1);
  std::vector<int32_t> order;
  // Log lines are kept in the order they were written, so this walk recovers the order in which
  // the queued apps were started. Apps 1 to 10 are left out, having started inside update_icons.
  for (const auto& [level, line] : log.writer->lines) {
    for (int32_t id = 11; id <= 15; ++id) {
      if (line == "[IconCache] Download: " + data.apps[id - 1].icon_url.toStdString() + "...") {
        order.push_back(id);
      }
    }
  }
  // The queue is served from its back. Asking for 12 again turned 11, 12, 13, 14, 15 into 11, 13,
  // 14, 15, 12, and taking from the end gives 12, 15, 14, 13, 11.
  EXPECT_EQ(order, (std::vector<int32_t>{12, 15, 14, 13, 11}));
  for (int32_t id = 1; id <= 15; ++id) EXPECT_TRUE(cache->is_icon_available(AppID(id))) << id;
}

TEST_F(IconCacheTest, TrackersAnswerInOrderAndNeverInsideTheCall) {
  ScopedCapturedLog log;
  const QString url = serve_picture("trackers.png", png(8), QStringLiteral("delay=100"));
  // The testbed's own address with a picture name that was never served, so the download for app 2
  // fails.
  const QString missing = http_test::base_url(http_test::testbed().https_ports()[0]) +
                          QStringLiteral("/testbed/picture/never-stored.png");
  InitialData data;
  data.apps = {app_with_icon(1, url, "m"), app_with_icon(2, missing, "m")};
  auto cache = session();
  cache->set_base_folder(dir.path());
  // Registered, not downloaded yet: update_icons only registers what it is given.
  cache->update_icons(InitialData{});

  // Answers are told apart by tag rather than by app id, since two trackers below ask for the same
  // app.
  std::vector<std::pair<int, bool>> answers;
  // The tracker is connected only after request_icon has returned it. That works because answers
  // come later from the event loop; one emitted inside the call would reach no listener.
  auto track = [&](IconCacheRequestTracker* tracker, int tag) {
    QObject::connect(tracker, &IconCacheRequestTracker::icon_result,
                     [&answers, tag](AppID, bool success) {
                       answers.push_back({tag, success});
                     });
  };
  track(cache->request_icon(AppID(1)), 0);
  EXPECT_EQ(log.writer->count(LogLevel::Warning, "[IconCache] Unknown app icon: 1"), 1u)
      << "an app the session never registered gets no answer";

  cache->update_icons(data);
  ASSERT_TRUE(idle(*cache));
  answers.clear();
  // Available: answered on the next turn of the event loop.
  track(cache->request_icon(AppID(1)), 1);
  EXPECT_TRUE(answers.empty());
  drain_events();
  EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{1, true}}));

  // A failing download answers every waiting tracker, in the order they were made.
  answers.clear();
  // Both requests join one download: the total of two errors below is one from update_icons and
  // one shared by tags 2 and 3.
  track(cache->request_icon(AppID(2)), 2);
  track(cache->request_icon(AppID(2)), 3);
  ASSERT_TRUE(idle(*cache));
  EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{2, false}, {3, false}}));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "[IconCache] Cannot download icon: "), 2u)
      << "the registration's download and the trackers' one";
  EXPECT_FALSE(cache->is_icon_available(AppID(2))) << "a failed transfer leaves no file";
}

TEST_F(IconCacheTest, ACorruptFileIsDeletedAndFetchedOnceMoreInTheSession) {
  ScopedCapturedLog log;
  const QString url = serve_picture("corrupt.png", png(8));
  InitialData data;
  data.apps = {app_with_icon(1, url, "m")};
  auto cache = session();
  cache->update_icons(data);
  ASSERT_TRUE(idle(*cache));
  const QString path = cache->icon_path(AppID(1));
  // Opening with WriteOnly truncates the file, so nothing of the picture survives. The ASSERT
  // inside returns from the lambda only, not from the test.
  auto spoil = [&path] {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
  };
  spoil();
  // Reading the image is what uncovers the damage: the call returns a null image and has already
  // begun the new download, so the icon counts as unavailable until idle() returns.
  EXPECT_TRUE(cache->icon_image(AppID(1)).isNull());
  EXPECT_FALSE(cache->is_icon_available(AppID(1))) << "fetched again";
  ASSERT_TRUE(idle(*cache));
  EXPECT_EQ(cache->icon_image(AppID(1)).size(), QSize(8, 8));
  spoil();
  EXPECT_TRUE(cache->icon_image(AppID(1)).isNull());
  EXPECT_FALSE(QFile::exists(path)) << "the second corrupt file is only deleted";
  // A known path is no proof of a file. Callers have to ask is_icon_available, which is false
  // below although the path is still set.
  EXPECT_EQ(cache->icon_path(AppID(1)), path) << "the path stays";
  ASSERT_TRUE(idle(*cache));
  EXPECT_FALSE(cache->is_icon_available(AppID(1)));
  // The two starts are the first download and the refetch after the first spoiling. The second
  // spoiling adds a warning but no start.
  EXPECT_EQ(starts(*log.writer, url), 2u) << "one new request per session";
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "Icon is corrupted: "), 2u);
}

TEST_F(IconCacheTest, CancelAtCloseDropsTheQueueAndEndsTheRunningDownloads) {
  ScopedCapturedLog log;
  // The answers would take 20 seconds and idle() below waits for at most 15, so the test can pass
  // only if the running downloads are really aborted. Of 14 apps, ten run and four wait.
  const InitialData data = served_apps("cancel", 14, QStringLiteral("delay=20000"));
  auto cache = session();
  cache->update_icons(data);
  ASSERT_EQ(cache->queued_count(), 4);
  QSignalSpy completed(cache.get(), &IconCache::icon_cache_completed);
  closing = true;
  cache->cancel_downloads();
  // The queue is emptied within the call itself, whereas the running downloads end afterwards,
  // which is why idle() is still needed.
  EXPECT_EQ(cache->queued_count(), 0);
  ASSERT_TRUE(idle(*cache, 15000)) << "aborted well before the answers come";
  // An aborted batch still announces its completion, and once only. The ten errors below are the
  // running downloads; the four queued ones leave neither an error nor a start line.
  EXPECT_EQ(completed.count(), 1);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "[IconCache] Cannot download icon: "),
            10u);
  for (int32_t id = 11; id <= 14; ++id) {
    EXPECT_EQ(starts(*log.writer, data.apps[id - 1].icon_url), 0u) << id;
  }
}

TEST_F(IconCacheTest, WhileClosingACompletionStartsNoQueuedDownload) {
  // Eleven apps are one more than the slots, so exactly one is left in the queue.
  const InitialData data = served_apps("closing", 11, QStringLiteral("delay=200"));
  auto cache = session();
  cache->update_icons(data);
  ASSERT_EQ(cache->queued_count(), 1);
  // Unlike the test before, nothing is cancelled here: the ten downloads finish normally, and the
  // flag alone must stop them from passing their slot on. The queued entry stays where it is, and
  // idle() is satisfied in spite of it.
  closing = true;
  ASSERT_TRUE(idle(*cache));
  EXPECT_EQ(cache->queued_count(), 1);
  EXPECT_FALSE(cache->is_icon_available(AppID(11)));
}

// ---- The icon controller ----------------------------------------------------------------------

class AppIconsControllerTest : public IconCacheTest {
 protected:
  // A QML object with a "source" property, as the application-icon component has.
  QObject* item() {
    // The QML comes from memory, so the component is ready at once and create() needs no event
    // loop. The value "default" lets a test tell an untouched item from one the controller has
    // set. The fixture owns the object, and callers get a plain pointer.
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property string source: \"default\" }", QUrl());
    QObject* object = component.create();
    objects.emplace_back(object);
    return object;
  }
  static QString source(QObject* object) { return object->property("source").toString(); }

  // Member order matters, as destruction runs backwards: the controller goes first, then the
  // items, and the engine that made them last.
  QQmlEngine engine;
  std::vector<std::unique_ptr<QObject>> objects;
  AppIconsController controller;
};

TEST_F(AppIconsControllerTest, SourcesThatAreNotAppIconsAreSetAtOnce) {
  ScopedCapturedLog log;
  // The controller is never handed the cache; opening a session is enough for it to find one.
  auto cache = session();
  struct Case {
    const char* source;
    const char* line;
  };
  const Case cases[] = {
      {"qrc:/qt/qml/velquor/icon.png", "[AppIconsController] Unsupported icon source: "},
      {"image://cache/https://x.test/a.png", "[AppIconsController] Unsupported icon source: "},
      {"image://appicon/abc", "[AppIconsController] Invalid icon source: "},
  };
  for (const Case& c : cases) {
    QObject* icon = item();
    controller.load(QString::fromLatin1(c.source), icon);
    EXPECT_EQ(source(icon), QString::fromLatin1(c.source));
    EXPECT_EQ(log.writer->count(LogLevel::Debug, std::string(c.line) + c.source), 1u) << c.source;
  }
}

TEST_F(AppIconsControllerTest, ItemsWaitForTheDownloadAndKeepTheirSourceWhenItFails) {
  ScopedCapturedLog log;
  // Loaded before a session exists: the item keeps its default and the error is logged, with no
  // later retry expected.
  QObject* before = item();
  controller.load(QStringLiteral("image://appicon/1"), before);
  EXPECT_EQ(source(before), "default");
  EXPECT_EQ(log.writer->count(LogLevel::Error, "[AppIconsController] Icon cache is not available"),
            1u);

  const QString good = serve_picture("controller-1.png", png(8), QStringLiteral("delay=100"));
  const QString bad = http_test::base_url(http_test::testbed().https_ports()[0]) +
                      QStringLiteral("/testbed/picture/controller-missing.png");
  InitialData data;
  data.apps = {app_with_icon(1, good, "m"), app_with_icon(2, bad, "m")};
  auto cache = session();
  cache->update_icons(InitialData{});
  // Registered without downloading, so that the controller's requests start them.
  cache->update_icons(data);
  ASSERT_TRUE(idle(*cache));
  // Deleting the file behind the cache's back makes app 1 unavailable again, so the next load has
  // to download it. App 2 has no file anyway, as its download failed.
  QFile::remove(cache->icon_path(AppID(1)));

  QObject* first = item();
  QObject* second = item();
  QObject* failing = item();
  // Four loads, three outcomes for icon 1: the first starts the download, the repeat for the same
  // item is recognised as unchanged, and the second item joins the running download. Each outcome
  // logs one line.
  controller.load(QStringLiteral("image://appicon/1"), first);
  controller.load(QStringLiteral("image://appicon/1"), first);
  controller.load(QStringLiteral("image://appicon/1"), second);
  controller.load(QStringLiteral("image://appicon/2"), failing);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[AppIconsController] Source not changed"), 1u);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[AppIconsController] Icon 1 started loading"), 1u);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[AppIconsController] Icon 1 already loading"), 1u);
  EXPECT_EQ(source(first), "default");
  ASSERT_TRUE(idle(*cache));
  EXPECT_EQ(source(first), "image://appicon/1");
  EXPECT_EQ(source(second), "image://appicon/1");
  EXPECT_EQ(source(failing), "default") << "a failed download leaves the default icon";

  // Available: set inside the call.
  QObject* later = item();
  controller.load(QStringLiteral("image://appicon/1"), later);
  EXPECT_EQ(source(later), "image://appicon/1");
}

TEST_F(AppIconsControllerTest, TheNewestSourceOfAnItemWinsAndADestroyedItemGetsNothing) {
  const QString one = serve_picture("newest-1.png", png(8), QStringLiteral("delay=100"));
  const QString two = serve_picture("newest-2.png", png(8), QStringLiteral("delay=300"));
  InitialData data;
  // App 3 shares app 1's URL but has its own id, hence its own file and its own download.
  data.apps = {app_with_icon(1, one, "m"), app_with_icon(2, two, "m"), app_with_icon(3, one, "m3")};
  auto cache = session();
  cache->update_icons(data);
  ASSERT_TRUE(idle(*cache));
  for (int32_t id : {1, 2, 3}) QFile::remove(cache->icon_path(AppID(id)));

  QObject* icon = item();
  controller.load(QStringLiteral("image://appicon/1"), icon);
  // Icon 1 arrives about 200 ms before icon 2, while the item already wants icon 2, so the earlier
  // request must not decide the final source.
  controller.load(QStringLiteral("image://appicon/2"), icon);
  QObject* doomed = item();
  controller.load(QStringLiteral("image://appicon/3"), doomed);
  // Erasing the owning pointer deletes the item immediately, while its icon is still loading. The
  // later completion must cope with an item that no longer exists.
  objects.erase(std::find_if(objects.begin(), objects.end(),
                             [doomed](const auto& o) { return o.get() == doomed; }));
  ASSERT_TRUE(idle(*cache));
  EXPECT_EQ(source(icon), "image://appicon/2");
}

// A tile that shows another game while the first one's icon still downloads (a list's delegate
// taken for another row) waits for the new game's icon: the first icon's arrival gives it nothing,
// and each source it is given names an icon on disk, so the picture is never asked for before it
// is cached (the provider then read the file being written, took it for corrupt and deleted it).
TEST_F(AppIconsControllerTest, AnItemIsGivenOnlyAnIconThatIsOnDisk) {
  ScopedCapturedLog log;
  const QString one = serve_picture("waiting-1.png", png(8), QStringLiteral("delay=100"));
  const QString two = serve_picture("waiting-2.png", png(8), QStringLiteral("delay=1500"));
  InitialData data;
  data.apps = {app_with_icon(1, one, "m"), app_with_icon(2, two, "m")};
  auto cache = session();
  cache->update_icons(InitialData{});
  cache->update_icons(data);
  ASSERT_TRUE(idle(*cache));
  for (int32_t id : {1, 2}) QFile::remove(cache->icon_path(AppID(id)));

  QObject* icon = item();
  controller.load(QStringLiteral("image://appicon/1"), icon);
  controller.load(QStringLiteral("image://appicon/2"), icon);
  ASSERT_TRUE(wait_for([&] { return cache->is_icon_available(AppID(1)); }));
  // The second download takes more than a second longer; read while it still runs.
  if (!cache->is_icon_available(AppID(2))) {
    EXPECT_EQ(source(icon), "default") << "given the second game's icon before it is on disk";
  }
  ASSERT_TRUE(idle(*cache));
  EXPECT_EQ(source(icon), "image://appicon/2");
}

// ---- The app-icon image provider --------------------------------------------------------------

TEST_F(IconCacheTest, TheAppIconProviderServesTheCachedImageScaledToTheRequest) {
  ScopedCapturedLog log;
  AppIconImageProvider provider;
  // An impossible size as the starting value shows whether the provider wrote to it.
  QSize size(-1, -1);
  EXPECT_TRUE(provider.requestImage(QStringLiteral("1"), &size, QSize()).isNull());
  EXPECT_EQ(log.writer->count(LogLevel::Error, "App icons not available yet"), 1u);

  InitialData data;
  data.apps = {app_with_icon(1, serve_picture("provider.png", png(40)), "m")};
  auto cache = session();
  cache->update_icons(data);
  ASSERT_TRUE(idle(*cache));
  struct Case {
    const char* id;
    QSize requested;
    QSize image;
    QSize reported;
  };
  // The picture is 40x40. A request of 20x10 keeps the aspect ratio and gives 10x10, while the
  // reported size stays the original 40x40. A zero height means no scaling. The unknown app 2
  // gives a null image and reports 0x0; "abc" is no id, and the reported size is left untouched.
  const Case cases[] = {
      {"1", QSize(), QSize(40, 40), QSize(40, 40)},
      {"1", QSize(20, 10), QSize(10, 10), QSize(40, 40)},
      {"1", QSize(20, 0), QSize(40, 40), QSize(40, 40)},
      {"2", QSize(20, 20), QSize(0, 0), QSize(0, 0)},
      {"abc", QSize(20, 20), QSize(0, 0), QSize(-1, -1)},
  };
  for (const Case& c : cases) {
    QSize reported(-1, -1);
    const QImage image = provider.requestImage(QString::fromLatin1(c.id), &reported, c.requested);
    EXPECT_EQ(image.size(), c.image) << c.id;
    EXPECT_EQ(reported, c.reported) << c.id;
  }
  // Still the one error from before the session: an unknown app or a bad id is not reported as a
  // missing cache.
  EXPECT_EQ(log.writer->count(LogLevel::Error, "App icons not available yet"), 1u);
}

// An icon asked for while it downloads (a plain image of its address, a reload at another size)
// is not there yet: the answer is no picture, and the file being written is neither read nor
// taken for a corrupt one and deleted, so the download still lands.
TEST_F(IconCacheTest, TheAppIconProviderLeavesADownloadingIconAlone) {
  ScopedCapturedLog log;
  AppIconImageProvider provider;
  InitialData data;
  data.apps = {app_with_icon(
      1, serve_picture("provider-slow.png", png(40), QStringLiteral("delay=500")), "m")};
  auto cache = session();
  cache->update_icons(data);
  // Makes sure the download is under way, since the request below would otherwise test nothing.
  ASSERT_EQ(cache->running_count(), 1);
  QSize size(-1, -1);
  EXPECT_TRUE(provider.requestImage(QStringLiteral("1"), &size, QSize()).isNull());
  ASSERT_TRUE(idle(*cache));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "Icon is corrupted"), 0u);
  EXPECT_TRUE(cache->is_icon_available(AppID(1)));
  // The same provider now delivers the picture, so the earlier empty answer was not remembered.
  EXPECT_EQ(provider.requestImage(QStringLiteral("1"), &size, QSize()).size(), QSize(40, 40));
}

}  // namespace
