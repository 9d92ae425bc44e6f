/*
 * Checks that the static post calls of BlurInterface defer their signals to the event loop, and
 * that one instance serves the whole process. The delivery tests connect a recorder, post, and
 * then call drain_events(), since nothing arrives before the loop runs. The instance tests share
 * process-wide state, so what one leaves behind is what the next finds.
 */
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "client/ui/blur_interface.h"
#include "client/ui/register_qml_types.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

TEST(UiBlurInterface, PostsAreDeliveredInOrderFromTheEventLoop) {
  BlurInterface blur;
  std::vector<std::string> received;
  QObject::connect(
      &blur, &BlurInterface::displayBlur, [&](const QString& status, const QString& progress) {
        received.push_back("display:" + status.toStdString() + "/" + progress.toStdString());
      });
  QObject::connect(&blur, &BlurInterface::hideBlur, [&] { received.push_back("hide"); });

  BlurInterface::postDisplayBlur(&blur, "Switching", "1/3");
  // Posted straight after the display call with no drain between, so both wait in the loop
  // together and the final comparison proves their order.
  BlurInterface::postHideBlur(&blur);
  EXPECT_TRUE(received.empty()) << "nothing is emitted inside the caller's call";
  drain_events();
  EXPECT_EQ(received, (std::vector<std::string>{"display:Switching/1/3", "hide"}));
}

TEST(UiBlurInterface, UpdateProgressCarriesTextAndFinishedFlag) {
  BlurInterface blur;
  QSignalSpy spy(&blur, &BlurInterface::updateProgress);
  BlurInterface::postUpdateProgress(&blur, "100%", true);
  drain_events();
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toString(), "100%");
  EXPECT_TRUE(spy.at(0).at(1).toBool());
}

TEST(UiBlurInterface, PostFromWorkerEmitsOnTheObjectsThread) {
  BlurInterface blur;
  QThread* emittedOn = nullptr;
  // The direct connection runs the lambda in whichever thread emits. A queued one would run it on
  // blur's thread regardless, and the check would pass even for an emission from the worker.
  QObject::connect(
      &blur, &BlurInterface::hideBlur, &blur, [&] { emittedOn = QThread::currentThread(); },
      Qt::DirectConnection);
  std::thread worker([&] { BlurInterface::postHideBlur(&blur); });
  worker.join();
  EXPECT_EQ(emittedOn, nullptr);
  drain_events();
  EXPECT_EQ(emittedOn, blur.thread());
}

TEST(UiBlurInterface, InstanceIsReplacedOnlyAfterDestruction) {
  BlurInterface* first = BlurInterface::instance();
  EXPECT_EQ(first, BlurInterface::instance());
  // The new pointer is not compared with the old one, because the allocator may hand out the same
  // address again.
  delete first;
  BlurInterface* second = BlurInterface::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second, BlurInterface::instance());
}

// The process's instance handed to engines as their singleton outlives each of them: the core
// keeps posting to it, and a later engine gets the same one.
TEST(UiBlurInterface, EnginesThatGoLeaveTheInstanceAlive) {
  register_ui_qml_types();
  // QPointer turns null when the object is destroyed, so a deletion by the engine can be detected
  // without touching freed memory.
  QPointer<BlurInterface> kept = BlurInterface::instance();
  for (int round = 0; round < 2; ++round) {
    auto engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(engine.get());
    component.setData(
        "import QtQuick\nimport BlurInterface\nQtObject { property var blur: BlurInterface }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("blur").value<QObject*>(), kept.data());
    object.reset();
    engine.reset();
    ASSERT_FALSE(kept.isNull()) << "the engine deleted the process's instance";
    EXPECT_EQ(BlurInterface::instance(), kept.data());
  }
}

}  // namespace
