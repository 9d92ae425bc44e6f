/*
 * Checks the QML side of start-up: the engine with its types and singletons, the search for the
 * two windows, the block on direct network access and the image provider wrappers. Most tests
 * build a real engine through the fixture, load a small QML snippet into it and then compare
 * object properties and captured log lines. Network results arrive through the event loop, so
 * those tests must process events before they look. The application object is global and keeps its
 * window ids from one test to the next.
 */
#include <QBuffer>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <memory>

#include <gtest/gtest.h>

#include "app_test_support.h"
#include "client/controllers/apps_filter_model.h"
#include "client/controllers/connections_model.h"
#include "client/core/async_image_provider_wrapper.h"
#include "client/core/blur_interface.h"
#include "client/core/build_info.h"
#include "client/core/error_interface.h"
#include "client/core/image_provider_wrapper.h"
#include "client/core/qml_network_guard.h"
#include "client/core/qml_setup.h"
#include "client/core/velquor_app.h"
#include "client/routing/network_map_controller.h"

namespace {

// Processes events until `done` holds or a generous limit passes (a hang guard, not a timing
// assertion).
template <typename Pred>
bool wait_for(Pred done) {
  QDeadlineTimer limit(10000);
  while (!done() && !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}

// The engine as start-up builds it.
class AppQmlEngine : public ::testing::Test {
 protected:
  // The engine is created last because it is handed pointers to the models, the guard and the
  // providers, which must already exist.
  void SetUp() override {
    register_program_qml_types();
    connections = std::make_unique<ConnectionsModel>();
    networkMap = std::make_unique<NetworkMapController>();
    engine.reset(
        create_qml_engine(g_velquor_app, &guard, providers, connections.get(), networkMap.get()));
  }
  void TearDown() override {
    // The engine goes before the models it was given; events still pending then run while the
    // other members are alive.
    engine.reset();
    drain_events();
  }

  // Builds an object from QML source text; the URL just names that text and is not loaded. The
  // caller owns the result, which is null if the source does not compile or the object cannot be
  // created. The errors are read after create(), so they cover both stages.
  std::unique_ptr<QObject> create(const QByteArray& qml, QString* errors = nullptr) {
    QQmlComponent component(engine.get());
    component.setData(qml, QUrl("qrc:/app_test/Case.qml"));
    std::unique_ptr<QObject> object(component.create());
    if (errors) *errors = component.errorString();
    return object;
  }

  std::unique_ptr<ConnectionsModel> connections;
  std::unique_ptr<NetworkMapController> networkMap;
  ImageProviders providers;
  QmlNetworkGuard guard;
  std::unique_ptr<QQmlApplicationEngine> engine;
};

TEST_F(AppQmlEngine, LoadsTheRootComponentAndFindsBothWindows) {
  ScopedCapturedLog log;
  bool handled = false;
  // Connected before load(), since a local component can be created, and the signal sent, before
  // load() returns.
  QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreated,
                   [&](QObject* object, const QUrl& url) {
                     handled = handle_root_object(g_velquor_app, object, url);
                   });
  // Cleared because the application object outlives a single test; without this, ids left by an
  // earlier load could satisfy the checks below.
  g_velquor_app->mainWindowId = 0;
  g_velquor_app->hudWindowId = 0;
  engine->load(QUrl(QString::fromLatin1(kRootComponentUrl)));
  ASSERT_EQ(engine->rootObjects().size(), 1);
  EXPECT_TRUE(handled);
  EXPECT_NE(g_velquor_app->mainWindowId, 0u);
  EXPECT_NE(g_velquor_app->hudWindowId, 0u);
  EXPECT_NE(g_velquor_app->mainWindowId, g_velquor_app->hudWindowId);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, ""), 0u);

  log_rhi_backend();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "RHI backend: "), 1u)
      << "one line, although two QML windows exist";
}

