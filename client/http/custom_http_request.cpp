#include "client/http/custom_http_request.h"

#include <zlib.h>

#include <QIODevice>
#include <QThread>
#include <stdexcept>

#include "client/common/program_version.h"
#include "client/log/log.h"
#include "client/platform/socket_device.h"

namespace {

constexpr qint64 kBodyPiece = 16384;
constexpr qint64 kMaxQueuedBody = 32768;
constexpr int kInflateStep = 32768;

bool is_https(const QUrl& url) {
  return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

bool is_followed_redirect(int status) {
  return status >= 301 && status <= 308 && status != 304 && status != 306;
}

}  // namespace

CustomHttpRequest::CustomHttpRequest(QObject* parent)
    : QObject(parent), userAgent_(defaultUserAgent()) {}

CustomHttpRequest::~CustomHttpRequest() = default;

QByteArray CustomHttpRequest::defaultUserAgent() {
  static const QByteArray agent = QByteArray("desktop-client/") + velquor_program_version;
  return agent;
}

bool CustomHttpRequest::start() {
  if (started_ || finished_) return false;
  // Told here, to the caller, rather than from a socket signal inside the event loop.
  if (bodyDevice_ && bodyDevice_->isSequential() && contentLength_ < 0) {
    throw std::logic_error("CustomHttpRequest: sequential QIODevice requires setContentLength()");
  }
  if (timeoutMs_ > 0) {
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &CustomHttpRequest::abort);
    timer_->start(timeoutMs_);
  }
  if (!openConnection()) {
    if (timer_) timer_->stop();
    return false;
  }
  started_ = true;
  return true;
}

bool CustomHttpRequest::openConnection() {
  auto* socket = new QSslSocket(this);
  if (!localAddress_.isNull() && !socket->bind(localAddress_, 0)) {
    if (log_exists()) {
      log_error_format(make_log_format("[HttpRequest] bind to %1% failed: %2%") %
                       localAddress_.toString().toStdString() %
                       socket->errorString().toStdString());
    }
    socket->deleteLater();
    return false;
  }
  QString deviceError;
  if (!localAddress_.isNull() &&
      !bind_socket_to_address_device(socket->socketDescriptor(), localAddress_, &deviceError) &&
      log_exists()) {
    log_warning_format(make_log_format("[HttpRequest] %1% cannot be tied to its device: %2%") %
                       localAddress_.toString().toStdString() % deviceError.toStdString());
  }
  if (socket_) detachSocket(socket_);
  socket_ = socket;

  const QString host = url_.host(QUrl::FullyDecoded);
  const bool tls = is_https(url_);
  const auto port = static_cast<quint16>(url_.port(tls ? 443 : 80));
  const QAbstractSocket::NetworkLayerProtocol protocol =
      localAddress_.isNull() ? QAbstractSocket::AnyIPProtocol : localAddress_.protocol();

  connect(socket, &QAbstractSocket::errorOccurred, this, &CustomHttpRequest::onSocketError);
  connect(socket, &QAbstractSocket::disconnected, this, &CustomHttpRequest::onDisconnected);
  connect(socket, &QIODevice::readyRead, this, &CustomHttpRequest::onReadyRead);
  if (tls) {
    connect(socket, &QSslSocket::encrypted, this, &CustomHttpRequest::writeRequestHead);
    socket->connectToHostEncrypted(host, port, QIODevice::ReadWrite, protocol);
  } else {
    connect(socket, &QAbstractSocket::connected, this, &CustomHttpRequest::writeRequestHead);
    socket->connectToHost(host, port, QIODevice::ReadWrite, protocol);
  }
  return true;
}

void CustomHttpRequest::detachSocket(QSslSocket* socket) {
  QObject::disconnect(socket, nullptr, this, nullptr);
  socket->abort();
  socket->deleteLater();
}

