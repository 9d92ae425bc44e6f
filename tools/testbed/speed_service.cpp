/*
 * Runs a small HTTP server on a thread of its own that plays the part of a speed-test site: it
 * serves a configuration, a server list, a latency file, generated downloads and an upload sink.
 * accept_loop() spawns one serve() coroutine per connection, which reads one request, answers it
 * and closes. pace() holds transfers to a shared rate, while sample() records the byte counts over
 * time. control() may run on another thread, so what it changes is atomic or guarded by the mutex;
 * the sockets, the timer and the pacing times belong to the server thread once start() has run.
 */
#include "tools/testbed/speed_service.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

namespace velquor_testbed {

namespace asio = boost::asio;
namespace json = boost::json;
using tcp = asio::ip::tcp;

namespace {

// Errors come back as values next to the result, so a broken connection ends a coroutine through
// an ordinary check instead of an exception.
constexpr auto kUseTuple = asio::as_tuple(asio::use_awaitable);
constexpr size_t kBlock = 64 * 1024;
// A head that reaches this size without its blank line makes the read fail, and the connection
// closes unanswered.
constexpr size_t kMaxHead = 16 * 1024;
// The series keeps at most this many points (over half an hour of transfers at one a 10 ms).
constexpr size_t kMaxSeries = 200'000;
constexpr int kMaxDownloadCode = 10'000;
constexpr size_t kMaxTargets = 1024;

int64_t steady_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string closing_answer(int status, std::string body, const char* type = "text/plain") {
  Answer answer = typed_answer(status, std::move(body), type);
  answer.close_after = true;
  return serialize_answer(answer);
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// "randomNxN.jpg" with both numbers equal and within range: N; otherwise nothing.
std::optional<int> download_code(std::string_view name) {
  constexpr std::string_view kPrefix = "random";
  constexpr std::string_view kSuffix = ".jpg";
  if (name.size() <= kPrefix.size() + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
      name.substr(name.size() - kSuffix.size()) != kSuffix) {
    return std::nullopt;
  }
  const std::string_view dims =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  const size_t x = dims.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  int width = 0;
  int height = 0;
  const auto w = std::from_chars(dims.data(), dims.data() + x, width);
  const auto h = std::from_chars(dims.data() + x + 1, dims.data() + dims.size(), height);
  // from_chars stops at the first character that is no digit, so the end pointers are checked to
  // refuse "12ax12". It also accepts a minus sign, which the lower bound catches.
  // "random350x350.jpg" gives 350; "random350x351.jpg" gives nothing.
  if (w.ec != std::errc() || w.ptr != dims.data() + x || h.ec != std::errc() ||
      h.ptr != dims.data() + dims.size() || width != height || width < 1 ||
      width > kMaxDownloadCode) {
    return std::nullopt;
  }
  return width;
}

}  // namespace

struct SpeedService::State {
  // Sockets whose download may still have bytes the client has not acknowledged (this thread).
  // Declared before the I/O context: its destruction ends the connections still waiting, and
  // each of them takes its socket out of this set as it ends.
  std::set<int> streaming;

  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer sampler{io};
  std::string host;  // "address:port" as the server lists name it
  uint16_t port = 0;
  std::thread thread;
  std::atomic<bool> running{false};

  // In these four, 0 means the normal answer and another value is the HTTP status to send instead.
  std::atomic<int> config_status{0};
  std::atomic<int> list_status{0};
  std::atomic<int> latency_status{0};
  std::atomic<int> upload_status{0};
  // The link's rate each way in bytes per second (0: as fast as loopback goes), and when each
  // way's link is free again for the next block (this thread).
  std::atomic<uint64_t> rate{0};
  // Both times start at the clock's origin, which lies in the past, so the first block does not
  // wait.
  std::chrono::steady_clock::time_point download_free_at;
  std::chrono::steady_clock::time_point upload_free_at;
  std::atomic<uint64_t> requests{0};
  std::atomic<uint64_t> downloaded{0};
  std::atomic<uint64_t> uploaded{0};

  std::mutex mutex;  // the series and the targets
  std::vector<std::array<int64_t, 3>> series;
  // The request targets (path and query) of the latest requests, oldest first.
  std::deque<std::string> targets;

  // Download bytes the clients acknowledged: those written less what the sockets still hold.
  int64_t acknowledged_downloads() const {
    // SIOCOUTQ gives the bytes in a socket's send queue that the peer has not acknowledged. With
    // 65536 bytes written and 20000 still queued, 45536 count as acknowledged.
    int64_t held = 0;
    for (const int fd : streaming) {
      int queued = 0;
      if (ioctl(fd, SIOCOUTQ, &queued) == 0 && queued > 0) held += queued;
    }
    return static_cast<int64_t>(downloaded.load()) - held;
  }

