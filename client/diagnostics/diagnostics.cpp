#include "client/diagnostics/diagnostics.h"

#include <QJsonDocument>
#include <QMessageBox>
#include <QtDebug>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <thread>

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

std::mutex g_instance_mutex;
std::shared_ptr<Diagnostics> g_instance;

// Splits "host[:port]" and fills in the defaults for empty parts.
std::pair<std::string, std::string> split_address(const std::string& address) {
  const auto colon = address.find(':');
  std::string host = address.substr(0, colon);
  std::string port = colon == std::string::npos ? std::string() : address.substr(colon + 1);
  if (host.empty()) host = Diagnostics::kDefaultHost;
  if (port.empty()) port = Diagnostics::kDefaultPort;
  return {host, port};
}

}  // namespace

// The connected channel: a blocking socket, written only under the sender's mutex.
struct Diagnostics::Channel {
  asio::io_context io;
  tcp::socket socket{io};
};

// Resolves and connects; cancel() from any thread ends the attempt.
class DiagnosticsConnectAttempt {
 public:
  DiagnosticsConnectAttempt(std::string host, std::string port)
      : host_(std::move(host)), port_(std::move(port)), channel_(new Diagnostics::Channel) {}

  // Runs the attempt; true with the channel connected, false with the reason.
  bool run() {
    tcp::resolver resolver(channel_->io);
    resolver.async_resolve(
        host_, port_,
        [this](const boost::system::error_code& ec, const tcp::resolver::results_type& results) {
          if (ec) {
            error_ = ec.message();
            return;
          }
          asio::async_connect(channel_->socket, results,
                              [this](const boost::system::error_code& ec, const tcp::endpoint&) {
                                if (ec) error_ = ec.message();
                                connected_ = !ec;
                              });
        });
    channel_->io.run();
    if (!connected_ && error_.empty()) error_ = "Connection cancelled";
    return connected_;
  }

  void cancel() { channel_->io.stop(); }

  std::unique_ptr<Diagnostics::Channel> take_channel() { return std::move(channel_); }
  const std::string& error() const { return error_; }

 private:
  std::string host_;
  std::string port_;
  std::unique_ptr<Diagnostics::Channel> channel_;
  bool connected_ = false;
  std::string error_;
};

Diagnostics::Diagnostics() = default;

Diagnostics::~Diagnostics() = default;

std::shared_ptr<Diagnostics> Diagnostics::instance() {
  std::lock_guard lock(g_instance_mutex);
  if (!g_instance) g_instance.reset(new Diagnostics());
  return g_instance;
}

std::shared_ptr<Diagnostics> Diagnostics::existing() {
  std::lock_guard lock(g_instance_mutex);
  return g_instance;
}

bool Diagnostics::isConnected() const {
  std::lock_guard lock(mutex_);
  return channel_ != nullptr;
}

bool Diagnostics::connectQuietly(const std::string& address, std::string* error) {
  if (isConnected()) return true;
  const auto [host, port] = split_address(address);
  DiagnosticsConnectAttempt attempt(host, port);
  if (!attempt.run()) {
    if (error) *error = attempt.error();
    return false;
  }
  std::lock_guard lock(mutex_);
  channel_ = attempt.take_channel();
  return true;
}

bool Diagnostics::connect(const std::string& address) {
  if (isConnected()) return true;
  const auto [host, port] = split_address(address);
  qDebug().noquote() << QStringLiteral("Diagnostics: connect to %1:%2")
                            .arg(QString::fromStdString(host), QString::fromStdString(port));

  // The connection runs in the background while the user may cancel it.
  DiagnosticsConnectAttempt attempt(host, port);
  bool connected = false;
  QMessageBox progress(QMessageBox::Information, QStringLiteral("Connecting..."),
                       QStringLiteral("Connecting to the diagnostics server..."),
                       QMessageBox::Cancel);
  std::thread task([&] {
    connected = attempt.run();
    QMetaObject::invokeMethod(
        &progress, [&progress] { progress.done(0); }, Qt::QueuedConnection);
  });
  progress.exec();
  attempt.cancel();
  task.join();

  if (!connected) {
    const std::string& error = attempt.error();
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("Diagnostics connection error"),
        error.empty() ? QStringLiteral("Unknown error occurred") : QString::fromStdString(error));
    box.exec();
    return false;
  }
  std::lock_guard lock(mutex_);
  channel_ = attempt.take_channel();
  return true;
}

void Diagnostics::send(const std::string& type, const std::string& payload) {
  const std::string line = type + "|" + payload + "\n";
  std::lock_guard lock(mutex_);
  if (!channel_) return;
  boost::system::error_code ec;
  asio::write(channel_->socket, asio::buffer(line), ec);
  // A broken channel is dropped; later messages go nowhere.
  if (ec) channel_.reset();
}

const char* Diagnostics::levelLetter(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return "E";
    case LogLevel::Warning:
      return "W";
    case LogLevel::Notice:
      return "N";
    case LogLevel::Info:
      return "I";
    case LogLevel::Debug:
      return "D";
  }
  return "?";
}

void Diagnostics::write(LogLevel level, const std::string& text) {
  send("log", std::string(levelLetter(level)) + "|" + text);
}

void diagnostics_send_text(const std::string& type, const std::string& text) {
  if (auto sender = Diagnostics::existing()) sender->send(type, text);
}

void diagnostics_send_json(const std::string& type, const QJsonObject& json) {
  if (auto sender = Diagnostics::existing()) {
    sender->send(type, QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString());
  }
}

void diagnostics_send_json(const std::string& type, const QJsonArray& json) {
  if (auto sender = Diagnostics::existing()) {
    sender->send(type, QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString());
  }
}