void CustomHttpRequest::writeRequestHead() {
  if (finished_) return;
  QByteArray path = url_.path(QUrl::FullyEncoded).toUtf8();
  if (path.isEmpty()) path = "/";
  if (url_.hasQuery()) path += '?' + url_.query(QUrl::FullyEncoded).toUtf8();

  QByteArray head = method_ + ' ' + path + " HTTP/1.1\r\n";
  head += "Host: " + url_.host(QUrl::FullyDecoded).toUtf8() + "\r\n";
  bool hasUserAgent = false;
  bool hasAcceptEncoding = false;
  for (const auto& [name, value] : headers_) {
    head += name + ": " + value + "\r\n";
    hasUserAgent |= name.compare("User-Agent", Qt::CaseInsensitive) == 0;
    hasAcceptEncoding |= name.compare("Accept-Encoding", Qt::CaseInsensitive) == 0;
  }
  if (!hasUserAgent && !userAgent_.isEmpty()) head += "User-Agent: " + userAgent_ + "\r\n";
  if (!hasAcceptEncoding && keepBody_) head += "Accept-Encoding: gzip, deflate\r\n";
  bodyDue_ = -1;
  if (bodyDevice_) {
    qint64 length = contentLength_;
    if (length < 0) length = bodyDevice_->size() - bodyDevice_->pos();
    bodyDue_ = length;
    bodyStart_ = bodyDevice_->isSequential() ? 0 : bodyDevice_->pos();
    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
  }
  head += "Connection: close\r\n\r\n";
  socket_->write(head);
  restartTimer();
  if (bodyDevice_) {
    bodyStreaming_ = true;
    connect(socket_, &QIODevice::bytesWritten, this, &CustomHttpRequest::writeBody);
    writeBody();
  }
}

void CustomHttpRequest::writeBody() {
  if (!bodyDevice_ || !bodyStreaming_ || !started_ || finished_) return;
  while (socket_->bytesToWrite() <= kMaxQueuedBody) {
    const qint64 piece = bodyDue_ >= 0 ? std::min(kBodyPiece, bodyDue_) : kBodyPiece;
    if (piece <= 0) {
      bodyStreaming_ = false;
      return;
    }
    const QByteArray data = bodyDevice_->read(piece);
    if (data.isEmpty()) {
      bodyStreaming_ = false;
      return;
    }
    socket_->write(data);
    bytesSent_ += data.size();
    if (bodyDue_ >= 0) bodyDue_ -= data.size();
    restartTimer();
    emit uploadProgress(bytesSent_);
    if (finished_) return;
  }
}

void CustomHttpRequest::restartTimer() {
  if (timer_ && !finished_) timer_->start(timeoutMs_);
}

void CustomHttpRequest::startWithoutConnection() {
  if (started_ || finished_) return;
  maxRedirects_ = 0;
  started_ = true;
}

void CustomHttpRequest::onReadyRead() {
  if (finished_ || !socket_) return;
  if (headersParsed_ && !chunked_ && !keepBody_ && receiveBuffer_.isEmpty()) {
    // A body that is only counted is dropped in the socket's buffer, without a copy.
    skipBody();
    return;
  }
  takeResponseBytes(socket_->readAll());
}

void CustomHttpRequest::takeResponseBytes(const QByteArray& bytes) {
  if (finished_) return;
  receiveBuffer_ += bytes;
  restartTimer();
  if (!headersParsed_ && !parseHeaders()) return;
  readBody();
}

