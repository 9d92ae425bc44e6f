/*
 * Checks the pieces that stand between QML and the outside: a network manager that refuses
 * requests, image provider wrappers that forward to a target which may be missing, and the names
 * of the graphics interfaces. Counting providers stand in for real ones, so a test sees whether a
 * call got through.
 */
#include "client/ui/qml_engine.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QSignalSpy>
#include <memory>

#include <gtest/gtest.h>

#include "client/ui/async_image_provider_wrapper.h"
#include "client/ui/image_provider_wrapper.h"
#include "client/ui/qml_network_guard.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

TEST(UiQmlNetworkGuard, ReplyFailsOnTheNextTurnAndKeepsItsOutgoingData) {
  ScopedCapturedLog log;
  QmlNetworkGuard guard;
  QObject parent;
  // The manager belongs to the parent, which is declared after the guard and so is destroyed,
  // manager included, before it.
  QNetworkAccessManager* manager = guard.create(&parent);
  ASSERT_EQ(manager->parent(), &parent);

  QBuffer body;
  body.setData("payload");
  body.open(QIODevice::ReadOnly);
  QNetworkReply* reply = manager->post(QNetworkRequest(QUrl("https://example.invalid/x")), &body);
  // The error is already set when post returns, but finished is still to come, so a spy connected
  // here misses nothing.
  QSignalSpy finished(reply, &QNetworkReply::finished);
  EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
  EXPECT_EQ(reply->errorString(), "Direct QML network requests are not allowed");
  reply->abort();
  EXPECT_EQ(finished.count(), 0) << "completion comes from the event loop, also after abort";
  drain_events();
  // Exactly one, although abort was called on a reply that was due to finish anyway.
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
    // Callers may pass no size to fill in.
    if (size) *size = QSize(1, 1);
    return QImage(1, 1, QImage::Format_ARGB32);
  }
  int calls = 0;
};

class CountingAsyncProvider : public QQuickAsyncImageProvider {
 public:
  QQuickImageResponse* requestImageResponse(const QString&, const QSize&) override {
    ++calls;
    // No response is needed, since the test counts the calls that arrive.
    return nullptr;
  }
  int calls = 0;
};

TEST(UiImageProviderWrappers, ForwardToTargetAndSurviveItsAbsence) {
  CountingProvider target;
  ImageProviderWrapper wrapper(&target);
  EXPECT_EQ(wrapper.imageType(), QQmlImageProviderBase::Image);
  QSize size;
  EXPECT_FALSE(wrapper.requestImage("a", &size, QSize()).isNull());
  EXPECT_EQ(target.calls, 1);
  ImageProviderWrapper empty(nullptr);
  EXPECT_TRUE(empty.requestImage("a", &size, QSize()).isNull());
  EXPECT_TRUE(empty.requestPixmap("a", &size, QSize()).isNull());

  // Held by pointer so that the target can be destroyed while its wrapper lives on; the wrapper
  // does not own it.
  auto asyncTarget = std::make_unique<CountingAsyncProvider>();
  AsyncImageProviderWrapper asyncWrapper(asyncTarget.get());
  asyncWrapper.requestImageResponse("b", QSize());
  EXPECT_EQ(asyncTarget->calls, 1);
  asyncTarget.reset();
  EXPECT_EQ(asyncWrapper.requestImageResponse("b", QSize()), nullptr);
}

TEST(UiQmlSetup, GraphicsInterfaceNames) {
  // Both 9 and -1 fall outside the named range and share the text of 0, while 7 gives the word
  // "NULL", not an empty string.
  const std::vector<std::pair<int, QString>> cases = {
      {0, "Unknown"},    {1, "Software"}, {2, "OpenVG"},  {3, "OpenGL"},
      {4, "Direct3D11"}, {5, "Vulkan"},   {6, "Metal"},   {7, "NULL"},
      {8, "Direct3D12"}, {9, "Unknown"},  {-1, "Unknown"}};
  for (const auto& [api, name] : cases) EXPECT_EQ(rhi_backend_name(api), name) << api;
}

}  // namespace
