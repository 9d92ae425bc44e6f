// The cached image provider against velquor-testbed's pictures: disk cache, retries, the banner
// CDN switch, the fetch-error report, refused addresses, trimming and the byte-size texts; the
// coloured SVG provider.
#include <gtest/gtest.h>

#include <QtQuick/private/qquickimageprovider_p.h>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "client/icons/cached_image_provider.h"
#include "client/icons/colored_svg_image_provider.h"
#include "tests/client/icons/icons_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

using icons_test::png;
using icons_test::serve_picture;

class CachedImageProviderTest : public ::testing::Test {
 protected:
  CachedImageProviderTest() {
    http_test::reset_testbed();
    provider.set_cache_folder(dir.filePath(QStringLiteral("images")));
    CachedImageProvider::Services services;
    services.network = [this] { return &http.network; };
    services.debug_banners = [this] { return debug_banners; };
    services.account_country = [this] { return country; };
    services.track_fetch_error = [this](const QVariantMap& properties) {
      events.push_back(properties);
    };
    provider.set_services(std::move(services));
    CachedImageProvider::Cdn cdn;
    cdn.banner_base = base() + QStringLiteral("/testbed/picture/banner/");
    cdn.fallback_base = base() + QStringLiteral("/testbed/picture/fallback/");
    cdn.marker = QStringLiteral("/banner/");
    provider.set_cdn(cdn);
  }
  static QString base() { return http_test::base_url(http_test::testbed().https_ports()[0]); }

  struct Result {
    QImage image;
    QString error;
  };
  // One request as Qt Quick makes it, waited for: a response may have ended before the request
  // returned, which its own finished mark tells.
  Result request(const QString& id, QSize size = QSize(), int limit_ms = 30000) {
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    EXPECT_TRUE(wait_for([&] { return finished.count() > 0 || ended(response.get()); }, limit_ms))
        << id.toStdString();
    Result result;
    result.error = response->errorString();
    std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
    if (texture) result.image = texture->image();
    return result;
  }
  static bool ended(QQuickImageResponse* response) {
    return static_cast<QQuickImageResponsePrivate*>(QObjectPrivate::get(response))
        ->finished.loadAcquire();
  }
  // A thread that asks for pictures as Qt Quick's loading thread does, with an object to run
  // the asking on.
  struct AskingThread {
    AskingThread() {
      thread.start();
      loader.moveToThread(&thread);
    }
    ~AskingThread() {
      thread.quit();
      thread.wait();
    }
    QThread thread;
    QObject loader;
  };
  static size_t downloads(RecordingWriter& log) {
    return log.countContaining(LogLevel::Debug, "[ImagesCache] Download ");
  }

  QTemporaryDir dir;
  http_test::TestHttpContext http;
  CachedImageProvider provider;
  bool debug_banners = false;
  QString country;
  std::vector<QVariantMap> events;
};

