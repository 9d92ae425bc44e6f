#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app_test_support.h"
#include "client/core/velquor_app.h"

namespace {

TEST(AppVelquorApp, InitOnceThenCoreStartsFromTheEventLoop) {
  VelquorApp* app = g_velquor_app;
  ASSERT_NE(app, nullptr);
  app->init(nullptr);
  EXPECT_FALSE(app->isCoreStarted());
  try {
    app->init(nullptr);
    FAIL() << "a second init must throw";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "App already initialized");
  }
  drain_events();
  EXPECT_TRUE(app->isCoreStarted());
  EXPECT_FALSE(VelquorApp::libvelquorVersion().empty());
}

TEST(AppVelquorApp, ShowBringsBackTheMinimisedMainWindowLater) {
  QQmlApplicationEngine engine;
  engine.loadData(R"(import QtQuick
Item {
    property Window other: Window { objectName: "other"; visible: false }
    property Window main: Window { objectName: "main"; visible: false }
})");
  ASSERT_EQ(engine.rootObjects().size(), 1);
  auto* main = engine.rootObjects().first()->property("main").value<QQuickWindow*>();
  auto* other = engine.rootObjects().first()->property("other").value<QQuickWindow*>();
  ASSERT_TRUE(main && other);
  main->setWindowStates(Qt::WindowMinimized);

  post_show_main_window(g_velquor_app);
  EXPECT_FALSE(main->isVisible()) << "the search is queued";
  drain_events();
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(main->windowStates() & Qt::WindowMinimized);
  EXPECT_FALSE(other->isVisible()) << "the window named \"main\" wins over earlier QML windows";
}

}  // namespace
