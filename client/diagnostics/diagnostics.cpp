/*
 * Streams log lines and account records as numbered text frames over one TCP connection to a
 * receiver on the same machine. connect() runs attempt() on a worker thread while a dialog waits;
 * the attempt checks the address, the receiver's owner and its greeting before it hands the socket
 * to the send thread. From then on send() only queues frames under mutex_, and sendLoop() does the
 * writing. A failed attempt may be repeated, but a channel that once worked and then stopped is
 * not reopened. The free functions at the end forward nothing until instance() has been called.
 */
#include "client/diagnostics/diagnostics.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMessageBox>
#include <QTimer>
#include <QtDebug>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include "client/common/hidden_literals.h"
#include "client/common/job_waits.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

// Guards the pointer only. Callers get a copy of the shared_ptr made under the lock and use the
// object without holding it.
std::mutex g_instance_mutex;
std::shared_ptr<Diagnostics> g_instance;

// The word the receiver's greeting begins with, stored hidden.
const char* protocol_word() { return VQ_HIDDEN_LITERAL("VQDIAG", 0x5e39c4a7d2f1086bULL); }

// Wall-clock time for the stamp in each frame. The time limits use steady_clock instead, which a
// change of the system's clock does not move.
int64_t now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Runs the context until `done` or `limit` passed or `cancel` is set; false unless done.
bool run_until(asio::io_context& io, const bool& done, std::chrono::milliseconds limit,
               const std::atomic<bool>* cancel) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // A context that ran out of work counts as stopped, and run_for() would then return at once
  // without running a handler. The restart() after each slice has the same reason.
  io.restart();
  while (!done) {
    if (cancel && cancel->load()) return false;
    if (std::chrono::steady_clock::now() >= end) return false;
    // The slice bounds how late a cancel is noticed. `done` can be a plain bool because the
    // handler that sets it runs inside this call, on this thread. When the function returns false
    // the operation is still pending and refers to the caller's variables, so the caller must not
    // run the context again.
    io.run_for(50ms);
    if (io.stopped()) io.restart();
  }
  return true;
}

// Nobody could see or close a message box on these platforms.
bool has_screen() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

class MessageBoxes : public DiagnosticsDialogs {
 public:
  bool waitWithProgress(const std::function<bool()>& finished) override {
    closed_ = false;
    if (!has_screen()) {
      // The attempt's own time limits end the wait; a termination request closes it earlier.
      QEventLoop loop;
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished() || closed_) loop.quit();
      });
      poll.start(50);
      if (!finished()) loop.exec();
      // A finished attempt counts as waited for even if close() came at the same moment; false
      // makes connect() cancel the worker.
      return finished() || !closed_;
    }
    QMessageBox progress(QMessageBox::Information, QStringLiteral("Connecting..."),
                         QStringLiteral("Connecting to the diagnostics server..."),
                         QMessageBox::Cancel);
    bool cancelled = false;
    QObject::connect(&progress, &QMessageBox::rejected, [&] { cancelled = true; });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
      // done() with Ok does not emit rejected, so `cancelled` stays false; the Cancel button and
      // close() both arrive through that signal.
      if (finished()) progress.done(QMessageBox::Ok);
      if (closed_) progress.reject();
    });
    poll.start(50);
    // Checked first, so an attempt that is already over shows no box.
    if (!finished()) progress.exec();
    return !cancelled || finished();
  }
  void showError(const QString& text) override {
    if (!has_screen() || closed_) return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Diagnostics connection error"), text);
    // Set only while exec() runs, so that close(), called from within the box's event loop, can
    // end it. The box is a local, hence the reset afterwards.
    open_ = &box;
    box.exec();
    open_ = nullptr;
  }
  void close() override {
    closed_ = true;
    if (open_) open_->reject();
  }

 private:
  bool closed_ = false;
  QMessageBox* open_ = nullptr;
};

