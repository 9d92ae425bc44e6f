#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "client/log/log.h"
#include "client/platform/local_peer_owners.h"

// What the user sees while the channel connects at start-up; the program shows message boxes,
// tests answer by hand.
class DiagnosticsDialogs {
 public:
  virtual ~DiagnosticsDialogs() = default;
  // Shows the progress until `finished()` holds or the user cancels; false when cancelled.
  virtual bool waitWithProgress(const std::function<bool()>& finished) = 0;
  virtual void showError(const QString& text) = 0;
  // Ends whatever the dialogs show now, as a cancel would (a termination request). GUI thread.
  virtual void close() {}
};

// The message boxes of the program ("Connecting..." with Cancel, "Diagnostics connection error").
std::unique_ptr<DiagnosticsDialogs> make_diagnostics_message_boxes();

// The diagnostics channel: diagnostic records and log lines, framed as
// "<length>|<ms since epoch>|<sequence>|<type>|<payload>", sent over one TCP connection to a
// diagnostics receiver on this machine (a loopback address only: the records carry log lines and
// account data), and only to a receiver of this program's own user: any user may listen on a
// loopback port, so the system is asked whose socket took the connection before a byte is sent.
// A greeting "<word><any byte>v1..." is answered "OK\n" (or "KO\n"); afterwards
// the client only writes. Records wait in a queue of at most 512 frames for the send thread.
class Diagnostics : public Log::Writer {
 public:
  static constexpr char kDefaultHost[] = "localhost";
  static constexpr char kDefaultPort[] = "10450";
  static constexpr std::size_t kMaxPending = 512;
  static constexpr std::size_t kMaxGreeting = 32;

  ~Diagnostics() override;

  // The process-wide sender, created on the first call.
  static std::shared_ptr<Diagnostics> instance();
  // The sender if one was created, else null.
  static std::shared_ptr<Diagnostics> existing();
  // A sender of its own (tests; the program uses instance()).
  static std::shared_ptr<Diagnostics> makeForTesting();

  // Who owns the receiver's end of a connection; without it no receiver is trusted and connect()
  // fails, saying so.
  void setPeerOwners(std::shared_ptr<LocalPeerOwners> owners);
  // Start-up: connects to "[host:]port" (split at the last ":"; defaults localhost and 10450)
  // through `dialogs` (the program's message boxes when null). True when connected.
  bool connect(const std::string& address, DiagnosticsDialogs* dialogs = nullptr);
  bool isConnected() const { return connected_.load(); }
  // Why the last connect() failed ("host:port: reason"); empty after a success.
  std::string connectError() const;
  // Ends a connect() under way as its Cancel button would: the attempt stops and the dialogs
  // close (a termination request during start-up). GUI thread; nothing when none is under way.
  void cancelConnect();

  // Queues one record; never blocks on the network, never fails towards the caller. Dropped
  // while not connected (no sequence number used) and when 512 frames wait (number used).
  void send(const std::string& type, const std::string& payload);

  // Log writer: the level letter, "|" and the message, as a "log" record.
  void write(LogLevel level, const std::string& text) override;
  static const char* levelLetter(LogLevel level);

  // Limits of the connection attempt: the greeting must arrive within `greetingLimit`; a write
  // that makes no progress for `writeLimit` ends the channel.
  void setLimits(std::chrono::milliseconds greetingLimit, std::chrono::milliseconds writeLimit);
  // Called once, on the send thread, when a write fails and the channel stops (default: an Error
  // line in the program's log and the message box "Diagnostics server error" in its window).
  void setFailureHandler(std::function<void(const std::string&)> handler);

  // "[host:]port" split as connect() does.
  static std::pair<std::string, std::string> splitAddress(const std::string& address);

 private:
  struct Channel;

  Diagnostics();
  bool attempt(const std::string& host, const std::string& port, std::atomic<bool>& cancel,
               std::string& error);
  void sendLoop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> pending_;
  uint64_t sequence_ = 0;
  bool running_ = false;
  std::atomic<bool> connected_{false};
  std::unique_ptr<Channel> channel_;
  std::thread sendThread_;
  std::chrono::milliseconds greetingLimit_{10000};
  std::chrono::milliseconds writeLimit_{30000};
  std::function<void(const std::string&)> onFailure_;
  std::shared_ptr<LocalPeerOwners> peerOwners_;
  // The connect() under way (GUI thread only).
  std::shared_ptr<std::atomic<bool>> connectCancel_;
  DiagnosticsDialogs* connectDialogs_ = nullptr;
  std::string connectError_;
};

bool diagnostics_enabled();
void diagnostics_send(const std::string& type, const std::string& payload);
void diagnostics_send(const std::string& type, const QString& payload);
void diagnostics_send_text(const std::string& type, const std::string& text);
// Compact JSON; a member "email" of an object is left out (the channel carries no e-mail).
void diagnostics_send_json(const std::string& type, const QJsonObject& json);
void diagnostics_send_json(const std::string& type, const QJsonArray& json);