// Qt Quick's loading thread asks for a picture, connects to the response's end only once the
// request has returned, and then reads the response's finished mark for an end it missed. Each
// response must reach it once, whether its picture was there at once or came later: an end
// announced from the provider's thread between the two steps came twice, and the second
// delivery handed an already deleted response back to Qt.
TEST_F(CachedImageProviderTest, EveryResponseReachesTheLoadingThreadOnce) {
  const struct {
    const char* name;
    QString id;
    bool no_network;
  } cases[] = {
      {"a picture of the program's resources", QStringLiteral("qrc:/qt/qml/velquor/missing.png"),
       false},
      {"a refused address", QStringLiteral("file:///etc/passwd"), false},
      {"a transfer that cannot start", base() + QStringLiteral("/testbed/picture/a.png"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CachedImageProvider::Services services;
    if (!c.no_network) services.network = [this] { return &http.network; };
    provider.set_services(services);

    AskingThread asking;
    QThread& loading = asking.thread;
    QObject& loader = asking.loader;
    std::atomic<int> deliveries{0};
    std::atomic<bool> on_loading_thread{true};
    std::atomic<QQuickImageResponse*> asked{nullptr};
    QMetaObject::invokeMethod(&loader, [&] {
      QQuickImageResponse* response = provider.requestImageResponse(c.id, QSize());
      const auto delivered = [&] {
        on_loading_thread = on_loading_thread && QThread::currentThread() == &loading;
        ++deliveries;
      };
      QObject::connect(response, &QQuickImageResponse::finished, &loader, delivered);
      // The provider's thread runs meanwhile, as it may between the loader's two steps.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (ended(response)) QMetaObject::invokeMethod(&loader, delivered, Qt::QueuedConnection);
      asked = response;
    });
    EXPECT_TRUE(wait_for([&] { return deliveries > 0; })) << "the response never ended";
    // Whatever was still on its way has arrived.
    wait_for([] { return false; }, 300);
    EXPECT_EQ(deliveries.load(), 1);
    EXPECT_TRUE(on_loading_thread.load());
    loading.quit();
    loading.wait();
    delete asked.load();
  }
}

// A response that ends when the thread that asked for it has no event loop left (Qt Quick's
// loading thread ends with its engine) reaches no loader, and so no one of Qt Quick deletes it:
// it goes by itself, and nothing of its end stays behind on the ended thread.
TEST_F(CachedImageProviderTest, AnEndThatNoLoaderReadsGoesWithTheThreadThatAsked) {
  const struct {
    const char* name;
    bool thread_ends_first;  // or with the end already on its way to it
  } cases[] = {
      {"the end comes after the asking thread has ended", true},
      {"the asking thread ends with the end on its way", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::atomic<bool> ended_on_provider_thread{false};
    CachedImageProvider::Services services;
    // The transfer cannot start: the response ends on the provider's thread right after this.
    services.network = [&]() -> QNetworkAccessManager* {
      ended_on_provider_thread = true;
      return nullptr;
    };
    provider.set_services(services);

    AskingThread asking;
    QThread& loading = asking.thread;
    QObject& loader = asking.loader;
    std::atomic<int> deliveries{0};
    std::atomic<bool> end_announced{false};
    QPointer<QQuickImageResponse> response;
    QMetaObject::invokeMethod(&loader, [&] {
      QQuickImageResponse* asked =
          provider.requestImageResponse(base() + QStringLiteral("/testbed/picture/a.png"), {});
      response = asked;
      QObject::connect(asked, &QQuickImageResponse::finished, &loader, [&] { ++deliveries; });
      if (!c.thread_ends_first) {
        QDeadlineTimer limit(10000);
        while (!end_announced && !limit.hasExpired()) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }
      // The loop ends before it runs anything posted to it meanwhile.
      QThread::currentThread()->quit();
    });
    if (c.thread_ends_first) {
      loading.wait();
    } else {
      // The provider's thread has announced the end once the event that ended it has returned.
      EXPECT_TRUE(wait_for([&] {
        if (ended_on_provider_thread) end_announced = true;
        return loading.isFinished();
      }));
      EXPECT_TRUE(end_announced.load());
    }
    loading.wait();
    EXPECT_TRUE(wait_for([&] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return response.isNull();
    })) << "the response outlived the thread that asked for it";
    EXPECT_EQ(deliveries.load(), 0);
    if (response) delete response.data();
  }
}

TEST_F(CachedImageProviderTest, ADownloadedPictureIsServedFromDiskNextTime) {
  ScopedCapturedLog log;
  const QString id = serve_picture("banner/home.png", png(40, Qt::green));
  Result first = request(id, QSize(20, 20));
  EXPECT_EQ(first.image.size(), QSize(20, 20));
  EXPECT_TRUE(first.error.isEmpty());
  const QString file = provider.cacheFilePath(id);
  EXPECT_TRUE(file.endsWith(
      QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Md5).toHex()) +
      QStringLiteral(".png")));
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(downloads(*log.writer), 1u);

  Result again = request(id, QSize(10, 5));
  EXPECT_EQ(again.image.size(), QSize(5, 5)) << "scaled to the new size, aspect kept";
  // A source width or height alone, as a card asks to decode at the size it shows.
  EXPECT_EQ(request(id, QSize(10, 0)).image.size(), QSize(10, 10));
  EXPECT_EQ(request(id, QSize(0, 8)).image.size(), QSize(8, 8));
  EXPECT_EQ(request(id, QSize(80, 0)).image.size(), QSize(40, 40)) << "never made larger";
  EXPECT_EQ(downloads(*log.writer), 1u) << "no network access on a cache hit";

  // With the debug-banners option the cache is neither read nor written.
  debug_banners = true;
  EXPECT_EQ(request(id).image.size(), QSize(40, 40));
  EXPECT_EQ(downloads(*log.writer), 2u);
  const QString other = serve_picture("banner/debug.png", png(8));
  request(other);
  EXPECT_FALSE(QFile::exists(provider.cacheFilePath(other)));
}