// Tells the user, in the program's window, that the channel stopped: a modal box that does not
// hold the thread it is shown from. Nothing without a GUI application (and after it has gone).
void show_server_error(const QString& message) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!qobject_cast<QApplication*>(application)) return;
  // sendLoop() gets here on its own thread, while widgets belong to the application's thread: the
  // queued call builds the box there, with its own copy of the text.
  QMetaObject::invokeMethod(
      application,
      [message] {
        auto* box = new QMessageBox(QMessageBox::Critical,
                                    QStringLiteral("Diagnostics server error"), message);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
      },
      Qt::QueuedConnection);
}

// Why the receiver at the other end of `socket` is not to be sent to (`owners` tells whose it
// is); empty when it is this user's program.
std::string receiver_refusal(LocalPeerOwners* owners, const tcp::socket& socket) {
  const std::string unknown = "Cannot tell whose program the diagnostics server is (";
  const std::string rule = "): the log and the account's record go only to a program of this user";
  if (!owners) return unknown + "nothing here can ask the system" + rule;
  boost::system::error_code ec;
  const tcp::endpoint local = socket.local_endpoint(ec);
  // Asked only when the local endpoint was read; a second call would overwrite the first error in
  // ec.
  const tcp::endpoint remote = ec ? tcp::endpoint() : socket.remote_endpoint(ec);
  if (ec) return unknown + ec.message() + rule;
  const PeerOwner owner =
      owners->accepting_user(local.address(), local.port(), remote.address(), remote.port());
  // Doubt means refusal: a missing LocalPeerOwners, a socket error and an unknown owner each give
  // a text. Only an equal uid gives the empty string that lets attempt() go on.
  if (!owner.known) return unknown + owner.error + rule;
  if (owner.uid == owners->own_user()) return {};
  return "The diagnostics server on port " + std::to_string(remote.port()) +
         " is another user's program (uid " + std::to_string(owner.uid) +
         "): the log and the account's record go only to a program of this user";
}

}  // namespace

std::unique_ptr<DiagnosticsDialogs> make_diagnostics_message_boxes() {
  return std::make_unique<MessageBoxes>();
}

// `io` comes first because the socket is built on it; members are destroyed in reverse order, so
// the socket goes before its context.
struct Diagnostics::Channel {
  asio::io_context io;
  tcp::socket socket{io};
};

Diagnostics::Diagnostics() = default;

Diagnostics::~Diagnostics() {
  {
    // The lock keeps the flag from changing between sendLoop()'s test of it and its going to
    // sleep, where the notification would be lost and the join would hang. Frames still queued are
    // dropped.
    std::lock_guard lock(mutex_);
    running_ = false;
  }
  wake_.notify_all();
  // A write held by a receiver that stopped reading ends within the send loop's next turn: the
  // loop sees the flag and closes the socket, so shutdown never waits on the network.
  join_thread(sendThread_);
  connected_ = false;
  channel_.reset();
}

std::shared_ptr<Diagnostics> Diagnostics::instance() {
  std::lock_guard lock(g_instance_mutex);
  if (!g_instance) g_instance.reset(new Diagnostics());
  return g_instance;
}

// Does not create the object: null until instance() has been called, which is how the free
// functions below stay silent.
std::shared_ptr<Diagnostics> Diagnostics::existing() {
  std::lock_guard lock(g_instance_mutex);
  return g_instance;
}

std::shared_ptr<Diagnostics> Diagnostics::makeForTesting() {
  return std::shared_ptr<Diagnostics>(new Diagnostics());
}

// greetingLimit applies twice in attempt(), once to the connection and once to the greeting;
// writeLimit applies to each frame. Both are read without the mutex, so set them before connect().
void Diagnostics::setLimits(std::chrono::milliseconds greetingLimit,
                            std::chrono::milliseconds writeLimit) {
  greetingLimit_ = greetingLimit;
  writeLimit_ = writeLimit;
}

void Diagnostics::setPeerOwners(std::shared_ptr<LocalPeerOwners> owners) {
  peerOwners_ = std::move(owners);
}

// The handler runs on the send thread and replaces both the log line and the message box. Like the
// limits, it has to be set before connect().
void Diagnostics::setFailureHandler(std::function<void(const std::string&)> handler) {
  onFailure_ = std::move(handler);
}