TEST_F(AppQmlEngine, RootObjectFailuresAreLogged) {
  ScopedCapturedLog log;
  // A null object is how QQmlApplicationEngine reports a root component that failed to load.
  EXPECT_FALSE(handle_root_object(g_velquor_app, nullptr, QUrl("qrc:/qt/qml/velquor/Root.qml")));
  EXPECT_EQ(
      log.writer->count(LogLevel::Error, "Loading of module qrc:/qt/qml/velquor/Root.qml failed"),
      1u);

  // A lone window named "main" has no hud beside it. That logs one error about the hud, yet the
  // root still counts as handled.
  auto onlyMain = create("import QtQuick\nWindow { objectName: \"main\" }\n");
  ASSERT_TRUE(onlyMain);
  EXPECT_TRUE(handle_root_object(g_velquor_app, onlyMain.get(), QUrl()));
  EXPECT_EQ(log.writer->count(LogLevel::Error, "Could not determine hud window"), 1u);
  EXPECT_EQ(log.writer->count(LogLevel::Error, "Could not determine app window"), 0u);
}

TEST_F(AppQmlEngine, RemoteImageIsRefusedAndLogged) {
  ScopedCapturedLog log;
  auto image = create("import QtQuick\nImage { source: \"http://127.0.0.1:9/remote.png\" }\n");
  ASSERT_TRUE(image);
  // The refusal arrives through the event loop, so the image may first report Loading (2) before
  // it settles on Error (3).
  ASSERT_TRUE(wait_for([&] { return image->property("status").toInt() == 3; }))
      << "Image.Error expected, status " << image->property("status").toInt();
  EXPECT_EQ(log.writer->count(LogLevel::Warning,
                              "[QML] Direct network request blocked: "
                              "http://127.0.0.1:9/remote.png"),
            1u);
}

TEST_F(AppQmlEngine, XmlHttpRequestFinishesWithErrorAndNoBody) {
  ScopedCapturedLog log;
  auto item = create(R"(import QtQuick
Item {
    property string result: ""
    Component.onCompleted: {
        var xhr = new XMLHttpRequest();
        xhr.onreadystatechange = function() {
            if (xhr.readyState === XMLHttpRequest.DONE)
                result = "done " + xhr.status + " [" + xhr.responseText + "]";
        };
        xhr.open("POST", "http://127.0.0.1:9/api");
        xhr.send("body that must not leave");
    }
}
)");
  ASSERT_TRUE(item);
  // The result stays empty until the request reaches DONE, so any text at all marks the end,
  // whether it succeeded or failed.
  ASSERT_TRUE(wait_for([&] { return !item->property("result").toString().isEmpty(); }));
  // Status 0 means that no HTTP answer was received, and the empty brackets show that no response
  // text came through.
  EXPECT_EQ(item->property("result").toString(), "done 0 []");
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "http://127.0.0.1:9/api"), 1u);
}

TEST_F(AppQmlEngine, HandRegisteredTypesAndSingletons) {
  auto apps = create("import QtQuick\nimport AppsModel 1.0\nAppsModel {}\n");
  ASSERT_TRUE(apps);
  EXPECT_NE(qobject_cast<AppsFilterModel*>(apps.get()), nullptr);

  QString errors;
  // The import itself must work: the expected message is about creating the type, not about an
  // unknown module.
  auto speedtest = create("import QtQuick\nimport Speedtest 1.0\nSpeedtest {}\n", &errors);
  EXPECT_FALSE(speedtest);
  EXPECT_TRUE(errors.contains("This component cannot be created by QML")) << errors.toStdString();

  // BuildInfo and BlurInterface need their imports, while ErrorInterface is reached without one of
  // its own.
  auto probe = create(R"(import QtQuick
import BuildInfo 1.0
import BlurInterface 1.0
QtObject {
    property string version: BuildInfo.getVelquorVersion()
    property var build: BuildInfo
    property var blur: BlurInterface
    property var errors: ErrorInterface
}
)");
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->property("version").toString(), "5.23.2");
  // Comparing pointers proves that QML sees the same instance as the C++ code, not a second object
  // of the same type.
  EXPECT_EQ(probe->property("build").value<QObject*>(), BuildInfo::instance());
  EXPECT_EQ(probe->property("blur").value<QObject*>(), BlurInterface::instance());
  EXPECT_EQ(probe->property("errors").value<QObject*>(), ErrorInterface::instance());
}

