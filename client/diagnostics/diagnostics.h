#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <mutex>
#include <string>

#include "client/log/log.h"

// Sends log records and reports over the diagnostics channel: a TCP connection to the
// diagnostics server carrying one line per message, "<type>|<payload>".
class Diagnostics : public Log::Writer {
 public:
  static constexpr char kDefaultHost[] = "localhost";
  static constexpr char kDefaultPort[] = "10450";

  ~Diagnostics() override;

  // The process-wide sender, created on the first call.
  static std::shared_ptr<Diagnostics> instance();
  // The sender if one was created, else null.
  static std::shared_ptr<Diagnostics> existing();

  // Connects to "host[:port]" (defaults for empty parts); true at once when connected. Shows
  // the failure to the user and returns false when the server cannot be reached.
  bool connect(const std::string& address);
  bool isConnected() const;

  // Queues one message of `type` on the channel; dropped while not connected.
  void send(const std::string& type, const std::string& payload);

  // Log writer: the level letter, "|" and the message.
  void write(LogLevel level, const std::string& text) override;

  static const char* levelLetter(LogLevel level);

  // Connects without asking the user: true when connected, else false with the reason.
  bool connectQuietly(const std::string& address, std::string* error);

 private:
  friend class DiagnosticsConnectAttempt;
  struct Channel;

  Diagnostics();

  mutable std::mutex mutex_;
  std::unique_ptr<Channel> channel_;
};

void diagnostics_send_json(const std::string& type, const QJsonObject& json);
void diagnostics_send_json(const std::string& type, const QJsonArray& json);
void diagnostics_send_text(const std::string& type, const std::string& text);
