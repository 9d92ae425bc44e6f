#pragma once

// The response side of one request of HttpsConnection: the header, then the body in the mode the
// header chose. A template over the stream, so that the same reading runs over bytes in memory
// (the body loop's fuzz target); only https_connection.cpp and that target include it, as Beast
// stays out of the library's other sources.

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <cstdint>
#include <map>
#include <string>

#include "libvelquor/base/borrowed_stop_flag.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/system_error_code.h"
#include "libvelquor/webservice/http_request.h"

namespace libvelquor::https_response {

inline constexpr size_t kScratchSize = 1024;

// The library code of a failed step: a timeout, a response that is not HTTP, or the socket's own
// failure.
inline int request_error_code(const boost::system::error_code& error) {
  namespace beast = boost::beast;
  if (error == beast::error::timeout) return VELQUOR_E_TIMEOUT;
  if (error.category() ==
      beast::http::make_error_code(beast::http::error::end_of_stream).category()) {
    return VELQUOR_E_BAD_HTTP_RESPONSE;
  }
  return library_code_of(error);
}

struct Outcome {
  // The failure came from reading the response.
  bool receive_failed = false;
  // The response leaves the connection open for the next request.
  bool keep_connection = false;
};

// Reads the response to `request` from `stream`: `arm_timeout()` runs before each read. With a
// declared length every read writes straight into `body` at the offset of the bytes so far; a
// chunked body passes through a scratch buffer of kScratchSize bytes; a response with neither
// has no body read. `max_body_size` limits the body, kMaxHeaderSize of HttpsConnection the
// header.
template <typename Stream, typename ArmTimeout>
boost::asio::awaitable<Error> read_response(Stream& stream, ArmTimeout arm_timeout,
                                            size_t header_limit, uint64_t max_body_size,
                                            const HttpRequest& request,
                                            VELQUOR_HTTP_CODE& http_code, std::string& body,
                                            const BorrowedStopFlag& stop_flag,
                                            std::map<std::string, std::string>* response_headers,
                                            Outcome& outcome) {
  namespace beast = boost::beast;
  namespace http = boost::beast::http;
  constexpr auto kUseTuple = boost::asio::as_tuple(boost::asio::use_awaitable);
  const HttpRequest& r = request;
  beast::flat_buffer buffer;
  http::response_parser<http::buffer_body> parser;
  parser.header_limit(static_cast<std::uint32_t>(header_limit));
  parser.body_limit(max_body_size);
  arm_timeout();
  auto [header_error, header_bytes] =
      co_await http::async_read_header(stream, buffer, parser, kUseTuple);
  if (header_error) {
    outcome.receive_failed = true;
    co_return Error(request_error_code(header_error), "Cannot receive HTTP header: {}",
                    header_error.message());
  }

  const auto& response = parser.get();
  http_code.code = static_cast<int32_t>(response.result_int());
  if (response_headers != nullptr) {
    for (const auto& field : response) {
      (*response_headers)[std::string(field.name_string())] = std::string(field.value());
    }
  }

  const auto content_length = parser.content_length();
  const bool chunked = parser.chunked();
  if (log_debug_enabled()) {
    log_debug_line(fmt::format("... received HTTP {}{}{}", http_code.code,
                               content_length ? fmt::format(", {}", *content_length) : "",
                               chunked ? ", chunked" : ""));
  }

  char scratch[kScratchSize];
  uint64_t total = 0;
  if (content_length) {
    if (r.on_content_length) r.on_content_length(*content_length);
    body.resize(static_cast<size_t>(*content_length));
  } else if (chunked) {
    body.clear();
  } else {
    log_debug_line("Response without content, return only code.");
    body.clear();
  }

  if (content_length || chunked) {
    while (!parser.is_done()) {
      if (stop_flag.is_stop_requested()) {
        if (content_length) body.resize(static_cast<size_t>(total));
        co_return Error::fixed(VELQUOR_E_OPERATION_ABORTED, "Stopped.");
      }
      auto& target = parser.get().body();
      size_t offered;
      if (content_length) {
        offered = body.size() - static_cast<size_t>(total);
        target.data = body.data() + total;
      } else {
        offered = kScratchSize;
        target.data = scratch;
      }
      target.size = offered;
      target.more = true;
      arm_timeout();
      auto [read_error, read_bytes] =
          co_await http::async_read_some(stream, buffer, parser, kUseTuple);
      if (read_error && read_error != http::error::need_buffer) {
        if (chunked) {
          body.append(scratch, offered - target.size);
        } else {
          body.resize(static_cast<size_t>(total) + offered - target.size);
        }
        outcome.receive_failed = true;
        co_return Error(request_error_code(read_error), "{} (on receiving data)",
                        read_error.message());
      }
      const size_t received = offered - target.size;
      if (chunked) body.append(scratch, received);
      total += received;
      log_debug_fmt("... received {} bytes (total: {})", received, total);
      if (r.on_progress) r.on_progress(total);
    }
  }
  outcome.keep_connection = parser.keep_alive() && !parser.need_eof();
  co_return Error::success();
}

}  // namespace libvelquor::https_response
