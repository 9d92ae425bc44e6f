#include "libvelquor/webservice/web_service.h"

#include <strings.h>
#include <algorithm>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <exception>
#include <limits>
#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/system_error_code.h"
#include "libvelquor/webservice/web_service_constants.h"

namespace libvelquor {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kUseTuple = asio::as_tuple(asio::use_awaitable);

// Built-in endpoints of the deployment.
constexpr const char* kBuiltInHosts[] = {"ws1.velquor.net", "ws2.velquor.net", "ws3.velquor.net",
                                         "ws4.velquor.net"};

int32_t saturated_ms(Clock::duration duration) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
  return static_cast<int32_t>(std::clamp<int64_t>(ms, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

Clock::time_point saturated_deadline(Clock::duration duration) {
  const auto now = Clock::now();
  if (duration > Clock::time_point::max() - now) return Clock::time_point::max();
  return now + duration;
}

Clock::duration seconds_duration(VELQUOR_SECONDS timeout) {
  constexpr int64_t kMaxSeconds =
      std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()).count();
  return std::chrono::seconds(std::clamp<int64_t>(timeout.seconds, 0, kMaxSeconds));
}

// Cancels the pending wait of `connect` once the last ping task has let go of it.
struct CancelTimerOnScopeExit {
  explicit CancelTimerOnScopeExit(std::weak_ptr<SteadyTimerWithIoContext> timer)
      : timer(std::move(timer)) {}
  CancelTimerOnScopeExit(const CancelTimerOnScopeExit&) = delete;
  CancelTimerOnScopeExit& operator=(const CancelTimerOnScopeExit&) = delete;

  ~CancelTimerOnScopeExit() {
    try {
      if (auto locked = timer.lock()) {
        try {
          locked->object.cancel();
        } catch (const boost::system::system_error& error) {
          log_error_fmt("Cannot cancel timer: {}", error.code().message());
        }
      }
    } catch (const std::exception& e) {
      log_error_fmt("Cannot perform timer cancellation destructor: {}", e.what());
    }
  }

  std::weak_ptr<SteadyTimerWithIoContext> timer;
};

const std::string* find_header(const std::map<std::string, std::string>& headers,
                               const char* name) {
  for (const auto& [key, value] : headers) {
    if (strcasecmp(key.c_str(), name) == 0) return &value;
  }
  return nullptr;
}

}  // namespace

struct WebService::Server {
  std::string host;
  uint16_t port = 0;
  std::shared_ptr<HttpsConnection> connection;
  std::string content_version;
  std::variant<std::monostate, Error, int32_t> result;
  int64_t sort_key_ms = 0;
};

WebService::WebService(const std::shared_ptr<asio::io_context>& io_context)
    : io_context(io_context) {
  for (const char* host : kBuiltInHosts) {
    auto endpoint = std::make_shared<WebServiceEndpoint>();
    endpoint->host = host;
    endpoint->port = 443;
    endpoints.push_back(std::move(endpoint));
  }
}

WebService::~WebService() = default;

WebServiceEndpoints WebService::get_endpoints_threadsafe() const {
  std::lock_guard lock(endpoints_mutex);
  return endpoints;
}

void WebService::set_endpoints_threadsafe(const char** hosts, const uint16_t* ports, size_t count) {
  WebServiceEndpoints fresh;
  fresh.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    auto endpoint = std::make_shared<WebServiceEndpoint>();
    endpoint->host = hosts[i];
    endpoint->port = ports[i];
    fresh.push_back(std::move(endpoint));
  }
  {
    std::lock_guard lock(endpoints_mutex);
    endpoints.swap(fresh);
  }
  // The old list is released here, outside the lock.
}

void WebService::set_server_events_interval(std::chrono::nanoseconds interval) {
  server_events_interval_ = interval;
}

void WebService::set_sync_ping_step_timeout(std::chrono::nanoseconds timeout) {
  sync_ping_step_timeout_ = timeout;
}

asio::awaitable<Error> WebService::send_http_request(const std::shared_ptr<HttpRequest>& request,
                                                     VELQUOR_HTTP_CODE& http_code,
                                                     std::string& body,
                                                     const BorrowedStopFlag& stop_flag,
                                                     bool send_content_version) {
  std::shared_ptr<HttpsConnection> slot = std::move(connection);
  connection.reset();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    if (stop_flag.is_stop_requested())
      co_return Error::fixed(VELQUOR_E_OPERATION_ABORTED, "Stopped.");
    if (!slot || attempt == 2) {
      log_debug_line("[WebService] Establish new connection...");
      auto connected = co_await connect(request->timeout, stop_flag);
      if (auto* error = std::get_if<Error>(&connected)) {
        co_return Error(error->code(), "{} (on connect)", *error);
      }
      slot = std::move(std::get<std::shared_ptr<HttpsConnection>>(connected));
    } else {
      log_debug_line("[WebService] Use existing connection");
    }
    if (!slot)
      co_return Error(VELQUOR_E_NOT_CONNECTED, "Connection is undefined (attempt {})", attempt);
    if (send_content_version) request->browser_pragma = content_version;

    Error error = co_await slot->send_request(request, http_code, body, stop_flag, nullptr);
    if (!error) {
      connection = std::move(slot);
      co_return Error::success();
    }
    if (attempt == 2) co_return error;
    log_debug_fmt("[WebService] Cannot send request in existing connection ({}), try again...",
                  error);
  }
  co_return Error::fixed(VELQUOR_E_NOT_CONNECTED, "Connection is undefined (attempt 2)");
}