// Reads the header block when it is complete; false when the body is not to be read now (more
// data needed, the request finished, or it moved to a redirect).
bool CustomHttpRequest::parseHeaders() {
  const qsizetype end = receiveBuffer_.indexOf("\r\n\r\n");
  if (end < 0) {
    if (receiveBuffer_.size() > kMaxHeaderBytes) finish(false);
    return false;
  }
  if (end > kMaxHeaderBytes) {
    finish(false);
    return false;
  }
  const QList<QByteArray> lines = receiveBuffer_.left(end).split('\n');
  const QByteArray statusLine = lines.value(0).trimmed();
  const qsizetype blank = statusLine.indexOf(' ');
  statusCode_ = 0;
  if (blank >= 1) {
    const qsizetype next = statusLine.indexOf(' ', blank + 1);
    const QByteArray code =
        next < 0 ? statusLine.mid(blank + 1) : statusLine.mid(blank + 1, next - blank - 1);
    bool ok = false;
    const int parsed = code.toInt(&ok, 10);
    statusCode_ = ok ? parsed : 0;
  }
  bool lengthValid = true;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon < 0) continue;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
      // A length that is no number, or a negative one, frames nothing: the response cannot be
      // read, rather than read as empty or as running to the end of the connection.
      bool ok = false;
      const qint64 length = value.toLongLong(&ok, 10);
      if (!ok || length < 0 || (responseContentLength_ >= 0 && length != responseContentLength_)) {
        lengthValid = false;
      }
      responseContentLength_ = ok ? length : 0;
    } else if (name == "transfer-encoding") {
      if (value.toLower() == "chunked") chunked_ = true;
    } else if (name == "content-encoding") {
      const QByteArray encoding = value.toLower();
      if (encoding == "gzip" || encoding == "deflate" || encoding == "x-gzip") compressed_ = true;
    } else if (name == "location") {
      location_ = value;
    }
  }
  headersParsed_ = true;
  receiveBuffer_.remove(0, end + 4);
  if (!lengthValid && !chunked_) {
    finish(false);
    return false;
  }

  if (is_followed_redirect(statusCode_) && !location_.isEmpty() && redirectCount_ < maxRedirects_) {
    QUrl next = QUrl::fromEncoded(location_, QUrl::TolerantMode);
    if (next.isRelative()) next = url_.resolved(next);
    if (is_https(url_) && !is_https(next)) {
      if (log_exists()) {
        log_info_format(make_log_format("[HttpRequest] prevent redirection from HTTPS to HTTP: "
                                        "%1% -> %2%") %
                        url_.toString().toStdString() % next.toString().toStdString());
      }
      finish(false);
    } else {
      followRedirect(next);
    }
    return false;
  }

  emit headersParsed(statusCode_);
  if (finished_ || !started_) return false;
  if (responseContentLength_ == 0 && !chunked_) {
    finish(isSuccess());
    return false;
  }
  return true;
}

void CustomHttpRequest::readBody() {
  if (chunked_) {
    readChunks();
    return;
  }
  if (receiveBuffer_.isEmpty()) return;
  QByteArray piece;
  if (responseContentLength_ >= 0) {
    const qint64 due = responseContentLength_ - received_;
    piece = receiveBuffer_.left(std::max<qint64>(due, 0));
  } else {
    piece = receiveBuffer_;
  }
  receiveBuffer_.clear();
  if (piece.isEmpty()) return;
  if (keepBody_) body_ += piece;
  received_ += piece.size();
  if (keepBody_ && received_ > maxResponseSize_) {
    if (log_exists()) log_warning("[HttpRequest] Max response buffer size reached");
    finish(false);
    return;
  }
  emit dataReceived(piece.size());
  if (started_ && !finished_ && responseContentLength_ >= 0 &&
      received_ >= responseContentLength_) {
    finish(isSuccess());
  }
}

void CustomHttpRequest::skipBody() {
  restartTimer();
  qint64 available = socket_->bytesAvailable();
  if (responseContentLength_ >= 0)
    available = std::min(available, responseContentLength_ - received_);
  if (available <= 0) return;
  const qint64 skipped = socket_->skip(available);
  if (skipped <= 0) return;
  received_ += skipped;
  emit dataReceived(skipped);
  if (started_ && !finished_ && responseContentLength_ >= 0 &&
      received_ >= responseContentLength_) {
    finish(isSuccess());
  }
}

void CustomHttpRequest::readChunks() {
  while (started_ && !finished_) {
    const qsizetype lineEnd = receiveBuffer_.indexOf("\r\n");
    if (lineEnd < 0) {
      // A size line is a few hex digits: a longer one without its end is malformed.
      if (receiveBuffer_.size() > 64) finish(false);
      return;
    }
    bool ok = false;
    const qint64 size = receiveBuffer_.left(lineEnd).toLongLong(&ok, 16);
    if (!ok || size < 0 || size > kMaxChunkSize) {
      finish(false);
      return;
    }
    if (size == 0) {
      lastChunkSeen_ = true;
      finish(isSuccess());
      return;
    }
    const qint64 framed = lineEnd + 2 + size + 2;
    if (receiveBuffer_.size() < framed) return;
    if (receiveBuffer_.mid(lineEnd + 2 + size, 2) != "\r\n") {
      finish(false);
      return;
    }
    if (keepBody_) body_ += receiveBuffer_.mid(lineEnd + 2, size);
    receiveBuffer_.remove(0, framed);
    received_ += size;
    if (keepBody_ && received_ > maxResponseSize_) {
      if (log_exists()) log_warning("[HttpRequest] Max chunked response buffer size reached");
      finish(false);
      return;
    }
    emit dataReceived(size);
  }
}