  // Waits until `bytes` more fit through the link one way: every stream of that way shares it.
  asio::awaitable<void> pace(std::chrono::steady_clock::time_point& free_at, size_t bytes) {
    const uint64_t per_second = rate.load();
    if (per_second == 0) co_return;
    const auto now = std::chrono::steady_clock::now();
    // The later of the two times, so an idle link saves up no credit. At 1,000,000 bytes per
    // second a 65,536-byte block takes 65.536 ms: the first caller starts at once and moves
    // free_at on by that much, and a second one arriving at the same moment waits until then.
    const auto start = std::max(now, free_at);
    // Reserved before the wait below, so other streams that run meanwhile queue up behind this
    // one.
    free_at = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double>(static_cast<double>(bytes) /
                                                        static_cast<double>(per_second)));
    if (start <= now) co_return;
    asio::steady_timer wait(io, start);
    co_await wait.async_wait(kUseTuple);
  }

  asio::awaitable<void> accept_loop() {
    for (;;) {
      auto [error, socket] = co_await acceptor.async_accept(kUseTuple);
      if (error) {
        if (error == asio::error::operation_aborted) co_return;
        continue;
      }
      asio::co_spawn(io, serve(std::move(socket)), asio::detached);
    }
  }

  // Every 10 ms: a point when the counts moved since the last one.
  void sample() {
    const auto down = acknowledged_downloads();
    const auto up = static_cast<int64_t>(uploaded.load());
    {
      std::lock_guard lock(mutex);
      // A full series takes no more points, though the timer goes on. Until then a gap between two
      // times means that the counts did not change in between.
      if (series.size() < kMaxSeries &&
          (series.empty() || series.back()[1] != down || series.back()[2] != up)) {
        series.push_back({steady_ms(), down, up});
      }
    }
    sampler.expires_after(std::chrono::milliseconds(10));
    sampler.async_wait([this](const boost::system::error_code& error) {
      if (!error) sample();
    });
  }

  std::string config_document(const std::string& client) const {
    return "<settings><client ip=\"" + client +
           "\" isp=\"Testbed ISP\" lat=\"48.85\" lon=\"2.35\"/>"
           "<server-config ignoreids=\"9\"/><upload threads=\"2\"/>"
           "<socket-upload maxthreads=\"4\"/></settings>";
  }

  // This port as server "1", an ignored server "9" and one without a name, "3".
  std::string list_document() const {
    const std::string url = "http://" + host + "/speedtest/upload";
    const auto server = [&](const char* id, const char* name, const char* lat, const char* lon) {
      return "<server url=\"" + url + "\" lat=\"" + lat + "\" lon=\"" + lon + "\" name=\"" + name +
             "\" country=\"Here\" id=\"" + id + "\" host=\"" + host + "\"/>";
    };
    return "<settings><servers>" + server("1", "Near", "48.86", "2.34") +
           server("9", "Ignored", "40", "2") + server("3", "", "40", "2") + "</servers></settings>";
  }

