/*
 * Runs the QML engine that start-up builds, on a simulated platform, and checks it from the QML
 * side. The fixture registers the program's types, builds an engine over its own client context
 * and turns small QML texts into objects that the tests inspect. Some tests load the real root
 * component instead and pass the result to the start-up handler, which finds the windows. Outcomes
 * are read from object properties, window state and captured log lines, often after waiting on the
 * event loop. The engine uses the context, so it is created after it and destroyed before it.
 */
#include <QBuffer>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/app/client_context.h"
#include "client/app/command_line.h"
#include "client/app/qml_setup.h"
#include "client/app/velquor_app.h"
#include "client/platform/make_platform.h"
#include "client/shell/apps_filter_model.h"
#include "client/ui/blur_interface.h"
#include "client/ui/build_info.h"
#include "client/ui/qml_engine.h"
#include "tests/client/app/test_application.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// The engine as start-up builds it, over a context on the simulated platform.
class AppQmlEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramQmlServices services;
    services.application = test_application();
    // Registration comes before the engine exists, so the types are known when the first QML text
    // is compiled. It runs again for each test, in the same process if the tests share one.
    register_program_qml_types(std::move(services));
    engine.reset(create_program_qml_engine(test_application(), context));
  }
  // GoogleTest destroys the fixture's members after this returns, so events left over from the
  // engine's destruction are drained while the context is still alive.
  void TearDown() override {
    engine.reset();
    drain_events();
  }

  // Returns null when the text does not compile or the object cannot be made; `errors` then holds
  // the reason. The caller owns the object and should let it go before the engine, which a local
  // in the test body does, since TearDown runs later.
  std::unique_ptr<QObject> create(const QByteArray& qml, QString* errors = nullptr) {
    QQmlComponent component(engine.get());
    // Nothing is read from this URL: it is the base for relative names and the file name shown in
    // error messages.
    component.setData(qml, QUrl("qrc:/app_test/Case.qml"));
    std::unique_ptr<QObject> object(component.create());
    if (errors) *errors = component.errorString();
    return object;
  }

  // The order of these members matters: `options` reads `args`, `context` takes `options`, and the
  // engine, declared last, would also be destroyed first. The single argument is the program name,
  // so no option is given.
  const char* args[1] = {"test"};
  CommandLineInterface options{1, args};
  ClientContext context{options, make_platform(PlatformKind::sim, {})};
  std::unique_ptr<QQmlApplicationEngine> engine;
};

TEST_F(AppQmlEngine, LoadsTheRootComponentAndFindsBothWindows) {
  ScopedCapturedLog log;
  bool handled = false;
  // Connected before the load, because a qrc document is loaded synchronously and the signal fires
  // inside `load`.
  QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreated,
                   [&](QObject* object, const QUrl& url) {
                     handled = handle_root_object(test_application(), object, url);
                   });
  // Cleared first, so that the non-zero checks below can pass only with ids that this load has
  // set.
  test_application()->mainWindowId = 0;
  test_application()->hudWindowId = 0;
  engine->load(QUrl(QString::fromLatin1(kRootComponentUrl)));
  ASSERT_EQ(engine->rootObjects().size(), 1);
  EXPECT_TRUE(handled);
  EXPECT_NE(test_application()->mainWindowId, 0u);
  EXPECT_NE(test_application()->hudWindowId, 0u);
  EXPECT_NE(test_application()->mainWindowId, test_application()->hudWindowId);
  // The overlay window, shown over games only, holds its graphics only while shown.
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick || window->objectName() != QLatin1String("hud")) continue;
    EXPECT_FALSE(quick->isPersistentGraphics());
    EXPECT_FALSE(quick->isPersistentSceneGraph());
  }
  // Without a core the controllers that need one are not made (their registration says so);
  // nothing else of the root component fails.
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, ""),
            log.writer->countContaining(LogLevel::Error, "is not available without"));

  // The count covers everything captured since the top of the test, so a line already written
  // during the load would make it two and fail.
  log_rhi_backend();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "RHI backend: "), 1u)
      << "one line, although two QML windows exist";
}

