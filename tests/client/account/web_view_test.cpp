// The embedded web view over Qt WebEngine: a loopback page, HTML with a base address, and the
// reserved host. Its own program, set up as the program is: OpenGL contexts shared and a scene
// drawn with OpenGL from before the application object, the engine's libraries not linked.
#include <QFile>
#include <QGuiApplication>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/account/vq_web_view.h"
#include "client/account/web_engine_hooks.h"
#include "client/account/web_request_filter.h"
#include "tests/client/support/event_loop.h"
#include "tests/qml/keep_gl_driver.h"

namespace {

// Whether the engine's library is mapped into this process.
bool engine_loaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// Read before any view exists.
bool engine_loaded_at_start = true;

// Serves one small page for every request.
class PageServer : public QTcpServer {
 public:
  PageServer() {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          const QByteArray request = socket->readAll();
          paths.push_back(QString::fromLatin1(request.split(' ').value(1)));
          const QByteArray body = "<html><head><title>t</title></head><body>page</body></html>";
          socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
          socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  std::vector<QString> paths;

  QUrl page(const char* path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path)));
  }
};

int status_of(const QList<QVariant>& arguments) {
  return arguments.at(0).toMap().value(QStringLiteral("status")).toInt();
}

// A window with one web view in it, shown.
class WebViewWindow {
 public:
  WebViewWindow() {
    QQmlComponent component(&engine_);
    component.setData(R"(
import QtQuick
import velquor
Window { width: 320; height: 240; visible: true
  VQWebView { objectName: "web"; anchors.fill: parent; userDataFolder: "webtest" } }
)",
                      QUrl());
    window_.reset(component.create());
    if (!window_) ADD_FAILURE() << component.errorString().toStdString();
    web = window_ ? window_->findChild<VQWebView*>(QStringLiteral("web")) : nullptr;
  }

  VQWebView* web = nullptr;

 private:
  QQmlEngine engine_;
  std::unique_ptr<QObject> window_;
};

TEST(WebViewTest, TheEngineLoadsWithTheFirstView) {
  EXPECT_FALSE(engine_loaded_at_start);
  WebViewWindow window;
  ASSERT_NE(window.web, nullptr);
  EXPECT_TRUE(window.web->hasView());
  EXPECT_TRUE(engine_loaded());
}

TEST(WebViewTest, LoadsLoopbackPagesAndReportsNavigation) {
  WebViewWindow window;
  VQWebView* web = window.web;
  ASSERT_NE(web, nullptr);
  ASSERT_TRUE(web->hasView());

  PageServer server;
  QSignalSpy loading(web, &VQWebView::loadingChanged);
  QSignalSpy completed(web, &VQWebView::navigationCompleted);
  QSignalSpy urlChanged(web, &VQWebView::urlChanged);
  web->setUrl(server.page("/a.html"));
  ASSERT_TRUE(wait_for([&] { return completed.count() == 1; }, 120000));
  EXPECT_TRUE(completed.at(0).at(0).toBool());
  EXPECT_EQ(completed.at(0).at(1).toUrl(), server.page("/a.html"));
  ASSERT_GE(loading.count(), 2);
  EXPECT_EQ(status_of(loading.first()), VQWebView::LoadStartedStatus);
  EXPECT_EQ(status_of(loading.last()), VQWebView::LoadSucceededStatus);
  web->setUrl(server.page("/a.html"));
  EXPECT_EQ(urlChanged.count(), 1) << "the same address again changes nothing";

  // HTML with a base address that would break out of an attribute: handed over as a URL.
  web->loadHtml(QStringLiteral("<html><HEAD></HEAD><body>x</body></html>"),
                server.page("/base/\"><script>alert(1)</script>").toString());
  ASSERT_TRUE(wait_for([&] { return completed.count() == 2; }, 120000));
  EXPECT_TRUE(completed.at(1).at(0).toBool());

  // The reserved host is refused, yet reported as started.
  loading.clear();
  web->setUrl(QUrl(QStringLiteral("http://velquor.app.internal/page")));
  ASSERT_TRUE(wait_for(
      [&] {
        for (const auto& arguments : loading) {
          if (status_of(arguments) == VQWebView::LoadStartedStatus &&
              arguments.at(0).toMap().value(QStringLiteral("url")).toUrl().host() ==
                  QLatin1String(VQWebView::kReservedHost)) {
            return true;
          }
        }
        return false;
      },
      120000));
  drain_events();
  EXPECT_EQ(completed.count(), 2) << "no page of the reserved host was shown";

  // A host the program does not name is refused before anything leaves, although the engine
  // would reach this one (a name under "localhost" is loopback to it); named, it loads.
  QUrl named = server.page("/named.html");
  named.setHost(QStringLiteral("vqtest.localhost"));
  web->setUrl(named);
  ASSERT_TRUE(wait_for([&] { return completed.count() == 3; }, 120000));
  EXPECT_FALSE(completed.at(2).at(0).toBool());
  EXPECT_EQ(status_of(loading.last()), VQWebView::LoadFailedStatus);
  EXPECT_EQ(std::count(server.paths.begin(), server.paths.end(), QStringLiteral("/named.html")), 0);
  WebRequestFilter::setRemoteHosts({QStringLiteral("vqtest.localhost")});
  web->reload();
  ASSERT_TRUE(wait_for([&] { return completed.count() == 4; }, 120000));
  WebRequestFilter::setRemoteHosts({});
  EXPECT_TRUE(completed.at(3).at(0).toBool());
  EXPECT_EQ(std::count(server.paths.begin(), server.paths.end(), QStringLiteral("/named.html")), 1);
}

