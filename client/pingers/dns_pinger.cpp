#include "client/pingers/dns_pinger.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>
#include <QUdpSocket>

#include <optional>

#include "client/platform/socket_device.h"

namespace {

constexpr int kHeaderSize = 12;
constexpr uint8_t kQrBit = 0x80;
constexpr uint8_t kOpcodeBits = 0x78;

uint16_t read_be16(const QByteArray& data, qsizetype offset) {
  return static_cast<uint16_t>(static_cast<uint8_t>(data[offset]) << 8 |
                               static_cast<uint8_t>(data[offset + 1]));
}

// The offset just past the name that starts at `offset`: its labels up to the root, or up to a
// compression pointer. Empty when the name runs past the datagram.
std::optional<qsizetype> skip_name(const QByteArray& data, qsizetype offset) {
  while (offset < data.size()) {
    const auto length = static_cast<uint8_t>(data[offset]);
    if (length == 0) return offset + 1;
    if ((length & 0xC0) == 0xC0) {
      if (offset + 2 > data.size()) return std::nullopt;
      return offset + 2;
    }
    if ((length & 0xC0) != 0) return std::nullopt;
    offset += 1 + length;
  }
  return std::nullopt;
}

// The question section (name, type and class) of a datagram with one question.
std::optional<QByteArray> question_of(const QByteArray& data) {
  const std::optional<qsizetype> end = skip_name(data, kHeaderSize);
  if (!end || *end + 4 > data.size()) return std::nullopt;
  return data.mid(kHeaderSize, *end + 4 - kHeaderSize);
}

}  // namespace

DnsPinger::DnsPinger(QObject* parent) : Pinger(parent), socket_(new QUdpSocket(this)) {
  socket_->bind(QHostAddress::Any, 0);
  connect(socket_, &QUdpSocket::readyRead, this, &DnsPinger::onReadyRead);
}

DnsPinger::~DnsPinger() = default;

QByteArray DnsPinger::buildQuery(const QString& name, uint16_t id) {
  QByteArray query;
  query.reserve(kHeaderSize + name.size() + 6);
  query.append(static_cast<char>(id >> 8));
  query.append(static_cast<char>(id & 0xFF));
  const char header[] = {0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  query.append(header, sizeof(header));
  for (const QString& part : name.split(QLatin1Char('.'))) {
    query.append(static_cast<char>(part.size()));
    query.append(part.toUtf8());
  }
  query.append('\0');
  const char type_and_class[] = {0x00, 0x01, 0x00, 0x01};
  query.append(type_and_class, sizeof(type_and_class));
  return query;
}

bool DnsPinger::hasIpRecords(const QByteArray& data) {
  if (data.size() <= kHeaderSize || (static_cast<uint8_t>(data[2]) & kQrBit) == 0) return false;
  const std::optional<qsizetype> question_name_end = skip_name(data, kHeaderSize);
  if (!question_name_end) return false;
  qsizetype offset = *question_name_end + 4;
  if (offset >= data.size()) return false;
  const uint16_t answers = read_be16(data, 6);
  for (uint16_t i = 0; i < answers; ++i) {
    const std::optional<qsizetype> name_end = skip_name(data, offset);
    if (!name_end || *name_end + 10 > data.size()) return false;
    const uint16_t type = read_be16(data, *name_end);
    const uint16_t klass = read_be16(data, *name_end + 2);
    const uint16_t rdlength = read_be16(data, *name_end + 8);
    const qsizetype data_start = *name_end + 10;
    if (data_start + rdlength > data.size()) return false;
    if (klass == 1 && ((type == 1 && rdlength == 4) || (type == 28 && rdlength == 16))) return true;
    offset = data_start + rdlength;
  }
  return false;
}

uint16_t DnsPinger::newQueryId() const {
  // Random identifiers, never one still waiting: answers cannot be guessed or mixed up.
  for (;;) {
    const auto id = static_cast<uint16_t>(QRandomGenerator::system()->bounded(65536u));
    if (!outstanding_.contains(id)) return id;
  }
}

void DnsPinger::ping(const QHostAddress& target, std::chrono::milliseconds timeout) {
  if (!bindAddress.isNull() && !same_host(bindAddress, socket_->localAddress())) {
    socket_->close();
    // One socket for the pinger's server: tied to the address's device unless it is this
    // machine's loopback.
    if (socket_->bind(bindAddress, 0)) tieToDevice(socket_->socketDescriptor(), target);
  }
  auto* tracker = new DeleteTracker(this);
  auto* timer = new QTimer(tracker);
  const uint16_t id = newQueryId();
  const QByteArray query = buildQuery(queryName, id);
  Query entry;
  entry.tracker = tracker;
  entry.timer = timer;
  entry.target = target;
  entry.start = std::chrono::steady_clock::now();
  entry.question = query.mid(kHeaderSize);
  outstanding_.insert(id, entry);
  socket_->writeDatagram(query, target, port);
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, this, [this, tracker, id] {
    if (tracker->finished) return;
    tracker->finished = true;
    tracker->deleteLater();
    outstanding_.remove(id);
    emit failed(QAbstractSocket::SocketTimeoutError);
  });
  timer->start(timeout);
}

void DnsPinger::onReadyRead() {
  // Every queued datagram is read in one pass: nothing stale waits for the next one.
  while (socket_->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = socket_->receiveDatagram();
    if (!datagram.isValid()) continue;
    onResponse(datagram.data(), datagram.senderAddress(),
               static_cast<uint16_t>(datagram.senderPort()));
  }
}

void DnsPinger::onResponse(const QByteArray& data, const QHostAddress& sender,
                           uint16_t sender_port) {
  if (data.size() < kHeaderSize) return;
  const auto flags = static_cast<uint8_t>(data[2]);
  if ((flags & kQrBit) == 0 || (flags & kOpcodeBits) != 0 || read_be16(data, 4) != 1) return;
  const auto it = outstanding_.find(read_be16(data, 0));
  if (it == outstanding_.end()) return;
  const Query& query = *it;
  if (sender_port != port || !same_host(sender, query.target)) return;
  const std::optional<QByteArray> question = question_of(data);
  if (!question || question->compare(query.question, Qt::CaseInsensitive) != 0) return;

  const auto now = std::chrono::steady_clock::now();
  const Query done = query;
  outstanding_.erase(it);
  done.tracker->finished = true;
  done.tracker->deleteLater();
  done.timer->stop();
  const int rtt = elapsed_ms(done.start, now);
  const bool has_ip_records = reportDnsReplies && hasIpRecords(data);
  emit success(rtt, -1);
  if (reportDnsReplies) emit dnsReply(done.target, has_ip_records, rtt);
}