std::pair<std::string, std::string> Diagnostics::splitAddress(const std::string& address) {
  std::string host;
  std::string port;
  if (!address.empty()) {
    // The last colon separates: "9000" is a port alone, "localhost:" a host with the default port,
    // and "a:b:9000" gives the host "a:b".
    const auto colon = address.rfind(':');
    if (colon == std::string::npos) {
      port = address;
    } else {
      host = address.substr(0, colon);
      port = address.substr(colon + 1);
    }
  }
  if (host.empty()) host = kDefaultHost;
  if (port.empty()) port = kDefaultPort;
  return {host, port};
}

bool Diagnostics::connect(const std::string& address, DiagnosticsDialogs* dialogs) {
  if (isConnected()) return true;
  if (sendThread_.joinable()) return false;  // the channel was made once and has stopped
  // Plain names: clang 14 (the fuzz build's compiler) cannot capture a structured binding.
  const std::pair<std::string, std::string> split = splitAddress(address);
  const std::string& host = split.first;
  const std::string& port = split.second;
  qDebug().noquote() << QStringLiteral("Diagnostics: connect to %1:%2")
                            .arg(QString::fromStdString(host), QString::fromStdString(port));
  std::unique_ptr<DiagnosticsDialogs> own;
  if (!dialogs) {
    own = make_diagnostics_message_boxes();
    dialogs = own.get();
  }
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  auto done = std::make_shared<std::atomic<bool>>(false);
  connectCancel_ = cancel;
  connectDialogs_ = dialogs;
  std::string error = "Unknown error occurred";
  // Host, port and error are captured by reference, so the worker must be joined before connect()
  // returns, and `error` is read only after the join.
  std::thread worker([&, cancel, done] {
    attempt(host, port, *cancel, error);
    done->store(true);
  });
  const bool waited = dialogs->waitWithProgress([done] { return done->load(); });
  // Cancel interrupts an attempt still running (its socket closes within 50 ms).
  if (!waited) cancel->store(true);
  join_thread(worker);
  const bool cancelled = cancel->load();
  connectError_.clear();
  // The connection decides, not the cancel flag: an attempt that succeeded just before the cancel
  // stays connected.
  if (!isConnected()) {
    connectError_ = host + ":" + port + ": " + (cancelled ? "Connection cancelled" : error);
    // A cancel came from the user or a termination request: nobody waits for a box then.
    if (!cancelled) dialogs->showError(QString::fromStdString(error));
  }
  connectCancel_.reset();
  connectDialogs_ = nullptr;
  return isConnected();
}

std::string Diagnostics::connectError() const { return connectError_; }

void Diagnostics::cancelConnect() {
  // Reaches a running connect() through two members that it sets for its duration. They have no
  // lock, so call this on the thread waiting in connect(), from its event loop. With no attempt
  // running it does nothing.
  if (connectCancel_) connectCancel_->store(true);
  if (connectDialogs_) connectDialogs_->close();
}