namespace {

asio::awaitable<Result<int32_t>> ping_server(
    std::shared_ptr<asio::io_context> /*keeps the context alive*/,
    std::shared_ptr<HttpRequest> request, std::string host, uint16_t port,
    std::shared_ptr<HttpsConnection> connection, std::string* content_version,
    VELQUOR_SECONDS timeout, BorrowedStopFlag stop_flag) {
  log_debug_fmt("Ping {}:{}...", host, port);
  const auto start = Clock::now();
  Error error = co_await connection->connect(host.c_str(), port, timeout, stop_flag);
  if (error) co_return std::move(error);

  VELQUOR_HTTP_CODE code{0};
  std::string body;
  std::map<std::string, std::string> headers;
  const auto payload_start = Clock::now();
  error = co_await connection->send_request(request, code, body, stop_flag, &headers);
  if (error) co_return std::move(error);
  const auto payload_end = Clock::now();
  if (code.code != 200)
    co_return Error(VELQUOR_E_BAD_HTTP_RESPONSE, "Bad pong: HTTP {}", code.code);
  if (body != kPongText)
    co_return Error::fixed(VELQUOR_E_BAD_HTTP_RESPONSE, "Response is not a pong");
  if (const auto* version = find_header(headers, kContentVersionHeader)) {
    *content_version = *version;
  }
  const int32_t payload_ms = saturated_ms(payload_end - payload_start);
  const int32_t total_ms = saturated_ms(Clock::now() - start);
  log_debug_fmt("Ping to {} is {} (payload) and {} (total, used for selection) ms.", host,
                payload_ms, total_ms);
  co_return total_ms;
}

}  // namespace

asio::awaitable<Result<std::shared_ptr<HttpsConnection>>> WebService::connect(
    VELQUOR_SECONDS timeout, const BorrowedStopFlag& stop_flag) {
  using ConnectResult = Result<std::shared_ptr<HttpsConnection>>;
  log_debug_line("Ping servers over HTTPS...");
  const int64_t timeout_ms = timeout.seconds > std::numeric_limits<int64_t>::max() / 1000
                                 ? std::numeric_limits<int64_t>::max()
                                 : timeout.seconds * 1000;
  std::vector<std::shared_ptr<Server>> servers;
  {
    std::lock_guard lock(endpoints_mutex);
    for (const auto& endpoint : endpoints) {
      auto server = std::make_shared<Server>();
      server->host = endpoint->host;
      server->port = endpoint->port;
      server->sort_key_ms = timeout_ms;
      servers.push_back(std::move(server));
    }
  }
  if (servers.empty())
    co_return ConnectResult(Error::fixed(VELQUOR_E_NOT_AVAILABLE, "No servers to ping"));
  if (!ping_request) ping_request = std::make_shared<HttpRequest>(HttpRequest::GET, kPingTarget);

  auto timer = std::make_shared<SteadyTimerWithIoContext>(io_context);
  auto guard = std::make_shared<CancelTimerOnScopeExit>(timer);
  for (const auto& server : servers) {
    server->connection = std::make_shared<HttpsConnection>(*io_context);
    asio::co_spawn(
        *io_context,
        ping_server(io_context, ping_request, server->host, server->port, server->connection,
                    &server->content_version, timeout, stop_flag),
        [server, guard](std::exception_ptr exception, Result<int32_t> outcome) {
          if (exception) {
            try {
              std::rethrow_exception(exception);
            } catch (const std::exception& e) {
              server->result =
                  Error(VELQUOR_E_EXCEPTION, "Unhandled exception: {}", std::string_view(e.what()));
            } catch (...) {
              server->result = Error::fixed(VELQUOR_E_EXCEPTION, "Unhandled exception: unknown");
            }
            return;
          }
          if (auto* error = std::get_if<Error>(&outcome)) {
            server->result = std::move(*error);
          } else {
            server->result = std::get<int32_t>(outcome);
          }
        });
  }
  guard.reset();

  timer->object.expires_at(saturated_deadline(seconds_duration(timeout)));
  auto [wait_error] = co_await timer->object.async_wait(kUseTuple);
  if (wait_error && wait_error != asio::error::operation_aborted) {
    co_return ConnectResult(
        Error(library_code_of(wait_error), "Cannot do pause: {}", wait_error.message()));
  }
  // A stop ends the pings early with "Stopped." each; that is no failure of the endpoints, and
  // a connection won just before the stop must not carry a request after it.
  if (stop_flag.is_stop_requested())
    co_return ConnectResult(Error::fixed(VELQUOR_E_OPERATION_ABORTED, "Stopped."));

  bool any_answered = false;
  for (const auto& server : servers) {
    if (const auto* ms = std::get_if<int32_t>(&server->result)) {
      server->sort_key_ms = *ms;
      any_answered = true;
      log_debug_fmt("Ping to {} is {} ms.", server->host, *ms);
    } else if (const auto* error = std::get_if<Error>(&server->result)) {
      log_error_fmt("Cannot ping {}: {}", server->host, *error);
    } else {
      log_debug_fmt("Ping to {} is still in progress, ignore.", server->host);
    }
  }
  if (!any_answered)
    co_return ConnectResult(Error::fixed(VELQUOR_E_NOT_AVAILABLE, "no one server available"));

  std::sort(servers.begin(), servers.end(),
            [](const auto& a, const auto& b) { return a->sort_key_ms < b->sort_key_ms; });
  const auto& best = servers.front();
  if (!best->content_version.empty()) content_version = best->content_version;
  if (on_pinged) {
    PingedWebServices report;
    for (const auto& server : servers) {
      report.push_back(PingedWebService{server->host, server->port,
                                        boost::numeric_cast<int32_t>(server->sort_key_ms)});
    }
    on_pinged(report);
  }
  co_return ConnectResult(best->connection);
}