  asio::awaitable<void> serve(tcp::socket socket) {
    std::string buffer;
    auto [read_error, head_size] = co_await asio::async_read_until(
        socket, asio::dynamic_buffer(buffer, kMaxHead), "\r\n\r\n", kUseTuple);
    if (read_error) co_return;
    // A view into buffer, which must stay unchanged while the view is in use. Bytes after
    // head_size, if there are some, are the start of the body.
    const std::string_view head(buffer.data(), head_size);
    const size_t line_end = head.find("\r\n");
    const std::string_view line = head.substr(0, line_end);
    const size_t space1 = line.find(' ');
    const size_t space2 = line.find(' ', space1 + 1);
    if (space1 == std::string_view::npos || space2 == std::string_view::npos) co_return;
    const std::string method(line.substr(0, space1));
    std::string path(line.substr(space1 + 1, space2 - space1 - 1));
    {
      std::lock_guard lock(mutex);
      if (targets.size() >= kMaxTargets) targets.pop_front();
      targets.push_back(path);
    }
    path = path.substr(0, path.find('?'));
    uint64_t length = 0;
    bool has_length = false;
    // The final blank line comes through as an empty field without a colon, is skipped and leaves
    // `at` at head.size(), which ends the loop.
    for (size_t at = line_end + 2; at < head.size();) {
      const size_t end = head.find("\r\n", at);
      const std::string_view field = head.substr(at, end - at);
      at = end + 2;
      const size_t colon = field.find(':');
      if (colon == std::string_view::npos || !iequals(field.substr(0, colon), "content-length")) {
        continue;
      }
      std::string_view value = field.substr(colon + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      // A value that does not start with a number counts as no length, and an upload then runs
      // until the client ends its stream.
      has_length =
          std::from_chars(value.data(), value.data() + value.size(), length).ec == std::errc();
    }
    ++requests;
    boost::system::error_code ignored;
    const std::string client = [&] {
      const auto peer = socket.remote_endpoint(ignored);
      const auto address = peer.address();
      return address.is_v6() && address.to_v6().is_v4_mapped()
                 ? asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string()
                 : address.to_string();
    }();

    std::string reply;
    uint64_t body_left = 0;
    if (method == "POST" && path == "/speedtest/upload") {
      // Counted as it arrives: a stream the client cuts off still counts what came.
      uint64_t left = has_length ? length : UINT64_MAX;
      // The read for the head may have taken in part of the body. The smaller of the two sizes is
      // used so that bytes beyond the declared length are not counted.
      const uint64_t early = std::min<uint64_t>(left, buffer.size() - head_size);
      uploaded += early;
      left -= early;
      std::vector<char> chunk(kBlock);
      while (left > 0) {
        auto [error, n] = co_await socket.async_read_some(
            asio::buffer(chunk.data(), static_cast<size_t>(std::min<uint64_t>(left, chunk.size()))),
            kUseTuple);
        if (error) {
          if (has_length) co_return;  // cut off: nothing to answer
          break;                      // no length: the end of the stream ends the body
        }
        uploaded += n;
        left -= n;
        // Waiting between reads lets the receive buffer fill, so TCP's flow control slows the
        // client down.
        co_await pace(upload_free_at, n);
      }
      // Looked up after the body has come in, so a refused upload still adds to the counter.
      const int status = upload_status.load();
      reply = closing_answer(status ? status : 200, "size=" + std::to_string(length));
    } else if (method != "GET") {
      reply = closing_answer(405, "method not allowed");
    } else if (path == "/speedtest/config.xml") {
      const int status = config_status.load();
      reply = status ? closing_answer(status, "refused")
                     : closing_answer(200, config_document(client), "application/xml");
    } else if (path == "/speedtest/servers.xml" || path == "/speedtest/servers-static.xml") {
      const int status = list_status.load();
      reply = status ? closing_answer(status, "refused")
                     : closing_answer(200, list_document(), "application/xml");
    } else if (path == "/speedtest/latency.txt") {
      const int status = latency_status.load();
      reply = closing_answer(status ? status : 200, "test=test");
    } else if (const auto code = path.rfind("/speedtest/", 0) == 0
                                     ? download_code(std::string_view(path).substr(11))
                                     : std::nullopt) {
      // The 11 above is the length of "/speedtest/". The body is only measured here and sent later
      // in blocks, so the head is written by hand with the size it will have.
      body_left = download_bytes(*code);
      reply =
          "HTTP/1.1 200 OK\r\nServer: velquor-testbed\r\nContent-Type: image/jpeg\r\n"
          "Content-Length: " +
          std::to_string(body_left) + "\r\nConnection: close\r\n\r\n";
    } else {
      reply = closing_answer(404, "not found");
    }
    auto [write_error, written] =
        co_await asio::async_write(socket, asio::buffer(reply), kUseTuple);
    if (write_error) co_return;
    static const std::string block(kBlock, 'v');
    // Counted as acknowledged only once the client has closed (then every byte arrived).
    struct Streaming {
      // Leaves the set on every way out of the coroutine. As a local it is destroyed before the
      // socket parameter closes, so the set does not keep a descriptor number that the system may
      // hand to another connection.
      std::set<int>& set;
      int fd;
      Streaming(std::set<int>& s, int f) : set(s), fd(f) { set.insert(fd); }
      ~Streaming() { set.erase(fd); }
    } streaming_now(streaming, socket.native_handle());
    while (body_left > 0) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(body_left, block.size()));
      co_await pace(download_free_at, n);
      auto [error, sent] =
          co_await asio::async_write(socket, asio::buffer(block.data(), n), kUseTuple);
      // Added before the error check, so a write that broke off still counts the part that went
      // out.
      downloaded += sent;
      if (error) co_return;
      body_left -= sent;
    }
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    // Wait for the client to close, so the answer is not cut by a reset.
    char sink[256];
    for (;;) {
      auto [error, n] = co_await socket.async_read_some(asio::buffer(sink), kUseTuple);
      if (error) break;
    }
  }
};

// Listening begins here, so the port is known and clients can queue up before start(). The calls
// take no error code and therefore throw, for instance when the address is malformed or the port
// is taken.
SpeedService::SpeedService(const std::string& address, uint16_t port)
    : state_(std::make_unique<State>()) {
  const tcp::endpoint endpoint(asio::ip::make_address(address), port);
  state_->acceptor.open(endpoint.protocol());
  state_->acceptor.set_option(tcp::acceptor::reuse_address(true));
  state_->acceptor.bind(endpoint);
  state_->acceptor.listen();
  state_->port = state_->acceptor.local_endpoint().port();
  const auto bound = state_->acceptor.local_endpoint().address();
  // An IPv6 address needs brackets to keep its colons apart from the one before the port, as in
  // "[::1]:8080".
  state_->host = (bound.is_v6() ? "[" + bound.to_string() + "]" : bound.to_string()) + ":" +
                 std::to_string(state_->port);
}