bool Diagnostics::attempt(const std::string& host, const std::string& port,
                          std::atomic<bool>& cancel, std::string& error) {
  if (cancel) return false;
  auto channel = std::make_unique<Channel>();
  try {
    boost::system::error_code ec;
    tcp::resolver resolver(channel->io);
    const auto results = resolver.resolve(host, port, ec);
    if (ec) throw boost::system::system_error(ec);
    // Only this machine may receive the records (log lines and account data).
    std::vector<tcp::endpoint> local;
    // A name may resolve to several addresses: of one loopback and one network address only the
    // first kind is kept. async_connect() then tries the kept ones in order.
    for (const auto& entry : results) {
      if (entry.endpoint().address().is_loopback()) local.push_back(entry.endpoint());
    }
    if (local.empty()) {
      error = "The diagnostics server must run on this machine (a loopback address)";
      log_error("Diagnostics connect error: " + error);
      return false;
    }
    bool connected = false;
    asio::async_connect(channel->socket, local,
                        [&](const boost::system::error_code& e, const tcp::endpoint&) {
                          ec = e;
                          connected = true;
                        });
    if (!run_until(channel->io, connected, greetingLimit_, &cancel)) {
      throw std::runtime_error(cancel ? "Connection cancelled" : "Connection timed out");
    }
    if (ec) throw boost::system::system_error(ec);
    qDebug() << "Diagnostics connected, starting handshake";

    // The maximum size bounds what a receiver can make this side hold: a buffer that fills up
    // without a newline ends the read with an error.
    asio::streambuf greeting(kMaxGreeting);
    bool read = false;
    asio::async_read_until(channel->socket, greeting, '\n',
                           [&](const boost::system::error_code& e, std::size_t) {
                             ec = e;
                             read = true;
                           });
    // The greeting has a time limit: a receiver that stays silent does not hold the start-up.
    if (!run_until(channel->io, read, greetingLimit_, &cancel)) {
      throw std::runtime_error(cancel ? "Connection cancelled"
                                      : "The diagnostics server sent no greeting in time");
    }
    if (ec) throw boost::system::system_error(ec);
    // Whose program took the connection, asked once it has accepted (and so greeted): a socket
    // still waiting in the listener's queue has no owner of its own yet. Nothing has been sent.
    if (const std::string refusal = receiver_refusal(peerOwners_.get(), channel->socket);
        !refusal.empty()) {
      error = refusal;
      log_error("Diagnostics connect error: " + error);
      return false;
    }
    std::string line(asio::buffers_begin(greeting.data()), asio::buffers_end(greeting.data()));
    // The read may deliver bytes beyond the newline, so the line is cut just after the first one.
    line = line.substr(0, line.find('\n') + 1);
    qDebug().noquote() << "Diagnostics handshake: " + QString::fromStdString(line);
    const std::string word = protocol_word();
    // Expects the word, one character of any kind, then "v1". "VQDIAG v1\n" has 10 characters, at
    // least the 9 required, with "v1" at index 7. The size is tested first because compare()
    // throws for a position past the end.
    const bool accepted = line.size() >= word.size() + 3 &&
                          line.compare(0, word.size(), word) == 0 &&
                          line.compare(word.size() + 1, 2, "v1") == 0;
    if (!accepted) {
      // Passing ec keeps a failed write from throwing, which would replace the protocol error text
      // set below.
      asio::write(channel->socket, asio::buffer("KO\n", 3), ec);
      log_error("Diagnostics protocol error");
      error = "A protocol error has occurred. Ensure to use a compatible server";
      return false;
    }
    qDebug() << "Diagnostics handshake successful";
    // The throwing form: if the receiver cannot be told OK, the catch below fails the attempt and
    // no send thread is started.
    asio::write(channel->socket, asio::buffer("OK\n", 3));
    // Held until the return, so sendLoop() cannot get past its first lock before these members are
    // set. It ends at once if it finds running_ false.
    std::lock_guard lock(mutex_);
    channel_ = std::move(channel);
    running_ = true;
    connected_ = true;
    sendThread_ = std::thread([this] { sendLoop(); });
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    log_error(std::string("Diagnostics connect error: ") + e.what());
    return false;
  }
}

void Diagnostics::send(const std::string& type, const std::string& payload) {
  if (!connected_) return;
  const int64_t time = now_ms();
  std::unique_lock lock(mutex_);
  // The number is used up even when a full queue drops the record, so a gap shows the receiver a
  // loss. Numbers follow the queue's order; the time is read before the lock, so stamps from
  // several threads may be slightly out of order.
  const uint64_t number = sequence_++;
  if (pending_.size() >= kMaxPending) return;
  // The leading number is the length in bytes from the first bar on. Time 1700000000000, number 7,
  // type "log" and payload "I|hi" make a body of 25 bytes and the frame
  // "25|1700000000000|7|log|I|hi".
  std::string body = "|" + std::to_string(time) + "|" + std::to_string(number) + "|" + type + "|";
  body += payload;
  pending_.push_back(std::to_string(body.size()) + body);
  // Unlocked before the notification, so the woken thread does not run straight into a held mutex.
  lock.unlock();
  wake_.notify_one();
}