TEST(AppQmlNetworkGuard, ReplyFailsOnTheNextTurnAndKeepsItsOutgoingData) {
  ScopedCapturedLog log;
  QmlNetworkGuard guard;
  QObject parent;
  QNetworkAccessManager* manager = guard.create(&parent);
  // The manager belongs to the parent passed in, so the test does not delete it.
  ASSERT_EQ(manager->parent(), &parent);

  QBuffer body;
  body.setData("payload");
  body.open(QIODevice::ReadOnly);
  QNetworkReply* reply = manager->post(QNetworkRequest(QUrl("https://example.invalid/x")), &body);
  // Attaching the spy after post() loses nothing, because the reply has its error set at once but
  // signals completion later.
  QSignalSpy finished(reply, &QNetworkReply::finished);
  EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
  EXPECT_EQ(reply->errorString(), "Direct QML network requests are not allowed");
  // Aborting must neither emit finished() on the spot nor add a second one: the count is 0 here
  // and exactly 1 after the events have run.
  reply->abort();
  EXPECT_EQ(finished.count(), 0) << "completion comes from the event loop, also after abort";
  drain_events();
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(reply->readAll().isEmpty());
  EXPECT_EQ(body.pos(), 0) << "the outgoing data is never read";
  EXPECT_EQ(log.writer->count(LogLevel::Warning,
                              "[QML] Direct network request blocked: https://example.invalid/x"),
            1u);
}

// A provider that answers every id with a 1x1 image and counts the calls.
class CountingProvider : public QQuickImageProvider {
 public:
  CountingProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString&, QSize* size, const QSize&) override {
    ++calls;
    if (size) *size = QSize(1, 1);
    return QImage(1, 1, QImage::Format_ARGB32);
  }
  int calls = 0;
};

class CountingAsyncProvider : public QQuickAsyncImageProvider {
 public:
  // Returns no response object, so the call counter is the evidence that a request was forwarded.
  QQuickImageResponse* requestImageResponse(const QString&, const QSize&) override {
    ++calls;
    return nullptr;
  }
  int calls = 0;
};

TEST(AppImageProviderWrappers, ForwardToTargetAndSurviveItsAbsence) {
  CountingProvider target;
  // The target is a local object, so the wrapper must not take ownership of it.
  ImageProviderWrapper wrapper(&target);
  EXPECT_EQ(wrapper.imageType(), QQmlImageProviderBase::Image);
  QSize size;
  EXPECT_FALSE(wrapper.requestImage("a", &size, QSize()).isNull());
  EXPECT_EQ(target.calls, 1);
  // Without a target, both the image and the pixmap request must give a null result instead of
  // using the missing pointer.
  ImageProviderWrapper empty(nullptr);
  EXPECT_TRUE(empty.requestImage("a", &size, QSize()).isNull());
  EXPECT_TRUE(empty.requestPixmap("a", &size, QSize()).isNull());

  auto asyncTarget = std::make_unique<CountingAsyncProvider>();
  AsyncImageProviderWrapper asyncWrapper(asyncTarget.get());
  asyncWrapper.requestImageResponse("b", QSize());
  EXPECT_EQ(asyncTarget->calls, 1);
  // The target dies while the wrapper still lives. The next request must notice this and return
  // null, so the wrapper cannot rely on a plain stored pointer.
  asyncTarget.reset();
  EXPECT_EQ(asyncWrapper.requestImageResponse("b", QSize()), nullptr);
}

TEST(AppQmlSetup, GraphicsInterfaceNames) {
  // The numbers follow Qt's graphics API enumeration. Both -1 and 9 lie just outside the named
  // range and must fall back to "Unknown", whereas 7 is a real backend whose name is the text
  // "NULL".
  const std::vector<std::pair<int, QString>> cases = {
      {0, "Unknown"},    {1, "Software"}, {2, "OpenVG"},  {3, "OpenGL"},
      {4, "Direct3D11"}, {5, "Vulkan"},   {6, "Metal"},   {7, "NULL"},
      {8, "Direct3D12"}, {9, "Unknown"},  {-1, "Unknown"}};
  for (const auto& [api, name] : cases) EXPECT_EQ(rhi_backend_name(api), name) << api;
}

}  // namespace
