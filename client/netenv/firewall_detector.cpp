#include "client/netenv/firewall_detector.h"

#include <QTimer>
#include <QUdpSocket>

#include <cstring>

#include "client/netbase/packet_headers.h"
#include "client/netenv/netenv_log.h"

using netenv_log::line;

namespace {

std::string mac_text(const FirewallDetector::Mac& mac) { return format_mac_address(mac); }

void put16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value >> 8);
  at[1] = static_cast<std::uint8_t>(value);
}

void put32(std::uint8_t* at, std::uint32_t value) {
  put16(at, static_cast<std::uint16_t>(value >> 16));
  put16(at + 2, static_cast<std::uint16_t>(value));
}

}  // namespace

FirewallDetector::FirewallDetector(std::uint16_t local_server_port, LocalMacLookup local_mac,
                                   QObject* parent, int replyWaitMs)
    : QObject(parent),
      local_server_port_(local_server_port),
      reply_wait_ms_(replyWaitMs),
      lookup_(std::move(local_mac)) {}

FirewallDetector::~FirewallDetector() = default;

std::array<std::uint8_t, FirewallDetector::kFrameSize> FirewallDetector::build_test_frame(
    const Mac& destination, const Mac& source, std::uint32_t source_ip,
    std::uint32_t destination_ip, std::uint16_t source_port, std::uint16_t destination_port) {
  std::array<std::uint8_t, kFrameSize> frame{};
  std::uint8_t* f = frame.data();
  std::memcpy(f, destination.data(), 6);
  std::memcpy(f + 6, source.data(), 6);
  put16(f + 12, 0x0800);
  std::uint8_t* ip = f + 14;
  ip[0] = 0x45;
  put16(ip + 2, 40);
  ip[8] = 64;
  ip[9] = 6;
  put32(ip + 12, source_ip);
  put32(ip + 16, destination_ip);
  std::uint8_t* tcp = ip + 20;
  put16(tcp, source_port);
  put16(tcp + 2, destination_port);
  tcp[12] = 0x50;
  tcp[13] = 0x02;
  put16(tcp + 14, 65535);
  // The TCP checksum first (over the pseudo-header), then the IPv4 header's.
  std::uint8_t pseudo[12] = {};
  std::memcpy(pseudo, ip + 12, 8);
  pseudo[9] = 6;
  put16(pseudo + 10, 20);
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < sizeof pseudo; i += 2) {
    sum += static_cast<std::uint32_t>(pseudo[i] << 8 | pseudo[i + 1]);
  }
  put16(tcp + 16, internet_checksum(tcp, 20, sum));
  put16(ip + 10, internet_checksum(ip, 20));
  return frame;
}

std::optional<FirewallDetector::Mac> FirewallDetector::generate_unique_mac(
    const std::vector<DivertAdapterInfo>& adapters) {
  line(LogLevel::Debug, "[FirewallDetector] Generate unique MAC...");
  if (adapters.empty()) {
    line(LogLevel::Warning, "[FirewallDetector] No network adapters, use predefined unique MAC: %1%",
         mac_text(kPredefinedMac));
    return kPredefinedMac;
  }
  Mac candidate = adapters.front().mac;
  for (int attempt = 0; attempt < 255; ++attempt) {
    bool taken = false;
    for (const DivertAdapterInfo& adapter : adapters) taken |= adapter.mac == candidate;
    if (!taken) {
      line(LogLevel::Debug, "[FirewallDetector] Generated new MAC: %1%", mac_text(candidate));
      return candidate;
    }
    candidate[5] = candidate[5] == 0xFF ? 0x01 : static_cast<std::uint8_t>(candidate[5] + 1);
  }
  line(LogLevel::Error,
       "[FirewallDetector] Excedeed maximum number of attempts to generate an unique MAC to "
       "detect firewall");
  return std::nullopt;
}

void FirewallDetector::start(std::shared_ptr<PacketDivert> api, const QString& test_host,
                             std::uint16_t test_port, std::vector<DivertAdapterInfo> adapters) {
  if (socket_) {
    line(LogLevel::Error, "[FirewallDetector] Has been already started");
    return;
  }
  api_ = api;
  adapters_ = std::move(adapters);
  socket_ = new QUdpSocket(this);
  connect(socket_, &QUdpSocket::connected, this, &FirewallDetector::send_test_packets);
  connect(socket_, &QUdpSocket::errorOccurred, this, [this] {
    if (outcome_ == Outcome::Pending) cannot_test(socket_->errorString());
  });
  socket_->connectToHost(test_host, test_port, QIODevice::ReadWrite,
                         QAbstractSocket::IPv4Protocol);
}

void FirewallDetector::cannot_test(const QString& reason) {
  outcome_ = Outcome::CannotTest;
  line(LogLevel::Warning, "[FirewallDetector] Firewall test not run: %1%", reason);
  emit finished();
}

void FirewallDetector::send_test_packets() {
  if (outcome_ != Outcome::Pending) return;
  const QHostAddress local = socket_->localAddress();
  const QHostAddress peer = socket_->peerAddress();
  Mac localMac{};
  if (!lookup_ || !lookup_(local, localMac)) {
    cannot_test(QStringLiteral("no local interface holds %1").arg(local.toString()));
    return;
  }
  const std::optional<Mac> unique = generate_unique_mac(adapters_);
  if (!unique) {
    cannot_test(QStringLiteral("no unique MAC"));
    return;
  }
  const std::shared_ptr<PacketDivert> api = api_.lock();
  if (!api) {
    line(LogLevel::Error,
         "[FirewallDetector] Packet capture has stopped: no test packet can be sent");
    cannot_test(QStringLiteral("the driver is gone"));
    return;
  }
  bool sent = false;
  for (const DivertAdapterInfo& adapter : adapters_) {
    if (adapter.mac != localMac) {
      line(LogLevel::Debug,
           "[FirewallDetector] Test packet will not be sent via adapter %1% because it has no "
           "access to Internet",
           mac_text(adapter.mac));
      continue;
    }
    line(LogLevel::Debug, "[FirewallDetector] Send test packet via adapter %1%",
         mac_text(adapter.mac));
    auto frame = std::make_unique<DivertFrame>();
    frame->device_flags = kDivertFrameInbound;
    frame->length = kFrameSize;
    const auto bytes =
        build_test_frame(adapter.mac, *unique, peer.toIPv4Address(), local.toIPv4Address(),
                         socket_->peerPort(), local_server_port_);
    std::memcpy(frame->data, bytes.data(), bytes.size());
    if (!sent) {
      // Only answers after the frame tell about it.
      repliesBeforeFrame_ = replies_.load();
      QTimer::singleShot(reply_wait_ms_, this, &FirewallDetector::check_reply);
      sent = true;
    }
    const DivertFrame* frames[] = {frame.get()};
    api->send_to_stack(adapter.handle, frames);
  }
  if (!sent) cannot_test(QStringLiteral("no adapter carries the route to the test host"));
}

void FirewallDetector::check_reply() {
  if (replies_.load() > repliesBeforeFrame_) {
    outcome_ = Outcome::NotBlocked;
    line(LogLevel::Debug,
         "[FirewallDetector] Received reply from LS (firewall is not blocking us)");
    emit finished();
    return;
  }
  outcome_ = Outcome::Blocked;
  line(LogLevel::Warning,
       "[FirewallDetector] Reply from LS has not been received. Perhaps firewall is blocking us");
  emit firewall_detected();
  emit finished();
}
