/*
 * Answers HTTP requests on one listening socket, driven entirely by Qt signals. Incoming data is
 * gathered until a request head is complete, an upload body is counted and thrown away, and the
 * path then selects the answer. Large downloads are written in portions, each resumed when the
 * socket reports written bytes. What must survive between signals is kept on the socket itself, so
 * connections do not disturb each other. The status settings and counters are atomics because the
 * peer can run on its own thread while a test reads and sets them from another.
 */
#include "tests/client/diagnostics/speed_peer.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include "client/diagnostics/speedtest.h"

namespace {

// Per-connection state, kept as socket properties.
constexpr const char* kBuffer = "vqBuffer";
// Bytes of a POST body still to come. A property that was never set reads as 0, so a new
// connection starts out waiting for a request head.
constexpr const char* kBodyLeft = "vqBodyLeft";
// Bytes of a download not yet handed to the socket.
constexpr const char* kSendLeft = "vqSendLeft";
// The path of a POST whose body is still arriving, needed for the answer once the last byte is in.
constexpr const char* kPath = "vqPath";

// The length is taken from the body, so the client knows where the answer ends. The peer does not
// close the socket itself but leaves that to the client.
QByteArray answer(int status, const QByteArray& body, const char* type = "text/plain") {
  return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") +
         "\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

SpeedPeer::SpeedPeer(const QHostAddress& address, QObject* parent)
    : QObject(parent), server_(new QTcpServer(this)) {
  // Port 0 lets the system choose a free port. If listening fails the port stays 0, which the
  // thread's run() takes as failure.
  server_->listen(address, 0);
  connect(server_, &QTcpServer::newConnection, this, &SpeedPeer::onConnection);
}

SpeedPeer::~SpeedPeer() = default;

QHostAddress SpeedPeer::address() const { return server_->serverAddress(); }

uint16_t SpeedPeer::port() const { return server_->serverPort(); }

QString SpeedPeer::base() const {
  return QStringLiteral("http://%1:%2").arg(address().toString()).arg(port());
}

Speedtest::Endpoints SpeedPeer::endpoints() const {
  // Fields not set below keep their default values. The % marks in the templates stay in place for
  // the speed test to fill.
  Speedtest::Endpoints e = Speedtest::defaultEndpoints();
  e.configUrl = base() + "/config.xml";
  e.serverListUrls[0] = base() + "/servers1.xml";
  e.serverListUrls[1] = base() + "/servers2.xml";
  e.latencyTemplate = "http://%1/latency.txt";
  e.downloadTemplate = "http://%1/random%2x%3.jpg";
  e.allowPrivateTargets = true;
  e.downloadPreTestSec = 1;
  e.testSec = 2;
  e.uploadPreTestSec = 1;
  e.baselineMs = 1000;
  e.uploadBytes = 4'000'000;
  return e;
}

void SpeedPeer::onConnection() {
  // One signal can stand for several waiting connections, so the queue is emptied each time.
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { pump(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void SpeedPeer::onReadyRead(QTcpSocket* socket) {
  qint64 bodyLeft = socket->property(kBodyLeft).toLongLong();
  // In the middle of a body the data is not parsed as a request; at most the outstanding bytes are
  // read, and the answer waits for the last of them.
  if (bodyLeft > 0) {
    const QByteArray chunk = socket->read(bodyLeft);
    uploaded += chunk.size();
    bodyLeft -= chunk.size();
    socket->setProperty(kBodyLeft, bodyLeft);
    if (bodyLeft == 0) respond(socket, "POST", socket->property(kPath).toByteArray());
    return;
  }
  QByteArray buffer = socket->property(kBuffer).toByteArray() + socket->readAll();
  const qsizetype end = buffer.indexOf("\r\n\r\n");
  // A head may arrive in several pieces. What has come so far is stored and searched again
  // together with the next piece.
  if (end < 0) {
    socket->setProperty(kBuffer, buffer);
    return;
  }
  const QByteArray head = buffer.left(end);
  QByteArray rest = buffer.mid(end + 4);
  socket->setProperty(kBuffer, QByteArray());
  const QList<QByteArray> lines = head.split('\n');
  const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
  const QByteArray method = request.value(0);
  // The query is cut off, so "/upload?x=5" is handled as "/upload".
  const QByteArray path = request.value(1).split('?').value(0);
  ++requests;
  qint64 length = 0;
  for (const QByteArray& line : lines) {
    // 15 is the length of "content-length:". The name is compared in lower case because header
    // names ignore case.
    if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
  }
  if (method == "POST" && length > 0) {
    // The first body bytes often arrive with the head. With a length of 1000 and 300 bytes already
    // here, 300 are counted now and 700 are left for later signals; a complete body is answered at
    // once.
    const qint64 take = std::min<qint64>(length, rest.size());
    uploaded += take;
    socket->setProperty(kPath, path);
    socket->setProperty(kBodyLeft, length - take);
    if (length - take > 0) return;
  }
  respond(socket, method, path);
}

void SpeedPeer::respond(QTcpSocket* socket, const QByteArray& method, const QByteArray& path) {
  const QString host = QStringLiteral("%1:%2").arg(address().toString()).arg(port());
  if (path == "/config.xml") {
    if (configStatus) return void(socket->write(answer(configStatus, "no")));
    socket->write(answer(200,
                         "<settings><client ip=\"" + address().toString().toUtf8() +
                             "\" isp=\"Testbed ISP\" lat=\"48.85\" lon=\"2.35\"/>"
                             "<server-config ignoreids=\"9\"/><upload threads=\"2\"/>"
                             "<socket-upload maxthreads=\"4\"/></settings>",
                         "application/xml"));
    return;
  }
  if (path == "/servers1.xml" || path == "/servers2.xml") {
    if (listStatus) return void(socket->write(answer(listStatus, "no")));
    const QByteArray url = ("http://" + host + "/upload").toUtf8();
    QByteArray list = "<settings><servers>";
    // The same server in both lists; an ignored one; one without a name.
    list += "<server url=\"" + url + "\" lat=\"48.86\" lon=\"2.34\" name=\"Near\" country=\"Here\" id=\"1\" host=\"" + host.toUtf8() + "\"/>";
    // Id 9 is the one the configuration above lists under ignoreids.
    list += "<server url=\"" + url + "\" lat=\"40\" lon=\"2\" name=\"Ignored\" country=\"Here\" id=\"9\" host=\"" + host.toUtf8() + "\"/>";
    list += "<server url=\"" + url + "\" lat=\"40\" lon=\"2\" name=\"\" country=\"Here\" id=\"3\" host=\"" + host.toUtf8() + "\"/>";
    list += "</servers></settings>";
    socket->write(answer(200, list, "application/xml"));
    return;
  }
  if (path == "/latency.txt") {
    socket->write(answer(latencyStatus ? latencyStatus.load() : 200, "test=test"));
    return;
  }
  static const QRegularExpression sized(QStringLiteral("^/random(\\d+)x(\\d+)\\.jpg$"));
  const QRegularExpressionMatch match = sized.match(QString::fromLatin1(path));
  if (match.hasMatch() && method == "GET") {
    // The number in the name is a size code, not a byte count: 4000 stands for about 32 million
    // bytes.
    const qint64 size = static_cast<qint64>(Speedtest::requestBytes(match.captured(1).toInt()));
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                  QByteArray::number(size) + "\r\nConnection: close\r\n\r\n");
    // The remaining size must be stored before pump() runs, because pump() reads it from the
    // socket.
    socket->setProperty(kSendLeft, size);
    pump(socket);
    return;
  }
  if (path == "/upload" && method == "POST") {
    socket->write(answer(uploadStatus ? uploadStatus.load() : 200, "size=ok"));
    return;
  }
  socket->write(answer(404, "not found"));
}

void SpeedPeer::pump(QTcpSocket* socket) {
  static const QByteArray block(65536, 'v');
  qint64 left = socket->property(kSendLeft).toLongLong();
  // Written bytes are also signalled for plain answers, which have nothing left to stream, so the
  // call ends here.
  if (left <= 0) {
    if (socket->bytesToWrite() == 0 && socket->property(kBodyLeft).toLongLong() == 0 &&
        socket->state() == QAbstractSocket::ConnectedState && !socket->property(kPath).isValid()) {
      // Everything answered: the client closes (Connection: close).
    }
    return;
  }
  // Refilling stops at 1 MiB of unsent data, about 16 blocks, so a large download never sits in
  // memory as a whole. The next bytesWritten signal continues it.
  while (left > 0 && socket->bytesToWrite() < 1 << 20) {
    const qint64 n = std::min<qint64>(left, block.size());
    socket->write(block.constData(), n);
    left -= n;
    // Counts bytes handed to the socket, which may be ahead of what the client has received.
    downloaded += n;
  }
  socket->setProperty(kSendLeft, left);
}

SpeedPeerThread::~SpeedPeerThread() {
  // The event loop is ended and the thread joined here, while the members that run() uses still
  // exist.
  quit();
  wait();
}

SpeedPeer* SpeedPeerThread::startPeer() {
  start();
  // Gives up after ten seconds, so a thread that never becomes ready yields null and does not hang
  // the test.
  QDeadlineTimer limit(10000);
  while (!ready_ && !limit.hasExpired()) QThread::msleep(5);
  return peer_.load();
}

void SpeedPeerThread::run() {
  // The peer is created inside run() so that it and its sockets belong to this thread and its
  // event loop. It lives on this stack, so the pointer handed out is good only while the thread
  // runs.
  SpeedPeer peer(address_);
  peer_ = peer.port() ? &peer : nullptr;
  // Set after the pointer, since startPeer() reads the pointer as soon as it sees this flag.
  ready_ = true;
  exec();
  peer_ = nullptr;
}
