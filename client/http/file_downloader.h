#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class HttpContext;
class QFile;

// Fetches one URL with a GET and streams the body into a file, with progress and exactly one
// completed() per download call: an empty text for success, else what failed. No retries, no
// resume. A file that cannot be written to during the download ends it with an error as well.
class FileDownloader : public QObject {
  Q_OBJECT

 public:
  // `context` must outlive the downloader.
  explicit FileDownloader(HttpContext& context, QObject* parent = nullptr);
  ~FileDownloader() override;

  // Starts a download; timeoutMs of 0 or less sets no transfer timeout. A refused call (a
  // download is active, the file cannot be opened) completes inside the call.
  void download(const QString& url, const QString& filePath, int timeoutMs);
  // Aborts the active download (completed() then reports the cancellation); idle: nothing.
  void cancel();

  bool isActive() const { return !activeReply_.isNull(); }

 signals:
  void progress_changed(qlonglong bytes_received, qlonglong bytes_total);
  void completed(QString error = QString());

 private:
  void onFinished(QNetworkReply* reply, QFile* file);

  HttpContext& context_;
  QPointer<QNetworkReply> activeReply_;
  QString writeError_;
};