// The pages' looping animations follow the program's main window as start-up gives it to the
// presence state: shown and in front they play, hidden they rest; a minute without input rests
// them too.
TEST_F(AppQmlEngine, TheLoopsFollowTheMainWindowAndAMinuteWithoutInput) {
  QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreated,
                   [](QObject* object, const QUrl& url) {
                     handle_root_object(test_application(), object, url);
                   });
  engine->load(QUrl(QString::fromLatin1(kRootComponentUrl)));
  ASSERT_EQ(engine->rootObjects().size(), 1);
  QWindow* main = nullptr;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->objectName() == QLatin1String("main")) main = window;
  }
  ASSERT_NE(main, nullptr);
  main->show();
  main->requestActivate();
  // Exposure and activation are reported by the platform through events, so neither can be
  // expected directly after `show`.
  ASSERT_TRUE(wait_for([&] { return main->isExposed() && main->isActive(); }));
  // Both properties are bindings, so they follow the singleton's change signals and C++ can read
  // the current value at any time.
  auto state = create(
      "import QtQml\nimport velquor\n"
      "QtObject { property bool drawing: UserPresence.drawingAllowed;"
      " property int idle: UserPresence.idleInterval }\n");
  ASSERT_TRUE(state);
  // The interval is in milliseconds: 60 × 1000 = 60000, one minute. The value is checked rather
  // than waited out.
  EXPECT_EQ(state->property("idle").toInt(), 60000);
  // Drawing has to be seen allowed first; otherwise the check after `hide` would pass even if it
  // had never been on.
  EXPECT_TRUE(wait_for([&] { return state->property("drawing").toBool(); }));
  main->hide();
  EXPECT_TRUE(wait_for([&] { return !state->property("drawing").toBool(); }))
      << "the loops play behind a hidden window";
}

TEST_F(AppQmlEngine, RootObjectFailuresAreLogged) {
  ScopedCapturedLog log;
  // A null object is what the engine's signal carries when a root component fails to load.
  EXPECT_FALSE(
      handle_root_object(test_application(), nullptr, QUrl("qrc:/qt/qml/velquor/Root.qml")));
  EXPECT_EQ(
      log.writer->count(LogLevel::Error, "Loading of module qrc:/qt/qml/velquor/Root.qml failed"),
      1u);

  auto onlyMain = create("import QtQuick\nWindow { objectName: \"main\" }\n");
  ASSERT_TRUE(onlyMain);
  // A missing hud window is logged but does not fail the call, which still returns true; only the
  // window that is absent gets an error line.
  EXPECT_TRUE(handle_root_object(test_application(), onlyMain.get(), QUrl()));
  EXPECT_EQ(log.writer->count(LogLevel::Error, "Could not determine hud window"), 1u);
  EXPECT_EQ(log.writer->count(LogLevel::Error, "Could not determine app window"), 0u);
}

TEST_F(AppQmlEngine, RemoteImageIsRefusedAndLogged) {
  ScopedCapturedLog log;
  auto image = create("import QtQuick\nImage { source: \"http://127.0.0.1:9/remote.png\" }\n");
  ASSERT_TRUE(image);
  ASSERT_TRUE(wait_for([&] { return image->property("status").toInt() == 3; }))
      << "Image.Error expected, status " << image->property("status").toInt();
  // The error status alone could also come from a failed connection; this line shows that the
  // request was blocked.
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
  // The script writes `result` only in the DONE state, so the wait ends once the request has
  // finished.
  ASSERT_TRUE(wait_for([&] { return !item->property("result").toString().isEmpty(); }));
  EXPECT_EQ(item->property("result").toString(), "done 0 []");
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "http://127.0.0.1:9/api"), 1u);
}

