#include "client/diagnostics/diagnostics.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QMessageBox>
#include <QtDebug>
#include <atomic>
#include <thread>

namespace {

std::mutex g_instance_mutex;
std::shared_ptr<Diagnostics> g_instance;

constexpr int kStopPollMs = 100;

// Waits for a non-blocking connect to finish, looking at `stop` between polls.
bool finish_connect(int fd, const std::atomic<bool>& stop, std::string* error) {
  while (!stop.load()) {
    pollfd entry{fd, POLLOUT, 0};
    const int ready = ::poll(&entry, 1, kStopPollMs);
    if (ready < 0 && errno != EINTR) {
      *error = ::strerror(errno);
      return false;
    }
    if (ready > 0) {
      int code = 0;
      socklen_t length = sizeof(code);
      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &length);
      if (code != 0) *error = ::strerror(code);
      return code == 0;
    }
  }
  *error = "Connection cancelled";
  return false;
}

// Connects to the first address of host:port that accepts; -1 and a reason otherwise.
int connect_tcp(const std::string& host, const std::string& port, const std::atomic<bool>& stop,
                std::string* error) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_family = AF_UNSPEC;
  addrinfo* found = nullptr;
  if (int rc = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); rc != 0) {
    *error = ::gai_strerror(rc);
    return -1;
  }
  int fd = -1;
  for (addrinfo* ai = found; ai && !stop.load(); ai = ai->ai_next) {
    fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol);
    if (fd < 0) continue;
    const int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
    if (rc == 0 || (errno == EINPROGRESS && finish_connect(fd, stop, error))) {
      // Sends block from here on; the channel is written under a mutex.
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      break;
    }
    if (rc != 0 && errno != EINPROGRESS) *error = ::strerror(errno);
    ::close(fd);
    fd = -1;
  }
  ::freeaddrinfo(found);
  return fd;
}

}  // namespace

Diagnostics::~Diagnostics() {
  if (socket_ >= 0) ::close(socket_);
}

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
  return socket_ >= 0;
}

bool Diagnostics::connect(const std::string& address) {
  if (isConnected()) return true;
  const auto colon = address.find(':');
  std::string host = address.substr(0, colon);
  std::string port = colon == std::string::npos ? std::string() : address.substr(colon + 1);
  if (host.empty()) host = kDefaultHost;
  if (port.empty()) port = kDefaultPort;
  qDebug().noquote() << QStringLiteral("Diagnostics: connect to %1:%2")
                            .arg(QString::fromStdString(host), QString::fromStdString(port));

  // The connection runs in the background while the user may cancel it.
  std::atomic<bool> stop{false};
  std::string error;
  int fd = -1;
  QMessageBox progress(QMessageBox::Information, QStringLiteral("Connecting..."),
                       QStringLiteral("Connecting to the diagnostics server..."),
                       QMessageBox::Cancel);
  std::thread task([&] {
    fd = connect_tcp(host, port, stop, &error);
    QMetaObject::invokeMethod(
        &progress, [&progress] { progress.done(0); }, Qt::QueuedConnection);
  });
  progress.exec();
  stop = true;
  task.join();

  if (fd < 0) {
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("Diagnostics connection error"),
        error.empty() ? QStringLiteral("Unknown error occurred") : QString::fromStdString(error));
    box.exec();
    return false;
  }
  std::lock_guard lock(mutex_);
  socket_ = fd;
  return true;
}

void Diagnostics::send(const std::string& type, const std::string& payload) {
  std::string line = type + "|" + payload + "\n";
  std::lock_guard lock(mutex_);
  if (socket_ < 0) return;
  const char* data = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    const ssize_t sent = ::send(socket_, data, left, MSG_NOSIGNAL);
    if (sent <= 0) {
      ::close(socket_);
      socket_ = -1;
      return;
    }
    data += sent;
    left -= static_cast<std::size_t>(sent);
  }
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