TEST(WebViewTest, RunsScriptsInThePage) {
  WebViewWindow window;
  VQWebView* web = window.web;
  ASSERT_NE(web, nullptr);
  ASSERT_TRUE(web->hasView());

  PageServer server;
  QSignalSpy completed(web, &VQWebView::navigationCompleted);
  web->setUrl(server.page("/page.html"));
  ASSERT_TRUE(wait_for([&] { return completed.count() == 1; }, 120000));
  web->runJavaScript(QStringLiteral("fetch('/from-script?x=1')"));
  ASSERT_TRUE(wait_for(
      [&] {
        return std::find(server.paths.begin(), server.paths.end(),
                         QStringLiteral("/from-script?x=1")) != server.paths.end();
      },
      120000));
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build lets the blocks that the web engine leaves and two faults of its own through
// in this program (tests/support/qt_sanitizer.cpp); the same faults in code of ours are still
// reported, code that the engine calls among it.
// Each case runs in a child program of its own, which the report ends.

// Made by our code, freed through a base of another size.
struct Shape {
  ~Shape() {}
  int sides = 4;
};
struct Square : Shape {
  double corners[4] = {};
};

TEST(WebViewSanitizerDeathTest, ReportsADeleteOfOursThroughABaseOfAnotherSize) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Shape* shape = new Square;
        delete shape;
      },
      "new-delete-type-mismatch");
}

// A string's buffer, grown by libstdc++'s string code for ours, that nothing refers to at exit.
// Made on a thread that has ended, whose stack the leak check does not read.
[[noreturn]] void leave_a_string_buffer_and_exit() {
  std::thread([] {
    auto* text = new std::string;
    text->append(4000, 'v');
    ::operator delete(text);  // the string goes without its destructor, its buffer stays
  }).join();
  std::exit(0);
}

TEST(WebViewSanitizerDeathTest, ReportsAStringBufferOfOursLeftAtExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      leave_a_string_buffer_and_exit(),
      [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; },
      "LeakSanitizer: detected memory leaks.*Direct leak of 4001 byte");
}

// A request check of ours that leaves a block nothing refers to. The engine calls it under its
// own frames, for each request of a page.
bool leaving_request_check(const QUrl&) {
  char* volatile block = new char[4323];
  block[0] = 'v';
  block = nullptr;
  return true;
}

// The engine's view itself (not the program's, which installs the program's check), given the
// leaving check before it loads anything, loads a page and goes.
[[noreturn]] void leave_a_block_from_the_request_check_and_exit() {
  {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import QtWebEngine
Window { width: 320; height: 240; visible: true
  WebEngineView { objectName: "view"; anchors.fill: parent } }
)",
                      QUrl());
    std::unique_ptr<QObject> window(component.create());
    QObject* view = window ? window->findChild<QObject*>(QStringLiteral("view")) : nullptr;
    QLibrary hooks(QStringLiteral(VQ_WEB_ENGINE_HOOKS));
    const auto install =
        reinterpret_cast<VqInstallWebRequestCheck>(hooks.resolve(kVqInstallWebRequestCheckSymbol));
    if (view == nullptr || install == nullptr || !install(view, &leaving_request_check)) {
      std::_Exit(3);
    }
    PageServer server;
    QSignalSpy loaded(view, SIGNAL(loadingChanged(QWebEngineLoadingInfo)));
    view->setProperty("url", server.page("/page.html"));
    if (!wait_for([&] { return !server.paths.empty() && loaded.count() >= 2; }, 120000)) {
      std::_Exit(4);
    }
  }
  drain_events();
  std::exit(0);
}

TEST(WebViewSanitizerDeathTest, ReportsABlockOfOursLeftByTheRequestCheck) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      leave_a_block_from_the_request_check_and_exit(),
      [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; },
      "LeakSanitizer: detected memory leaks.*Direct leak of [0-9]+ byte\\(s\\) in [0-9]+ "
      "object\\(s\\) allocated from:[^\n]*\n[^\n]*\n[^\n]*in leaving_request_check");
}
#endif

}  // namespace

int main(int argc, char** argv) {
  keep_gl_driver_loaded();
  // CI runs as root, where the engine starts only without its sandbox.
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --single-process");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
  QGuiApplication app(argc, argv);
  engine_loaded_at_start = engine_loaded();
  qmlRegisterType<VQWebView>("velquor", 1, 0, "VQWebView");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
