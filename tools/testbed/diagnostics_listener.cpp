/*
 * Accepts loopback connections, greets them according to a chosen mode and takes what the peer
 * sends apart into JSON records that a test can ask for. start() keeps one accept pending; an
 * accepted socket becomes a Connection with its own copy of the current mode, whose begin() sends
 * the greeting and starts the chain of read(), take() and parse(). control() works on the same
 * connection list: it reports the records, sets the mode for later connections, switches reading
 * on or off and empties the list. This state has no lock, so the handlers and control() must share
 * one thread.
 */
#include "tools/testbed/diagnostics_listener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <set>

namespace velquor_testbed {

namespace asio = boost::asio;
namespace json = boost::json;
using tcp = asio::ip::tcp;

namespace {

constexpr uint32_t kLoopback = 0x7F000001;  // 127.0.0.1, host order
constexpr size_t kShownPayload = 256;
constexpr const char* kGreeting = "VQDIAG v1 velquor-testbed\n";

// control() checks names against this set because begin() has no branch for an unlisted one: it
// would send no greeting and read, just as "silent" does.
const std::set<std::string>& known_modes() {
  static const std::set<std::string> modes = {"good",          "wrong_version", "no_line_feed",
                                              "silent",        "stops_reading", "closes",
                                              "closes_early"};
  return modes;
}

}  // namespace

// A pending read holds a shared pointer to the object, so it outlives its removal from the
// listener's list until the handler has run. It must therefore be owned by a shared_ptr before
// begin() is called. A closed connection stays in the list, with its record, until the list is
// cleared.
struct DiagnosticsListener::Connection : std::enable_shared_from_this<Connection> {
  explicit Connection(tcp::socket s, std::string m) : socket(std::move(s)), mode(std::move(m)) {}

  tcp::socket socket;
  std::string mode;
  // True while a read is pending, which keeps a second one from being started into the same chunk.
  bool reading = false;
  bool closed = false;
  uint64_t bytes = 0;
  std::string answer;
  std::string pending;  // read and not yet a whole frame
  // Up to 64 bytes of the first malformed frame. Being non-empty is also the flag that ends
  // parsing, while bytes goes on counting.
  std::string bad;
  json::array frames;
  std::array<char, 64 * 1024> chunk{};

  void begin() {
    std::string greeting;
    if (mode == "good" || mode == "stops_reading" || mode == "closes") greeting = kGreeting;
    if (mode == "wrong_version") greeting = "VQDIAG v2\n";
    if (mode == "no_line_feed") greeting = std::string(40, 'x');
    if (mode == "closes_early") greeting = "VQDIAG";
    boost::system::error_code error;
    // The overload with an error code keeps a peer that is already gone from throwing out of the
    // accept handler.
    if (!greeting.empty()) asio::write(socket, asio::buffer(greeting), error);
    if (mode == "closes_early") return close();
    if (mode != "stops_reading") read();
  }

  void close() {
    boost::system::error_code ignored;
    socket.close(ignored);
    // The handler of an aborted read still runs after the close; this flag makes it return before
    // it touches the record.
    closed = true;
    reading = false;
  }

  void read() {
    if (reading || closed) return;
    reading = true;
    // "closes" takes the answer alone, then closes.
    const size_t limit = mode == "closes" ? 3 - std::min<size_t>(answer.size(), 3) : chunk.size();
    // In "closes" mode the limit is what the answer still lacks: after a first read of 1 byte it
    // is 2, so no byte of a frame is taken from the socket.
    socket.async_read_some(asio::buffer(chunk.data(), limit),
                           [self = shared_from_this()](boost::system::error_code error, size_t n) {
                             self->reading = false;
                             if (self->closed) return;
                             if (error) {
                               self->closed = true;
                               return;
                             }
                             self->take(std::string_view(self->chunk.data(), n));
                             if (self->mode == "closes" && self->answer.size() == 3) {
                               return self->close();
                             }
                             // A read already pending when reading is switched off still delivers
                             // its chunk; the chain then stops here.
                             if (self->mode != "stops_reading" || self->resumed) self->read();
                           });
  }

  void take(std::string_view data) {
    bytes += data.size();
    // The answer may come split or together with frames. Of "OK\n13|" in one chunk, 3 bytes go to
    // the answer and "13|" goes on to pending.
    const size_t for_answer = std::min(data.size(), 3 - std::min<size_t>(answer.size(), 3));
    answer.append(data.substr(0, for_answer));
    data.remove_prefix(for_answer);
    if (!bad.empty()) return;
    pending.append(data);
    size_t at = 0;
    // With "13|5|1|log|abcd" the bar is at 2 and the length is 13, so the body is "|5|1|log|abcd"
    // and the next frame starts at 2 + 13 = 15. Without a bar or with too short a body, the loop
    // ends and the tail waits for the next chunk.
    while (at < pending.size()) {
      const size_t bar = pending.find('|', at);
      if (bar == std::string::npos) break;
      size_t length = 0;
      const auto parsed = std::from_chars(pending.data() + at, pending.data() + bar, length);
      // The number must fill all the text before the bar, so "1x|" is refused, as is an empty or
      // overflowing one. Zero cannot be right, since the length counts the bar itself.
      if (parsed.ec != std::errc() || parsed.ptr != pending.data() + bar || length == 0) {
        bad = pending.substr(at, 64);
        pending.clear();
        return;
      }
      if (pending.size() - bar < length) break;
      const std::string_view body = std::string_view(pending).substr(bar, length);
      if (std::count(body.begin(), body.end(), '|') < 4) {  // no "|ms|sequence|type|"
        bad = std::string(body.substr(0, 64));
        pending.clear();
        return;
      }
      frames.push_back(parse(body));
      at = bar + length;
    }
    // One erase after the loop, because the offsets and the body views point into pending while
    // frames are being taken.
    pending.erase(0, at);
  }

