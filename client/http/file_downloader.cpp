#include "client/http/file_downloader.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include "client/http/http_context.h"

FileDownloader::FileDownloader(HttpContext& context, QObject* parent)
    : QObject(parent), context_(context) {}

FileDownloader::~FileDownloader() = default;

void FileDownloader::download(const QString& url, const QString& filePath, int timeoutMs) {
  if (activeReply_) {
    emit completed(
        QStringLiteral("File \"%1\" cannot be downloaded, active download exists").arg(filePath));
    return;
  }
  auto* file = new QFile(filePath, this);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    emit completed(QStringLiteral("File \"%1\" is not writable").arg(filePath));
    return;
  }
  QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
  if (timeoutMs > 0) request.setTransferTimeout(timeoutMs);
  QNetworkReply* reply = context_.networkAccessManager()->get(request);
  activeReply_ = reply;
  reply->setParent(this);
  writeError_.clear();

  connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::progress_changed);
  connect(reply, &QIODevice::readyRead, file, [this, reply, file] {
    if (!reply || !writeError_.isEmpty()) return;
    const QByteArray data = reply->readAll();
    if (file->write(data) != data.size()) {
      // A full disk or a vanished folder: stop rather than report a download that is not there.
      writeError_ =
          tr("File \"%1\" cannot be written: %2").arg(file->fileName(), file->errorString());
      reply->abort();
    }
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, file] { onFinished(reply, file); });
}

void FileDownloader::onFinished(QNetworkReply* reply, QFile* file) {
  const QNetworkReply::NetworkError error = reply->error();
  const QString errorText = reply->errorString();
  // Data that came with the end of the reply and was not handed over by readyRead yet.
  if (error == QNetworkReply::NoError && file && writeError_.isEmpty() && reply->bytesAvailable()) {
    const QByteArray rest = reply->readAll();
    if (file->write(rest) != rest.size()) {
      writeError_ =
          tr("File \"%1\" cannot be written: %2").arg(file->fileName(), file->errorString());
    }
  }
  reply->deleteLater();
  activeReply_ = nullptr;
  if (file) {
    if (!file->flush() && writeError_.isEmpty() && error == QNetworkReply::NoError) {
      writeError_ =
          tr("File \"%1\" cannot be written: %2").arg(file->fileName(), file->errorString());
    }
    file->close();
    file->deleteLater();
  }
  if (!writeError_.isEmpty()) {
    emit completed(writeError_);
  } else if (error != QNetworkReply::NoError) {
    emit completed(tr("Network error %1: %2").arg(static_cast<int>(error)).arg(errorText));
  } else {
    emit completed();
  }
}

void FileDownloader::cancel() {
  if (activeReply_) activeReply_->abort();
}