TEST_F(CachedImageProviderTest, AddressesOtherThanSecureWebPagesAreRefused) {
  ScopedCapturedLog log;
  const QString plain =
      QStringLiteral("http://localhost:%1").arg(http_test::testbed().http_ports()[0]);
  const char* refused[] = {"file:///etc/hostname", "data:image/png;base64,AAAA",
                           "ftp://x.test/a.png", "not a url", "https:///no-host.png"};
  for (const char* id : refused) {
    const Result result = request(QString::fromLatin1(id));
    EXPECT_TRUE(result.image.isNull()) << id;
    EXPECT_TRUE(result.error.contains(QString::fromLatin1(id))) << id;
  }
  const Result http = request(plain + QStringLiteral("/testbed/picture/x.png"));
  EXPECT_TRUE(http.image.isNull());
  EXPECT_EQ(downloads(*log.writer), 0u);

  const Result qrc = request(QStringLiteral("qrc:/no/such/picture.png"));
  EXPECT_TRUE(qrc.image.isNull());
  EXPECT_EQ(qrc.error, "Loading the \"qrc:/no/such/picture.png\" image failed");
}

TEST_F(CachedImageProviderTest, FailuresRetryWithGrowingWaitsAndBannersSwitchNetwork) {
  ScopedCapturedLog log;
  serve_picture("banner/broken.png", png(4));
  serve_picture("fallback/broken.png", png(4));
  serve_picture("other/broken.png", png(4));
  struct Case {
    QString id;
    QString country;
    std::vector<std::string> hosts;  // which network each attempt went to
    size_t events;
  };
  const QString banner = base() + QStringLiteral("/testbed/picture/banner/broken.png?status=500");
  const std::vector<Case> cases = {
      {banner, QString(), {"banner", "banner", "fallback", "fallback"}, 1},
      {banner, QStringLiteral("VN"), {"fallback", "fallback", "banner", "banner"}, 0},
      {base() + QStringLiteral("/testbed/picture/other/broken.png?status=503"),
       QString(),
       {"other", "other", "other", "other"},
       0},
  };
  for (const Case& c : cases) {
    log.writer->lines.clear();
    events.clear();
    country = c.country;
    const Result result = request(c.id, QSize(), 60000);
    EXPECT_TRUE(result.image.isNull());
    EXPECT_FALSE(result.error.isEmpty());
    std::vector<std::string> hosts;
    for (const auto& [level, line] : log.writer->lines) {
      if (line.rfind("[ImagesCache] Download https", 0) != 0) continue;
      for (const char* host : {"banner", "fallback", "other"}) {
        if (line.find(std::string("/picture/") + host + "/") != std::string::npos) {
          hosts.push_back(host);
        }
      }
    }
    EXPECT_EQ(hosts, c.hosts) << c.id.toStdString() << " " << c.country.toStdString();
    EXPECT_EQ(events.size(), c.events) << "reported once per id and run";
    const bool switched = c.hosts.front() != c.hosts.back();
    EXPECT_EQ(log.writer->count(LogLevel::Debug, "[ImagesCache] Retry with fallback URL now"),
              switched ? 1u : 0u);
    EXPECT_EQ(log.writer->count(LogLevel::Debug, "[ImagesCache] Will retry in 500 ms"), 1u);
    EXPECT_EQ(log.writer->count(LogLevel::Debug, "[ImagesCache] Will retry in 1500 ms"), 1u);
  }
}

