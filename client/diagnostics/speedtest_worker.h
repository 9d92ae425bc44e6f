#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QIODevice>
#include <QMutex>
#include <QThread>
#include <QUrl>

#include <atomic>

// The body of an upload stream: endless letters "a", at most 256 KiB per read, no buffer.
class UploadIoDevice : public QIODevice {
  Q_OBJECT

 public:
  using QIODevice::QIODevice;
  bool isSequential() const override { return true; }
  bool open(OpenMode mode) override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }
};

// One transfer stream of the speed test on a thread of its own: a GET whose body is counted, not
// kept (download), or a POST of endless bytes (upload). The request lives and dies in the worker's
// thread: it is deleted there when it ends, whatever became of the test, and the thread ends
// with it; the worker object (on the creating thread) deletes itself when its thread has ended.
class SpeedtestWorker : public QThread {
  Q_OBJECT

 public:
  struct Spec {
    QUrl url;
    QByteArray userAgent;
    QHostAddress bindAddress;
    int timeoutMs = 2500;
    bool upload = false;
    qint64 uploadLength = 25'000'000;
  };

  explicit SpeedtestWorker(Spec spec);
  ~SpeedtestWorker() override;

  // Aborts the request from any thread; nothing when it has ended.
  void abortRequest();

  // Workers that exist now (the benchmark and the tests check that none is left behind).
  static int liveCount();

 signals:
  // Whether the request could be started; a stream that could not ends here, with nothing else.
  void requestStarted(bool ok);
  // Body bytes received (download) or request-body bytes newly written (upload), batched every
  // 10 ms.
  void transferred(qlonglong bytes);
  void streamFinished(bool success, int status);

 protected:
  void run() override;

 private:
  const Spec spec_;
  QMutex mutex_;
  // An object of the running thread, for handing the abort over; null outside run().
  QObject* context_ = nullptr;
  bool abortAsked_ = false;
};