void CustomHttpRequest::followRedirect(const QUrl& url) {
  ++redirectCount_;
  url_ = url;
  const bool toGet = statusCode_ == 303 || ((statusCode_ == 301 || statusCode_ == 302) &&
                                            method_ != "GET" && method_ != "HEAD");
  bodyStreaming_ = false;
  if (toGet) {
    method_ = "GET";
    bodyDevice_ = nullptr;
  } else if (bodyDevice_) {
    // The body must go again: from its start when the device can seek, else the request fails
    // rather than announce a body it cannot send.
    if (bodyDevice_->isSequential() || !bodyDevice_->seek(bodyStart_)) {
      finish(false);
      return;
    }
    bytesSent_ = 0;
  }
  resetResponse();
  if (!openConnection()) {
    started_ = true;
    abort();
  }
}

void CustomHttpRequest::resetResponse() {
  headersParsed_ = false;
  statusCode_ = 0;
  chunked_ = false;
  compressed_ = false;
  lastChunkSeen_ = false;
  received_ = 0;
  responseContentLength_ = -1;
  receiveBuffer_.clear();
  body_.clear();
  location_.clear();
}

void CustomHttpRequest::onSocketError(QAbstractSocket::SocketError error) {
  if (finished_) return;
  // The end of the connection is judged by onDisconnected, which knows what was announced.
  if (error == QAbstractSocket::RemoteHostClosedError) return;
  finish(false);
}

void CustomHttpRequest::onDisconnected() {
  if (finished_) return;
  if (socket_ && socket_->bytesAvailable() > 0) onReadyRead();
  takeResponseEnd();
}

void CustomHttpRequest::takeResponseEnd() {
  if (finished_) return;
  // Only a response whose end is the end of the connection is complete here.
  const bool complete = headersParsed_ && !chunked_ && responseContentLength_ < 0;
  finish(complete && isSuccess());
}

void CustomHttpRequest::abort() {
  if (QThread::currentThread() != thread()) {
    QMetaObject::invokeMethod(this, &CustomHttpRequest::abort, Qt::QueuedConnection);
    return;
  }
  if (!started_ || finished_) return;
  started_ = false;
  if (socket_) {
    QObject::disconnect(socket_, nullptr, this, nullptr);
    socket_->abort();
  }
  finish(false);
}

std::optional<QByteArray> CustomHttpRequest::inflateBody(const QByteArray& compressed) const {
  z_stream stream{};
  if (inflateInit2(&stream, 47) != Z_OK) {
    if (log_exists()) log_info("[HttpRequest] Gzip decoder init failed");
    return std::nullopt;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  QByteArray result;
  char step[kInflateStep];
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(step);
    stream.avail_out = kInflateStep;
    const int status = inflate(&stream, Z_NO_FLUSH);
    result.append(step, kInflateStep - static_cast<int>(stream.avail_out));
    if (result.size() > maxResponseSize_) {
      if (log_exists()) log_warning("[HttpRequest] Decompressed response exceeds max size");
      inflateEnd(&stream);
      return std::nullopt;
    }
    if (status == Z_STREAM_END) break;
    // No progress possible before the end of the stream: input exhausted (a truncated body), a
    // preset dictionary asked for, or corrupt data.
    if (status != Z_OK) {
      if (log_exists()) {
        log_info_format(make_log_format("[HttpRequest] Gzip decoding error: %1%") % status);
      }
      inflateEnd(&stream);
      return std::nullopt;
    }
  }
  inflateEnd(&stream);
  if (result.isEmpty()) return std::nullopt;
  return result;
}

void CustomHttpRequest::finish(bool success) {
  if (finished_) return;
  finished_ = true;
  started_ = false;
  if (timer_) timer_->stop();
  if (socket_) {
    QObject::disconnect(socket_, nullptr, this, nullptr);
    socket_->close();
  }
  if (success && compressed_ && keepBody_ && !body_.isEmpty()) {
    if (std::optional<QByteArray> inflated = inflateBody(body_)) {
      body_ = std::move(*inflated);
    } else {
      success = false;
    }
  }
  emit finished(success);
}
