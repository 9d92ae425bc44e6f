#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <optional>
#include <utility>
#include <vector>

class QIODevice;

// The program's own HTTP/1.1 client for one request over one fresh TCP or TLS connection: it can
// bind to a chosen local address, hands every piece of the body to its caller as it arrives,
// streams uploads from any device, and closes the connection at the end.
//
// Limits: the header block 64 KiB, one chunk 64 MiB, the kept body (also after decompression)
// the maximum response size. A connection that ends before the announced length or before the
// last chunk has arrived is a failure.
class CustomHttpRequest : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kMaxHeaderBytes = 65536;
  static constexpr qint64 kMaxChunkSize = 64ll << 20;
  static constexpr qint64 kDefaultMaxResponseSize = 16ll << 20;

  explicit CustomHttpRequest(QObject* parent = nullptr);
  ~CustomHttpRequest() override;

  // "desktop-client/" and the program's version.
  static QByteArray defaultUserAgent();

  void setUrl(const QUrl& url) { url_ = url; }
  void setMethod(const QByteArray& method) { method_ = method; }
  void addHeader(const QByteArray& name, const QByteArray& value) {
    headers_.emplace_back(name, value);
  }
  void setUserAgent(const QByteArray& userAgent) { userAgent_ = userAgent; }
  void setLocalAddress(const QHostAddress& address) { localAddress_ = address; }
  // Inactivity limit in milliseconds; 0 or less: none.
  void setTimeout(int ms) { timeoutMs_ = ms; }
  void setMaxResponseSize(qint64 bytes) { maxResponseSize_ = bytes; }
  // Off: the body is only counted (dataReceived), compression is not offered nor decoded.
  void setKeepBody(bool keep) { keepBody_ = keep; }
  void setMaxRedirects(int count) { maxRedirects_ = count; }
  // Not owned; read from its current position.
  void setBodyDevice(QIODevice* device) { bodyDevice_ = device; }
  // Negative: the device's size (a sequential device needs an explicit length).
  void setContentLength(qint64 length) { contentLength_ = length; }

  // Starts the request once. False when already started or finished, or when binding to the
  // local address fails (no finished() follows then). Throws std::logic_error for a sequential
  // body device without a content length.
  bool start();
  // Ends a running request with failure; callable from any thread.
  void abort();

  // The response side alone, for a reader that has the response's bytes without a connection
  // (the parser's fuzz target): startWithoutConnection() begins a request that sends nothing and
  // follows no redirect; takeResponseBytes() hands it the next bytes as the connection would,
  // takeResponseEnd() the end of the connection. A request started with start() is fed the same
  // way by its socket.
  void startWithoutConnection();
  void takeResponseBytes(const QByteArray& bytes);
  void takeResponseEnd();

  bool isSuccess() const { return statusCode_ >= 200 && statusCode_ <= 399; }
  int statusCode() const { return statusCode_; }
  QByteArray responseBody() const { return body_; }
  const QUrl& url() const { return url_; }

 signals:
  // Once per final response, when its header block has been read.
  void headersParsed(int statusCode);
  // The size of each piece of body consumed.
  void dataReceived(qlonglong bytes);
  // Running total of request-body bytes written.
  void uploadProgress(qlonglong bytesSent);
  // Exactly once after a successful start().
  void finished(bool success);

 private:
  bool openConnection();
  void writeRequestHead();
  void writeBody();
  void onReadyRead();
  void onDisconnected();
  void onSocketError(QAbstractSocket::SocketError error);
  bool parseHeaders();
  void readBody();
  void skipBody();
  void readChunks();
  void followRedirect(const QUrl& url);
  void resetResponse();
  void restartTimer();
  std::optional<QByteArray> inflateBody(const QByteArray& compressed) const;
  void finish(bool success);
  void detachSocket(QSslSocket* socket);

  // Settings.
  QUrl url_;
  QByteArray method_ = "GET";
  std::vector<std::pair<QByteArray, QByteArray>> headers_;
  QByteArray userAgent_;
  QHostAddress localAddress_;
  int timeoutMs_ = 0;
  qint64 maxResponseSize_ = kDefaultMaxResponseSize;
  bool keepBody_ = true;
  int maxRedirects_ = 5;
  QPointer<QIODevice> bodyDevice_;
  qint64 contentLength_ = -1;

  // State.
  QSslSocket* socket_ = nullptr;
  QTimer* timer_ = nullptr;
  int redirectCount_ = 0;
  QByteArray location_;
  bool started_ = false;
  bool finished_ = false;
  bool headersParsed_ = false;
  int statusCode_ = 0;
  qint64 responseContentLength_ = -1;
  bool chunked_ = false;
  bool compressed_ = false;
  bool lastChunkSeen_ = false;
  qint64 received_ = 0;
  QByteArray receiveBuffer_;
  QByteArray body_;
  qint64 bytesSent_ = 0;
  // The body device is being written (from the head until it is exhausted).
  bool bodyStreaming_ = false;
  qint64 bodyDue_ = -1;
  qint64 bodyStart_ = 0;
};
