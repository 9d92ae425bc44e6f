/*
 * Exercises the application object: its single initialisation, the library version it reports and
 * the return of the main window. The cases share the process's one VelquorApp, so state set in one
 * is still there in the next. Work that the object queues is run by draining events, which lets a
 * case check the state before and after.
 */
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "client/app/client_context.h"
#include "client/app/command_line.h"
#include "client/app/velquor_app.h"
#include "client/platform/make_platform.h"
#include "tests/client/app/test_application.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

TEST(AppVelquorApp, InitOnceThenCoreStartsFromTheEventLoop) {
  VelquorApp* app = test_application();
  ASSERT_NE(app, nullptr);
  app->init(nullptr);
  EXPECT_FALSE(app->isCoreStarted());
  try {
    // The first init took effect for the whole process, so this case cannot pass twice in one run.
    app->init(nullptr);
    FAIL() << "a second init must throw";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "App already initialized");
  }
  drain_events();
  EXPECT_TRUE(app->isCoreStarted());
}

TEST(AppVelquorApp, LibraryVersionComesFromTheContextsPlatform) {
  VelquorApp* app = test_application();
  EXPECT_EQ(app->libvelquorVersion(), "") << "no context, no version";
  const char* args[1] = {"test"};
  CommandLineInterface options(1, args);
  {
    ClientContext system(options, make_platform(PlatformKind::system, {}));
    app->setContext(&system);
    EXPECT_EQ(app->libvelquorVersion(), VQ_LIBRARY_VERSION);
  }
  // The simulated platform gives the build's version too.
  ClientContext sim(options, make_platform(PlatformKind::sim, {}));
  app->setContext(&sim);
  EXPECT_EQ(app->libvelquorVersion(), VQ_LIBRARY_VERSION);
  // The application object outlives this case while the context is a local, so the pointer is
  // cleared before the context is destroyed.
  app->setContext(nullptr);
}

TEST(AppVelquorApp, ShowBringsBackTheMinimisedMainWindowLater) {
  QQmlApplicationEngine engine;
  // The window named "other" is declared first, so a search that took the first window found would
  // show the wrong one.
  engine.loadData(R"(import QtQuick
Item {
    property Window other: Window { objectName: "other"; visible: false }
    property Window main: Window { objectName: "main"; visible: false }
})");
  ASSERT_EQ(engine.rootObjects().size(), 1);
  auto* main = engine.rootObjects().first()->property("main").value<QQuickWindow*>();
  auto* other = engine.rootObjects().first()->property("other").value<QQuickWindow*>();
  ASSERT_TRUE(main && other);
  // Hidden and minimised at once: the call must both show the window and clear this state.
  main->setWindowStates(Qt::WindowMinimized);

  post_show_main_window(test_application());
  EXPECT_FALSE(main->isVisible()) << "the search is queued";
  drain_events();
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(main->windowStates() & Qt::WindowMinimized);
  EXPECT_FALSE(other->isVisible()) << "the window named \"main\" wins over earlier QML windows";
}

}  // namespace
