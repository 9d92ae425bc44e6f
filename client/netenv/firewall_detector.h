#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/platform/packet_divert.h"

class QUdpSocket;

// Tells once, for the capture on the packet-filter driver, whether the machine's firewall lets an
// inbound TCP connection attempt from a public address reach the local proxy server's TCP port:
// it hands the host's stack one SYN that claims to come from a public host and waits for any
// segment the local server's port sends back (the capture thread reports those). No answer:
// firewall_detected(). Every run ends with a logged outcome and finished(). GUI thread.
class FirewallDetector : public QObject {
  Q_OBJECT

 public:
  using Mac = std::array<std::uint8_t, 6>;
  enum class Outcome { Pending, NotBlocked, Blocked, CannotTest };
  // The hardware address of the interface that holds a local address; false when none does.
  using LocalMacLookup = std::function<bool(const QHostAddress& address, Mac& mac)>;

  static constexpr std::size_t kFrameSize = 54;
  static constexpr Mac kPredefinedMac{0xAC, 0x22, 0x0B, 0x4F, 0x57, 0x89};

  static constexpr int kDefaultReplyWaitMs = 5000;

  // `local_mac` finds the adapter of the test socket's address (the capture's map of the host's
  // local addresses); `replyWaitMs`: how long the test waits for the local server's answer.
  FirewallDetector(std::uint16_t local_server_port, LocalMacLookup local_mac,
                   QObject* parent = nullptr, int replyWaitMs = kDefaultReplyWaitMs);
  ~FirewallDetector() override;

  // The SYN frame: Ethernet to `destination` from `source`, IPv4 `source_ip` -> `destination_ip`
  // (host order), TCP `source_port` -> `destination_port`, with both checksums.
  static std::array<std::uint8_t, kFrameSize> build_test_frame(
      const Mac& destination, const Mac& source, std::uint32_t source_ip,
      std::uint32_t destination_ip, std::uint16_t source_port, std::uint16_t destination_port);
  // A hardware address no adapter of the list has: the first adapter's, its last byte counted
  // up past the taken ones (0xFF is followed by 0x01); the predefined one for an empty list;
  // nothing when 255 candidates are all taken.
  static std::optional<Mac> generate_unique_mac(const std::vector<DivertAdapterInfo>& adapters);

  std::uint16_t local_server_port() const { return local_server_port_; }
  bool started() const { return socket_ != nullptr; }
  // Whether the local server was ever seen answering (before the test frame or after it).
  bool local_server_answered() const { return replies_.load() > 0; }
  const std::vector<DivertAdapterInfo>& adapters() const { return adapters_; }
  Outcome outcome() const { return outcome_; }

 public slots:
  void start(std::shared_ptr<PacketDivert> api, const QString& test_host, std::uint16_t test_port,
             std::vector<DivertAdapterInfo> adapters);
  // The capture thread saw a segment from the local server's TCP port (any thread).
  void on_local_server_replied() { replies_.fetch_add(1); }
  void set_local_server_answered() { on_local_server_replied(); }

 signals:
  void firewall_detected();
  // The run has its outcome.
  void finished();

 private:
  void send_test_packets();
  void check_reply();
  void cannot_test(const QString& reason);

  const std::uint16_t local_server_port_;
  const int reply_wait_ms_;
  std::weak_ptr<PacketDivert> api_;
  QUdpSocket* socket_ = nullptr;
  std::vector<DivertAdapterInfo> adapters_;
  LocalMacLookup lookup_;
  // Answers of the local server seen so far, and how many there were when the test frame went.
  std::atomic<std::uint64_t> replies_{0};
  std::uint64_t repliesBeforeFrame_ = 0;
  Outcome outcome_ = Outcome::Pending;
};