namespace {

// One endpoint of the synchronous ping, on the caller's private I/O context: the whole request
// (resolve, TCP, TLS, HTTP) through a connection of its own, each network step within
// `step_timeout`; the connection is closed whatever the outcome.
asio::awaitable<void> ping_endpoint(asio::io_context& context,
                                    std::shared_ptr<WebServiceEndpoint> endpoint,
                                    std::chrono::nanoseconds step_timeout) {
  const std::string& host = endpoint->host;
  const uint16_t port = endpoint->port;
  const auto start = Clock::now();
  HttpsConnection connection(context);
  const BorrowedStopFlag never_stopped;
  Error error = co_await connection.connect(host.c_str(), port, step_timeout, never_stopped);
  if (error) {
    log_error_fmt("{}", error);
    co_await connection.close();
    co_return;
  }
  auto request = std::make_shared<HttpRequest>(HttpRequest::GET, kPingTarget);
  request->step_timeout = step_timeout;
  VELQUOR_HTTP_CODE code{0};
  std::string body;
  const auto payload_start = Clock::now();
  error = co_await connection.send_request(request, code, body, never_stopped, nullptr);
  const auto payload_end = Clock::now();
  if (error && connection.failed_step() == HttpsConnection::RequestStep::send) {
    log_error_fmt("Cannot send HTTP-request to {} : {}", host, error);
  } else if (error && connection.failed_step() == HttpsConnection::RequestStep::receive) {
    log_error_fmt("Cannot receive HTTP-response from {} : {}", host, error);
  } else if (error) {
    log_error_fmt("Cannot ping {}: {}", host, error);
  } else if (code.code != 200) {
    log_error_fmt("{} replied with code HTTP {}", host, code.code);
  } else if (body != kPongText) {
    log_error_fmt("Respose from {} is not a pong", host);
  } else {
    const int32_t payload_ms = saturated_ms(payload_end - payload_start);
    const int32_t total_ms = saturated_ms(Clock::now() - start);
    endpoint->ping_ms = total_ms;
    log_debug_fmt("Ping to {} is {} (payload) and {} (total, used for selection) ms.", host,
                  payload_ms, total_ms);
  }
  co_await connection.close();
}

}  // namespace

WebServiceEndpoints WebService::ping_webservices_and_sort_by_ping_threadsafe() {
  WebServiceEndpoints list = get_endpoints_threadsafe();
  asio::io_context context;
  for (const auto& endpoint : list) {
    asio::co_spawn(context, ping_endpoint(context, endpoint, sync_ping_step_timeout_),
                   [host = endpoint->host](std::exception_ptr exception) {
                     if (!exception) return;
                     try {
                       std::rethrow_exception(exception);
                     } catch (const std::exception& e) {
                       log_error_fmt("Cannot ping {} due to exception: {}", host, e.what());
                     } catch (...) {
                     }
                   });
  }
  context.run();
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a->ping_ms.value_or(std::numeric_limits<int32_t>::max()) <
           b->ping_ms.value_or(std::numeric_limits<int32_t>::max());
  });
  return list;
}

}  // namespace libvelquor
