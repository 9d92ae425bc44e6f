// The web-service client's poll for server events.
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <exception>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/webservice/proto/protobuf_stream_writer.h"
#include "libvelquor/webservice/server_event_response_reader.h"
#include "libvelquor/webservice/web_service.h"
#include "libvelquor/webservice/web_service_constants.h"

extern "C" {
void (*velquor_webservice_on_authentication_expired)() = nullptr;
void (*velquor_webservice_on_password_expired)() = nullptr;
void (*velquor_webservice_on_authentication_token_expired)() = nullptr;
void (*velquor_webservice_on_authentication_token_outdated)() = nullptr;
void (*velquor_webservice_on_alert_received)(int64_t, const char*, uint64_t) = nullptr;
}

namespace libvelquor {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

Error WebService::start_get_server_events(const std::shared_ptr<ServerEventsSource>& api,
                                          const BorrowedStopFlag& stop_flag) {
  if (stop_flag.is_stop_requested()) return Error::fixed(VELQUOR_E_OPERATION_ABORTED, "Stopped.");
  auto timer = std::make_shared<SteadyTimerWithIoContext>(io_context);
  if (server_events_timer.lock())
    return Error::fixed(VELQUOR_E_ALREADY_INITIALIZED, "Attempt to overwrite existing timer.");
  server_events_timer = timer;
  asio::co_spawn(*io_context, server_events_loop(api, stop_flag, shared_from_this(), timer),
                 [](std::exception_ptr exception) {
                   if (!exception) return;
                   try {
                     std::rethrow_exception(exception);
                   } catch (const std::exception& e) {
                     log_error_fmt("[WebService] Cannot get server events due to exception: {}",
                                   e.what());
                   } catch (...) {
                   }
                 });
  return Error::success();
}

void WebService::stop_get_server_events() {
  if (auto timer = server_events_timer.lock()) {
    server_events_timer.reset();
    timer->object.cancel();
  }
}

void WebService::mark_alert_as_read_threadsafe(int64_t timestamp) {
  last_alert_timestamp.store(timestamp);
}

asio::awaitable<void> WebService::server_events_loop(
    std::shared_ptr<ServerEventsSource> api, BorrowedStopFlag stop_flag,
    std::shared_ptr<WebService> self, std::shared_ptr<SteadyTimerWithIoContext> timer) {
  while (!stop_flag.is_stop_requested()) {
    const auto now = Clock::now();
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(self->server_events_interval_);
    timer->object.expires_at(interval > Clock::time_point::max() - now ? Clock::time_point::max()
                                                                       : now + interval);
    auto [wait_error] = co_await timer->object.async_wait(asio::as_tuple(asio::use_awaitable));
    if (wait_error) {
      if (!(wait_error == asio::error::operation_aborted && stop_flag.is_stop_requested())) {
        log_error_line("[WebService] Server events timer broken: " + wait_error.message());
      }
      co_return;
    }
    Error error = co_await self->get_server_events(*api, stop_flag);
    if (error) log_error_fmt("[WebService] Cannot get server events: {}", error);
  }
}

asio::awaitable<Error> WebService::get_server_events(ServerEventsSource& api,
                                                     const BorrowedStopFlag& stop_flag) {
  if (stop_flag.is_stop_requested())
    co_return Error::fixed(VELQUOR_E_OPERATION_ABORTED, "Stopped.");
  ServerEventRequestFields fields;
  fields.authentication_token = api.get_authentication_token();
  if (const int64_t timestamp = last_alert_timestamp.load(); timestamp != 0) {
    fields.last_received_alert_timestamp = timestamp;
  }
  std::string serialized;
  if (const int code = serialize_server_event_request(&fields, serialized)) {
    co_return Error(code, "Cannot serialize request: {}",
                    std::string_view(velquor_error_to_string(code)));
  }
  log_debug_line("[WebService] Get server events...");

  auto request = std::make_shared<HttpRequest>(HttpRequest::POST, kServerEventsTarget);
  request->body = std::move(serialized);
  VELQUOR_HTTP_CODE http_code{0};
  std::string body;
  Error error = co_await send_http_request(request, http_code, body, stop_flag, false);
  if (error) co_return Error(error.code(), "Cannot send HTTP-request: {}", error);
  if (http_code.code != 200)
    co_return Error(VELQUOR_E_BAD_HTTP_RESPONSE, "Received response HTTP {}", http_code.code);

  ServerEventResponseFields response;
  if (const int code = read_server_event_response(reinterpret_cast<const uint8_t*>(body.data()),
                                                  body.size(), &response)) {
    co_return Error(code, "Cannot parse response: {}",
                    std::string_view(velquor_error_to_string(code)));
  }

  if (response.authentication_expired.value_or(false)) {
    log_debug_line("[WebService] Server notified that the authentication has expired");
    if (velquor_webservice_on_authentication_expired)
      velquor_webservice_on_authentication_expired();
  }
  if (response.password_expired.value_or(false)) {
    log_debug_line("[WebService] Server notified that the password has expired");
    if (velquor_webservice_on_password_expired) velquor_webservice_on_password_expired();
  }
  if (response.authentication_token_expired.value_or(false)) {
    log_debug_line("[WebService] Server notified that the authentication token has expired");
    if (velquor_webservice_on_authentication_token_expired) {
      velquor_webservice_on_authentication_token_expired();
    }
  }
  if (response.authentication_token_outdated.value_or(false)) {
    log_debug_line("[WebService] Server notified that the authentication token is outdated");
    if (velquor_webservice_on_authentication_token_outdated) {
      velquor_webservice_on_authentication_token_outdated();
    }
  }
  if (response.alert) {
    const auto& alert = *response.alert;
    if (!alert.content.empty() && alert.created_at) {
      printf_debug_line("[WebService] Received alert with timestamp %lli",
                        static_cast<long long>(*alert.created_at));
      if (velquor_webservice_on_alert_received) {
        velquor_webservice_on_alert_received(*alert.created_at, alert.content.data(),
                                             alert.content.size());
      }
      last_alert_timestamp.store(*alert.created_at);
    } else {
      log_error_line("[WebService] Received alert is ill-formed");
    }
  } else if (!response.alert_error.empty()) {
    printf_error_line("[WebService] Cannot receive alert: %s", response.alert_error.c_str());
  }
  co_return Error::success();
}

}  // namespace libvelquor
