/*
 * Answers DNS queries over UDP from an in-memory table. Each datagram that arrives is parsed,
 * stored and announced by a signal, then answered by the script if one is set, otherwise from the
 * records. Replies go out at once or after the delay. The default answer parses the stored
 * datagram a second time, because responses are built from raw query bytes.
 */
#include "tests/client/support/loopback_dns_peer.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace {

// The casts to unsigned keep a byte of 0x80 or more from being sign-extended into the result.
uint16_t read_be16(const QByteArray& data, qsizetype offset) {
  return static_cast<uint16_t>(static_cast<uint8_t>(data[offset]) << 8 |
                               static_cast<uint8_t>(data[offset + 1]));
}

void append_be16(QByteArray& data, uint16_t value) {
  data.append(static_cast<char>(value >> 8));
  data.append(static_cast<char>(value & 0xFF));
}

}  // namespace

LoopbackDnsPeer::LoopbackDnsPeer(const QHostAddress& address, QObject* parent, uint16_t port)
    : QObject(parent), socket_(new QUdpSocket(this)), other_socket_(new QUdpSocket(this)) {
  socket_->bind(address, port);
  // Same address but a system-chosen port, so a reply sent from here differs from a normal one
  // only in its source port.
  other_socket_->bind(address, 0);
  connect(socket_, &QUdpSocket::readyRead, this, &LoopbackDnsPeer::onReadyRead);
}

LoopbackDnsPeer::~LoopbackDnsPeer() = default;

QHostAddress LoopbackDnsPeer::address() const { return socket_->localAddress(); }

uint16_t LoopbackDnsPeer::port() const { return socket_->localPort(); }

void LoopbackDnsPeer::addRecord(const QString& name, const QHostAddress& address) {
  records_[name.toLower()].append(address);
}

// For the name "a.b" the labels fill offsets 12 to 15 and the zero byte is at 16, so the type is
// read at 17 and questionEnd is 21. On false, `query` may already be partly filled.
bool LoopbackDnsPeer::parseQuery(const QByteArray& datagram, Query& query) {
  if (datagram.size() < 12 || read_be16(datagram, 4) != 1) return false;
  query.datagram = datagram;
  query.id = read_be16(datagram, 0);
  QStringList labels;
  qsizetype offset = 12;
  while (offset < datagram.size()) {
    const auto length = static_cast<uint8_t>(datagram[offset]);
    if (length == 0) break;
    // Lengths above 63 include compression pointers, which are refused here rather than followed.
    if (length > 63 || offset + 1 + length > datagram.size()) return false;
    labels << QString::fromUtf8(datagram.mid(offset + 1, length));
    offset += 1 + length;
  }
  if (offset + 5 > datagram.size()) return false;
  query.name = labels.join(QLatin1Char('.'));
  query.type = read_be16(datagram, offset + 1);
  query.questionEnd = offset + 5;
  return true;
}

QByteArray LoopbackDnsPeer::makeResponse(const QByteArray& query, int rcode,
                                         const QList<QHostAddress>& addresses) {
  Query parsed;
  if (!parseQuery(query, parsed)) return {};
  QByteArray response = query.left(parsed.questionEnd);
  // Sets the response bit and keeps the query's opcode and recursion-desired bit: 0x01 becomes
  // 0x81.
  response[2] = static_cast<char>(0x80 | (static_cast<uint8_t>(query[2]) & 0x79));
  response[3] = static_cast<char>(0x80 | (rcode & 0x0F));
  QList<QHostAddress> answers;
  for (const QHostAddress& address : addresses) {
    const bool v4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    if ((parsed.type == 1 && v4) || (parsed.type == 28 && !v4)) answers << address;
  }
  response[6] = static_cast<char>(answers.size() >> 8);
  response[7] = static_cast<char>(answers.size() & 0xFF);
  // The copy ends after the question, so additional records of the query, such as EDNS, are gone
  // and their counts must be zero.
  response[8] = response[9] = response[10] = response[11] = 0;
  for (const QHostAddress& address : answers) {
    const bool v4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    append_be16(response, 0xC00C);  // the question's name
    append_be16(response, v4 ? 1 : 28);
    append_be16(response, 1);
    // The explicit length is needed because the literal starts with zero bytes; the TTL is 60
    // seconds.
    response.append(QByteArray("\x00\x00\x00\x3C", 4));
    append_be16(response, v4 ? 4 : 16);
    if (v4) {
      const quint32 ip = address.toIPv4Address();
      for (int shift = 24; shift >= 0; shift -= 8) response.append(static_cast<char>(ip >> shift));
    } else {
      const Q_IPV6ADDR ip = address.toIPv6Address();
      response.append(reinterpret_cast<const char*>(ip.c), 16);
    }
  }
  return response;
}

// A known name without addresses of the asked type gets code 0 and no answers, not NXDOMAIN.
QByteArray LoopbackDnsPeer::answerFor(const Query& query) const {
  const auto it = records_.constFind(query.name.toLower());
  if (it == records_.constEnd()) return makeResponse(query.datagram, 3, {});
  return makeResponse(query.datagram, 0, *it);
}

void LoopbackDnsPeer::send(const QByteArray& datagram, const QHostAddress& to, uint16_t port,
                           bool fromOtherPort) {
  (fromOtherPort ? other_socket_ : socket_)->writeDatagram(datagram, to, port);
}

void LoopbackDnsPeer::onReadyRead() {
  while (socket_->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = socket_->receiveDatagram();
    Query query;
    if (!parseQuery(datagram.data(), query)) continue;
    query.sender = datagram.senderAddress();
    query.senderPort = static_cast<uint16_t>(datagram.senderPort());
    // Stored before the signal, so a directly connected slot already finds it in queries(), even
    // when the peer is silent.
    queries_.push_back(query);
    emit queryReceived();
    if (silent_) continue;
    std::vector<Reply> replies =
        script_ ? script_(query) : std::vector<Reply>{Reply{answerFor(query), false}};
    // Captures copies, since a delayed delivery runs after `query` and `replies` are gone.
    const auto deliver = [this, replies, to = query.sender, port = query.senderPort] {
      for (const Reply& reply : replies) send(reply.datagram, to, port, reply.fromOtherPort);
    };
    if (delay_.count() > 0) {
      QTimer::singleShot(delay_, this, deliver);
    } else {
      deliver();
    }
  }
}