void Diagnostics::sendLoop() {
  for (;;) {
    std::string frame;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return !pending_.empty() || !running_; });
      // Tested before the queue is touched: a stop wins over frames still waiting.
      if (!running_) break;
      // Moved out of the queue so that the write runs without mutex_ and send() is not held up by
      // the network.
      frame = std::move(pending_.front());
      pending_.pop_front();
    }
    boost::system::error_code ec;
    bool written = false;
    // The buffer only refers to `frame`, which must stay alive and unchanged while the write is in
    // progress.
    asio::async_write(channel_->socket, asio::buffer(frame),
                      [&](const boost::system::error_code& e, std::size_t) {
                        ec = e;
                        written = true;
                      });
    // Waits in short turns, so that a stop never waits on a receiver that stopped reading.
    const auto limit = std::chrono::steady_clock::now() + writeLimit_;
    channel_->io.restart();
    bool stopping = false;
    while (!written) {
      channel_->io.run_for(50ms);
      if (channel_->io.stopped()) channel_->io.restart();
      std::lock_guard lock(mutex_);
      if (!running_) {
        stopping = true;
        break;
      }
      // The limit covers the whole frame, not one slice, so a receiver that takes a few bytes now
      // and then still runs out of time.
      if (std::chrono::steady_clock::now() >= limit) {
        ec = asio::error::timed_out;
        break;
      }
    }
    // A stop is no failure: it leaves for the plain close at the end and reports nothing.
    if (stopping) break;
    if (ec || !written) {
      // Reported once; the channel stays closed for the rest of the run.
      connected_ = false;
      boost::system::error_code ignored;
      channel_->socket.close(ignored);
      const std::string message = ec.message();
      // connected_ is false by now, so send() refuses records that the handler or the log line
      // might cause. After the return sendThread_ is still joinable, by which connect() knows that
      // the channel was used.
      if (onFailure_) {
        onFailure_(message);
      } else {
        log_error("Diagnostics server error: " + message);
        show_server_error(QString::fromStdString(message));
      }
      return;
    }
  }
  boost::system::error_code ignored;
  channel_->socket.close(ignored);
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
  // Reached only by a value outside the listed levels. Without a default label, compilers can warn
  // when a new level has no letter.
  return "?";
}

void Diagnostics::write(LogLevel level, const std::string& text) {
  // Spares the conversion when nobody listens; send() makes the same test itself. The level goes
  // before the text: an Error "disk full" becomes the payload "E|disk full".
  if (!connected_) return;
  // Invalid UTF-8 becomes replacement characters.
  send("log", std::string(levelLetter(level)) + "|" + QString::fromUtf8(text).toStdString());
}

// True once the object exists, connected or not; without a connection send() drops the record.
bool diagnostics_enabled() { return Diagnostics::existing() != nullptr; }

void diagnostics_send(const std::string& type, const std::string& payload) {
  // The local shared_ptr keeps the object alive for the length of the call.
  if (auto sender = Diagnostics::existing()) sender->send(type, payload);
}

void diagnostics_send(const std::string& type, const QString& payload) {
  if (auto sender = Diagnostics::existing()) sender->send(type, payload.toStdString());
}

void diagnostics_send_text(const std::string& type, const std::string& text) {
  // A bare string literal converts to std::string and to QString alike, which can make
  // diagnostics_send() ambiguous; here the parameter's type settles it.
  diagnostics_send(type, text);
}

void diagnostics_send_json(const std::string& type, const QJsonObject& json) {
  auto sender = Diagnostics::existing();
  if (!sender) return;
  // Edits a copy, so the caller's object keeps its key: {"email":"x","id":1} goes out as {"id":1}.
  QJsonObject copy = json;
  copy.remove(QStringLiteral("email"));
  sender->send(type, QJsonDocument(copy).toJson(QJsonDocument::Compact).toStdString());
}

void diagnostics_send_json(const std::string& type, const QJsonArray& json) {
  if (auto sender = Diagnostics::existing()) {
    sender->send(type, QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString());
  }
}