TEST_F(AppQmlEngine, HandRegisteredTypesAndSingletons) {
  auto apps = create("import QtQuick\nimport AppsModel 1.0\nAppsModel {}\n");
  ASSERT_TRUE(apps);
  // The QML name and the C++ class differ, so the cast checks which class stands behind the name.
  EXPECT_NE(qobject_cast<AppsFilterModel*>(apps.get()), nullptr);

  QString errors;
  auto speedtest = create("import QtQuick\nimport Speedtest 1.0\nSpeedtest {}\n", &errors);
  EXPECT_FALSE(speedtest);
  // The message tells a type registered as uncreatable from a name QML does not know, which fails
  // with another error.
  EXPECT_TRUE(errors.contains("This component cannot be created by QML")) << errors.toStdString();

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
  // Pointers are compared, so QML must see the very object that C++ uses, not another instance of
  // its class.
  EXPECT_EQ(probe->property("build").value<QObject*>(), BuildInfo::instance());
  EXPECT_EQ(probe->property("blur").value<QObject*>(), BlurInterface::instance());
  EXPECT_EQ(probe->property("errors").value<QObject*>(), &context.errors());
}

// Every hand-registered type with the URI, name and version QML imports it by.
TEST_F(AppQmlEngine, EveryRegisteredTypeIsReachableByItsUri) {
  struct Case {
    const char* uri;
    const char* name;
    bool creatable;
  };
  // URI and name are separate fields because they can differ: PingForGames 1.0 provides
  // PingForGamesModel, so its case becomes "import PingForGames 1.0" and "PingForGamesModel {}".
  const std::vector<Case> cases = {{"ConnectionDetailsModel", "ConnectionDetailsModel", true},
                                   {"AppConnectionsModel", "AppConnectionsModel", true},
                                   {"RttChartController", "RttChartController", true},
                                   {"AppsModel", "AppsModel", true},
                                   {"CommunityServersModel", "CommunityServersModel", true},
                                   {"GradientBrushHelper", "GradientBrushHelper", true},
                                   {"Speedtest", "Speedtest", false},
                                   {"Mtr", "Mtr", false},
                                   {"TrafficShaperModel", "TrafficShaperModel", false},
                                   {"PingForGames", "PingForGamesModel", false},
                                   {"Pinger", "Pinger", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString errors;
    auto object = create(QStringLiteral("import QtQuick\nimport %1 1.0\n%2 {}\n")
                             .arg(QLatin1String(c.uri), QLatin1String(c.name))
                             .toUtf8(),
                         &errors);
    if (c.creatable) {
      EXPECT_TRUE(object) << errors.toStdString();
    } else {
      EXPECT_FALSE(object);
      EXPECT_TRUE(errors.contains("This component cannot be created by QML"))
          << errors.toStdString();
    }
  }
}

// The Quick Controls style plug-ins this process has loaded.
std::vector<std::string> loaded_style_plugins() {
  std::vector<std::string> found;
  // Linux lists here each file mapped into the process. Where the file cannot be opened, the loop
  // does not run and the result is empty.
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const auto at = line.find("libqtquickcontrols2");
    // "styleplugin" must follow the prefix, so libqtquickcontrols2basicstyleplugin.so is taken and
    // the controls library itself is skipped.
    if (at == std::string::npos || line.find("styleplugin", at) == std::string::npos) continue;
    const std::string name = line.substr(line.rfind('/') + 1);
    // A library is usually mapped in several segments, one line each, so repeated names are
    // dropped.
    if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(name);
  }
  return found;
}

// A control of a plain `import QtQuick.Controls` is the Basic style's, and no other style's
// plug-in loads beside it.
TEST_F(AppQmlEngine, PlainControlsImportTakesTheBasicStyleAlone) {
  if (!qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
    GTEST_SKIP() << "QT_QUICK_CONTROLS_STYLE chooses the style of this run";
  }
  QString errors;
  auto button =
      create("import QtQuick\nimport QtQuick.Controls\nButton { text: \"Next\" }\n", &errors);
  ASSERT_TRUE(button) << errors.toStdString();
  EXPECT_EQ(QQuickStyle::name().toStdString(), "Basic");
  // The whole list is compared, so a second style fails as much as a missing one. It describes the
  // process, not this engine: a plug-in that an earlier test left loaded counts too.
  EXPECT_EQ(loaded_style_plugins(),
            std::vector<std::string>{"libqtquickcontrols2basicstyleplugin.so"});
}

}  // namespace