SpeedService::~SpeedService() { stop(); }

uint16_t SpeedService::port() const { return state_->port; }

uint64_t SpeedService::download_bytes(int code) {
  // Code 350 gives 122500 * 245388 / 122500 = 245388, and code 1000 gives 2003167. Multiplying
  // first keeps the rounding to the last step; the largest code a request may name, 10000, needs
  // about 2.5e13, which 64 bits hold.
  return static_cast<uint64_t>(code) * static_cast<uint64_t>(code) * 245388u / 122500u;
}

void SpeedService::start() {
  if (state_->running.exchange(true)) return;
  State* state = state_.get();
  // The accept loop and the first sample are set up before the thread starts, so run() finds work
  // waiting and sample() does not race with the server thread.
  asio::co_spawn(state->io, state->accept_loop(), asio::detached);
  state->sample();
  state->thread = std::thread([state] { state->io.run(); });
}

void SpeedService::stop() {
  if (!state_->running.exchange(false)) return;
  // The acceptor and the timer are in use on the server thread, so they are closed there. The join
  // makes sure that thread has ended before the destructor frees the state.
  asio::post(state_->io, [state = state_.get()] {
    boost::system::error_code ignored;
    state->acceptor.close(ignored);
    state->sampler.cancel();
    state->io.stop();
  });
  if (state_->thread.joinable()) state_->thread.join();
}

std::optional<Answer> SpeedService::control(const Exchange& exchange, const std::string& name) {
  State& state = *state_;
  if (name == "speed") {
    json::object answer;
    answer["port"] = state.port;
    answer["requests"] = state.requests.load();
    answer["downloaded"] = state.downloaded.load();
    answer["uploaded"] = state.uploaded.load();
    json::array series;
    {
      // Held just for the copy; turning it into text happens outside the lock, so sample() is not
      // kept waiting for that.
      std::lock_guard lock(state.mutex);
      series.reserve(state.series.size());
      for (const auto& [ms, down, up] : state.series) series.push_back(json::array{ms, down, up});
    }
    answer["series"] = std::move(series);
    json::array targets;
    {
      std::lock_guard lock(state.mutex);
      for (const std::string& target : state.targets) targets.emplace_back(target);
    }
    answer["targets"] = std::move(targets);
    return json_answer(200, json::serialize(answer));
  }
  if (name == "speed/clear" && exchange.method == "POST") {
    state.requests = 0;
    state.downloaded = 0;
    state.uploaded = 0;
    std::lock_guard lock(state.mutex);
    // An empty series makes the next sample add a point even if no bytes moved, so the new series
    // has a starting value.
    state.series.clear();
    state.targets.clear();
    return text_answer(200, "cleared");
  }
  if (name == "speed/rate" && exchange.method == "POST") {
    boost::system::error_code error;
    const json::value body = json::parse(exchange.body, error);
    const json::value* mbps =
        !error && body.is_object() ? body.as_object().if_contains("mbps") : nullptr;
    if (mbps == nullptr || !mbps->is_int64() || mbps->get_int64() < 0 ||
        mbps->get_int64() > 1'000'000) {
      return text_answer(400, "the body must be {\"mbps\":N}, N from 0 (no limit) to 1000000");
    }
    // Megabits to bytes: 100 becomes 12,500,000 bytes per second. The limit of 1000000 gives 10^12
    // before the division, well inside 64 bits.
    state.rate = static_cast<uint64_t>(mbps->get_int64()) * 1'000'000 / 8;
    return text_answer(200, "set");
  }
  if (name == "speed/answers" && exchange.method == "POST") {
    boost::system::error_code error;
    const json::value body = json::parse(exchange.body, error);
    if (error || !body.is_object()) return text_answer(400, "the body must be a JSON object");
    const std::pair<const char*, std::atomic<int>*> fields[] = {{"config", &state.config_status},
                                                                {"lists", &state.list_status},
                                                                {"latency", &state.latency_status},
                                                                {"upload", &state.upload_status}};
    for (const auto& [key, status] : fields) {
      const json::value* value = body.as_object().if_contains(key);
      if (value == nullptr) continue;
      // A value that is not an integer becomes -1, which fails the range check below.
      const auto number = value->is_int64() ? value->get_int64() : -1;
      if (number != 0 && (number < 100 || number > 599)) {
        return text_answer(400, std::string("\"") + key + "\" must be 0 or an HTTP status");
      }
      status->store(static_cast<int>(number));
    }
    return text_answer(200, "set");
  }
  return std::nullopt;
}

}  // namespace velquor_testbed
