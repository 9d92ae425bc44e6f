#include "client/capture/dns_override_relay.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>

#include "client/common/job_waits.h"
#include "client/dns/dns_message.h"
#include "client/log/log.h"

namespace asio = boost::asio;

namespace {
constexpr std::size_t kLargestAnswer = 65536;
}  // namespace

struct DnsOverrideRelay::Query {
  Query(asio::io_context& io, const asio::ip::udp::endpoint& to, std::span<const std::uint8_t> data,
        Answered done, std::shared_ptr<std::atomic<std::size_t>> count)
      : socket(io),
        timer(io),
        server(to),
        query(data.begin(), data.end()),
        answered(std::move(done)),
        under_way(std::move(count)) {}
  ~Query() { under_way->fetch_sub(1); }

  asio::ip::udp::socket socket;
  asio::steady_timer timer;
  const asio::ip::udp::endpoint server;
  const std::vector<std::uint8_t> query;
  Answered answered;
  const std::shared_ptr<std::atomic<std::size_t>> under_way;
  std::vector<std::uint8_t> answer = std::vector<std::uint8_t>(kLargestAnswer);
  bool finished = false;
};

DnsOverrideRelay::DnsOverrideRelay() : under_way_(std::make_shared<std::atomic<std::size_t>>(0)) {}

DnsOverrideRelay::~DnsOverrideRelay() { stop(); }

bool DnsOverrideRelay::relay(const asio::ip::udp::endpoint& server,
                             std::span<const std::uint8_t> query, Answered answered) {
  if (query.size() < dns::kHeaderLength) return false;
  if (under_way_->fetch_add(1) >= kMaxQueries) {
    under_way_->fetch_sub(1);
    return false;
  }
  std::lock_guard lock(mutex_);
  if (!io_) {
    io_ = std::make_unique<asio::io_context>(1);
    thread_ = std::thread([io = io_.get()] {
      const auto work = asio::make_work_guard(*io);
      io->run();
    });
  }
  // From here on the query's record counts itself out.
  auto record = std::make_shared<Query>(*io_, server, query, std::move(answered), under_way_);
  asio::post(*io_, [record] { start(record); });
  return true;
}

void DnsOverrideRelay::stop() {
  std::unique_ptr<asio::io_context> io;
  std::thread thread;
  {
    std::lock_guard lock(mutex_);
    io = std::move(io_);
    thread = std::move(thread_);
  }
  if (!io) return;
  io->stop();
  join_thread(thread);
  // The queries' handlers go with the context, never run: their sockets close unanswered.
  io.reset();
}

void DnsOverrideRelay::start(const std::shared_ptr<Query>& query) {
  boost::system::error_code error;
  query->socket.open(query->server.protocol(), error);
  // Connected: the system takes only the server's datagrams for it.
  if (!error) query->socket.connect(query->server, error);
  if (!error) query->socket.send(asio::buffer(query->query), 0, error);
  if (error) {
    log_warning_format(make_log_format("[Proxy] DnsOverride: cannot ask %1%: %2%") %
                       query->server.address().to_string() % error.message());
    finish(*query);
    return;
  }
  query->timer.expires_after(kAnswerWait);
  query->timer.async_wait([query](const boost::system::error_code& waited) {
    if (!waited) finish(*query);
  });
  receive(query);
}

void DnsOverrideRelay::receive(const std::shared_ptr<Query>& query) {
  query->socket.async_receive(asio::buffer(query->answer),
                              [query](const boost::system::error_code& error, std::size_t n) {
                                received(query, error, n);
                              });
}

void DnsOverrideRelay::received(const std::shared_ptr<Query>& query,
                                const boost::system::error_code& error, std::size_t length) {
  if (query->finished) return;
  // The server refused (its port closed) or the socket went: the asking program's resolver asks
  // again in its time.
  if (error) {
    finish(*query);
    return;
  }
  // Whichever port the server was asked on, its answer is read as a DNS server's.
  const std::uint8_t* data = query->answer.data();
  if (!dns::is_dns_response(data, length, dns::kPort) ||
      dns::message_id(data) != dns::message_id(query->query.data())) {
    receive(query);
    return;
  }
  query->answer.resize(length);
  const Answered answered = std::move(query->answered);
  finish(*query);
  answered(std::move(query->answer));
}

void DnsOverrideRelay::finish(Query& query) {
  query.finished = true;
  boost::system::error_code ignored;
  query.timer.cancel();
  query.socket.close(ignored);
}