TEST_F(CachedImageProviderTest, NotFoundEndsAfterOneAttemptWithoutAReport) {
  ScopedCapturedLog log;
  const Result result = request(base() + QStringLiteral("/testbed/picture/banner/missing.png"));
  EXPECT_TRUE(result.image.isNull());
  EXPECT_FALSE(result.error.isEmpty());
  EXPECT_EQ(downloads(*log.writer), 1u);
  EXPECT_TRUE(events.empty());
}

TEST_F(CachedImageProviderTest, TheFetchErrorOfAnIdIsReportedOncePerRun) {
  QVariantMap properties{{QStringLiteral("image_id"), QStringLiteral("https://x/banner/a.png")}};
  provider.trackFetchError(properties);
  provider.trackFetchError(properties);
  properties[QStringLiteral("image_id")] = QStringLiteral("https://x/banner/b.png");
  provider.trackFetchError(properties);
  EXPECT_EQ(events.size(), 2u);
}

// A picture that no item wants any more, its engine gone as well, leaves nothing running: Qt
// Quick forgets the response then, and the response drops its transfer and itself, so that the
// provider, which Qt Quick keeps alive for it, goes with its engine.
TEST(CachedImageProviderInAnEngine, APictureNoItemWantsEndsItsTransferAndTheProviderGoes) {
  QTcpServer silent;  // takes the connection and never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  QTemporaryDir dir;
  QNetworkAccessManager network;
  auto engine = std::make_unique<QQmlEngine>();
  auto* provider = new CachedImageProvider();
  provider->set_cache_folder(dir.path());
  CachedImageProvider::Services services;
  services.network = [&network] { return &network; };
  provider->set_services(services);
  const QPointer<CachedImageProvider> alive(provider);
  engine->addImageProvider(QStringLiteral("cache"), provider);

  QQmlComponent component(engine.get());
  component.setData(QStringLiteral("import QtQuick\nImage { asynchronous: true; source: "
                                   "\"image://cache/https://127.0.0.1:%1/picture.png\" }")
                        .arg(silent.serverPort())
                        .toUtf8(),
                    QUrl());
  std::unique_ptr<QObject> image(component.create());
  ASSERT_TRUE(image) << component.errorString().toStdString();
  ASSERT_TRUE(wait_for([&] { return silent.hasPendingConnections(); }))
      << "the picture's transfer started";

  image.reset();
  engine.reset();
  const auto gone = [](auto done) {
    return [done] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return done();
    };
  };
  // Well inside the transfer's own time limit, after which a response would retry. (The access
  // manager is the parent of its replies.)
  EXPECT_TRUE(
      wait_for(gone([&network] { return network.findChildren<QNetworkReply*>().isEmpty(); }), 3000))
      << "the transfer still runs";
  EXPECT_TRUE(wait_for(gone([&alive] { return alive.isNull(); }), 1000))
      << "the provider outlived its engine";
}

TEST(CachedImageCache, TheLimitFollowsTheFreeSpaceAndTrimmingKeepsTheNewestHalf) {
  constexpr int64_t MiB = 1 << 20;
  struct Case {
    int64_t size;
    int64_t free;
    int64_t limit;
  };
  const Case cases[] = {
      {130 * MiB, 100000 * MiB, 128 * MiB},
      {60 * MiB, 100 * MiB, 80 * MiB},
      {60 * MiB, 20 * MiB, 40 * MiB},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CachedImageProvider::trim_limit(c.size, c.free), c.limit) << c.size << " " << c.free;
  }

  // A cache over its limit keeps its newest files, at most half the limit.
  QTemporaryDir dir;
  CachedImageProvider provider;
  provider.set_cache_folder(dir.path());
  provider.set_cache_size_limit(4000);
  const QDateTime now = QDateTime::currentDateTime();
  for (int i = 0; i < 6; ++i) {
    QFile file(dir.filePath(QStringLiteral("%1.png").arg(i)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1000, 'x'));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(now.addSecs(i * 60 - 3600), QFileDevice::FileModificationTime);
  }
  EXPECT_EQ(provider.cacheSize(), 6000);
  provider.trimCache();
  EXPECT_EQ(provider.cacheSize(), 2000);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{QStringLiteral("4.png"), QStringLiteral("5.png")}));
  provider.trimCache();
  EXPECT_EQ(provider.cacheSize(), 2000) << "below the limit nothing goes";
}

