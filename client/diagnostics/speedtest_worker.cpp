#include "client/diagnostics/speedtest_worker.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <cstring>
#include <memory>

#include "client/http/custom_http_request.h"

bool UploadIoDevice::open(OpenMode mode) {
  if (isOpen() || mode != QIODevice::ReadOnly) return false;
  return QIODevice::open(mode);
}

qint64 UploadIoDevice::readData(char* data, qint64 maxSize) {
  const qint64 n = std::min<qint64>(maxSize, 262144);
  std::memset(data, 'a', static_cast<std::size_t>(n));
  return n;
}

namespace {
std::atomic<int> g_live_workers{0};
}  // namespace

int SpeedtestWorker::liveCount() { return g_live_workers.load(); }

SpeedtestWorker::SpeedtestWorker(Spec spec) : spec_(std::move(spec)) {
  ++g_live_workers;
  connect(this, &QThread::finished, this, &QObject::deleteLater);
}

SpeedtestWorker::~SpeedtestWorker() {
  // Never destroyed while running: deleted once its thread has finished.
  wait();
  --g_live_workers;
}

void SpeedtestWorker::abortRequest() {
  QMutexLocker lock(&mutex_);
  abortAsked_ = true;
  if (context_) {
    QMetaObject::invokeMethod(context_, [context = context_] {
      if (auto* request = context->findChild<CustomHttpRequest*>()) request->abort();
    }, Qt::QueuedConnection);
  }
}

void SpeedtestWorker::run() {
  QObject context;  // parent of the request and its helpers, in this thread
  auto* request = new CustomHttpRequest(&context);
  request->setUrl(spec_.url);
  request->setTimeout(spec_.timeoutMs);
  request->setUserAgent(spec_.userAgent);
  if (!spec_.bindAddress.isNull()) request->setLocalAddress(spec_.bindAddress);
  request->setKeepBody(false);
  UploadIoDevice* device = nullptr;
  if (spec_.upload) {
    device = new UploadIoDevice(&context);
    device->open(QIODevice::ReadOnly);
    request->setMethod("POST");
    request->addHeader("Content-Type", "application/x-www-form-urlencoded");
    request->setBodyDevice(device);
    request->setContentLength(spec_.uploadLength);
  }

  qint64 pending = 0;
  qint64 lastSent = 0;
  QTimer flush(&context);
  flush.setInterval(10);
  connect(&flush, &QTimer::timeout, &context, [&] {
    if (pending > 0) emit transferred(std::exchange(pending, 0));
  });
  // A download counts the body it receives, an upload the body it writes (not the server's short
  // answer).
  connect(request, &CustomHttpRequest::dataReceived, &context, [&](qlonglong bytes) {
    if (spec_.upload) return;
    pending += bytes;
    if (!flush.isActive()) flush.start();
  });
  // Written bytes are batched like received ones: a body goes out in 16 KiB pieces, and a signal
  // for each piece (tens of thousands a second on a fast link) floods the test's thread, whose
  // phase timer then ends the phase before the phase's own first counts reach it.
  connect(request, &CustomHttpRequest::uploadProgress, &context, [&](qlonglong sent) {
    if (sent > lastSent) {
      pending += sent - lastSent;
      if (!flush.isActive()) flush.start();
    }
    lastSent = std::max(lastSent, sent);
  });
  QEventLoop loop;
  connect(request, &CustomHttpRequest::finished, &context, [&](bool success) {
    flush.stop();
    if (pending > 0) emit transferred(std::exchange(pending, 0));
    emit streamFinished(success, request->statusCode());
    loop.quit();
  });

  bool started = false;
  {
    QMutexLocker lock(&mutex_);
    if (!abortAsked_) {
      context_ = &context;
      started = request->start();
    }
  }
  emit requestStarted(started);
  if (started) loop.exec();
  QMutexLocker lock(&mutex_);
  context_ = nullptr;
  // `context` goes now, with the request and the device; queued aborts for it are discarded.
}