  // "|ms|sequence|type|payload" as a record.
  static json::object parse(std::string_view body) {
    json::object frame;
    std::string_view rest = body.substr(1);
    const auto field = [&rest]() {
      const size_t bar = rest.find('|');
      const std::string_view value = rest.substr(0, bar);
      rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
      return value;
    };
    const std::string_view time = field();
    const std::string_view sequence = field();
    const std::string_view type = field();
    int64_t number = 0;
    frame["time"] = std::from_chars(time.data(), time.data() + time.size(), number).ec == std::errc()
                        ? json::value(number)
                        : json::value(nullptr);
    frame["sequence"] = std::from_chars(sequence.data(), sequence.data() + sequence.size(), number)
                                    .ec == std::errc()
                            ? json::value(number)
                            : json::value(nullptr);
    frame["type"] = type;
    // What follows the third field is payload, further bars included; payload_size tells its full
    // length when the text is cut.
    frame["payload"] = rest.substr(0, kShownPayload);
    frame["payload_size"] = rest.size();
    return frame;
  }

  json::object record() const {
    json::object entry;
    entry["mode"] = mode;
    entry["answer"] = answer;
    entry["bytes"] = bytes;
    entry["closed"] = closed;
    entry["frames"] = frames;
    if (!bad.empty()) entry["bad"] = bad;
    return entry;
  }

  bool resumed = false;
};

DiagnosticsListener::DiagnosticsListener(asio::io_context& io, uint16_t port)
    : acceptor_(io, tcp::endpoint(asio::ip::make_address_v4(kLoopback), port)) {
  // Read back because port 0 lets the system choose. The acceptor already listens here, so clients
  // can connect before start() and wait in the backlog.
  port_ = acceptor_.local_endpoint().port();
}

DiagnosticsListener::~DiagnosticsListener() { stop(); }

void DiagnosticsListener::start() { accept(); }

void DiagnosticsListener::stop() {
  if (stopped_) return;
  // Set before the acceptor closes, so that the aborted accept handler does not start another
  // accept. It also makes the destructor's second call harmless.
  stopped_ = true;
  boost::system::error_code ignored;
  acceptor_.close(ignored);
  for (const auto& connection : connections_) connection->close();
}

void DiagnosticsListener::accept() {
  acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
    if (stopped_) return;
    if (!error) {
      auto connection = std::make_shared<Connection>(std::move(socket), mode_);
      connections_.push_back(connection);
      connection->begin();
    }
    accept();
  });
}

std::optional<Answer> DiagnosticsListener::control(const Exchange& exchange,
                                                   const std::string& name) {
  if (name == "diagnostics") {
    json::object state;
    state["port"] = port_;
    state["mode"] = mode_;
    json::array connections;
    for (const auto& connection : connections_) connections.push_back(connection->record());
    state["connections"] = std::move(connections);
    return json_answer(200, json::serialize(state));
  }
  if (exchange.method != "POST") return std::nullopt;
  if (name == "diagnostics/clear") {
    for (const auto& connection : connections_) connection->close();
    connections_.clear();
    return text_answer(200, "cleared");
  }
  if (name != "diagnostics/mode" && name != "diagnostics/reading") return std::nullopt;
  boost::system::error_code error;
  const json::value body = json::parse(exchange.body, error);
  if (error || !body.is_object()) return text_answer(400, "the body must be a JSON object");
  if (name == "diagnostics/mode") {
    const json::value* mode = body.as_object().if_contains("mode");
    // The order matters: the pointer and the type are checked before get_string() is used.
    if (mode == nullptr || !mode->is_string() || known_modes().count(std::string(mode->get_string())) == 0) {
      return text_answer(400, "\"mode\" must be one of good, wrong_version, no_line_feed, silent, "
                              "stops_reading, closes, closes_early");
    }
    mode_ = std::string(mode->get_string());
    return text_answer(200, mode_);
  }
  const json::value* on = body.as_object().if_contains("on");
  if (on == nullptr || !on->is_bool()) return text_answer(400, "\"on\" must be true or false");
  for (const auto& connection : connections_) {
    if (connection->mode != "stops_reading") continue;
    // This reaches connections that exist now; one accepted later starts with resumed false and
    // needs its own request.
    connection->resumed = on->get_bool();
    if (connection->resumed) connection->read();
  }
  return text_answer(200, on->get_bool() ? "reading" : "not reading");
}

}  // namespace velquor_testbed