TEST(FormatByteSize, ThreeSignificantDigitsAndWholeUnitsNearTheTop) {
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0 B"},           {1023, "1023 B"},
      {1024, "1 KB"},       {1536, "1.5 KB"},
      {1048575, "1023 KB"}, {134217728, "128 MB"},
      {1073741824, "1 GB"}, {1099511627776ull * 3, "3 TB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(format_byte_size(bytes), text) << bytes;
}

// ---- The coloured SVG provider ----------------------------------------------------------------

class ColoredSvgTest : public ::testing::Test {
 protected:
  ColoredSvgTest() {
    QFile file(dir.filePath(QStringLiteral("square.svg")));
    file.open(QIODevice::WriteOnly);
    file.write(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<rect x="0" y="0" width="16" height="16" fill="#0000ff"/></svg>)");
  }
  QString id(const QString& colour = {}) const {
    QString text = QString::fromLatin1(QUrl::toPercentEncoding(
        QUrl::fromLocalFile(dir.filePath(QStringLiteral("square.svg"))).toString()));
    if (!colour.isNull()) {
      text += QStringLiteral("?color=") + QString::fromLatin1(QUrl::toPercentEncoding(colour));
    }
    return text;
  }

  QTemporaryDir dir;
  ColoredSvgImageProvider provider;
};

TEST_F(ColoredSvgTest, TheSvgIsDrawnCentredAndTakesTheColourWithItsAlpha) {
  struct Case {
    QString colour;
    QSize requested;
    QSize canvas;
    QPoint inside;
    QColor expected;  // premultiplied pixels compared as QColor of the canvas
  };
  const Case cases[] = {
      {QString(), QSize(), QSize(16, 16), QPoint(8, 8), QColor(0, 0, 255)},
      {QStringLiteral("#ff0000"), QSize(), QSize(16, 16), QPoint(8, 8), QColor(255, 0, 0)},
      {QStringLiteral("red"), QSize(48, 24), QSize(48, 24), QPoint(24, 12), QColor(255, 0, 0)},
      {QStringLiteral("#00ff0000"), QSize(), QSize(16, 16), QPoint(8, 8), QColor(0, 0, 255)},
      {QStringLiteral("not a colour"), QSize(), QSize(16, 16), QPoint(8, 8), QColor(0, 0, 255)},
  };
  for (const Case& c : cases) {
    QSize reported;
    const QImage image = provider.requestImage(id(c.colour), &reported, c.requested);
    ASSERT_FALSE(image.isNull()) << c.colour.toStdString();
    EXPECT_EQ(image.size(), c.canvas);
    EXPECT_EQ(reported, c.canvas);
    EXPECT_EQ(image.pixelColor(c.inside), c.expected) << c.colour.toStdString();
  }
  // 48 x 24 for a square: the drawing is 24 x 24 from x = 12; the sides stay transparent.
  const QImage wide = provider.requestImage(id(QStringLiteral("red")), nullptr, QSize(48, 24));
  EXPECT_EQ(wide.pixelColor(5, 12).alpha(), 0);
  EXPECT_EQ(wide.pixelColor(42, 12).alpha(), 0);
  // Half-transparent colour: half the SVG's alpha.
  const QImage half = provider.requestImage(id(QStringLiteral("#80ff0000")), nullptr, QSize());
  EXPECT_NEAR(half.pixelColor(8, 8).alpha(), 128, 2);
}

TEST_F(ColoredSvgTest, SourcesThatAreNeitherFilesNorResourcesFail) {
  ScopedCapturedLog log;
  for (const QString& source :
       {QStringLiteral("https://x.test/a.svg"), QStringLiteral("file:///no/such/file.svg")}) {
    const QImage image = provider.requestImage(
        QString::fromLatin1(QUrl::toPercentEncoding(source)) + QStringLiteral("?color=red"),
        nullptr, QSize());
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(log.writer->count(LogLevel::Warning, "ColoredSvgImageProvider: failed to load SVG '" +
                                                       source.toStdString() + "'"),
              1u);
  }
}

}  // namespace
