#pragma once

#include <boost/beast/http/field.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "libvelquor/export.h"

// A time-out in whole seconds.
typedef struct VELQUOR_SECONDS {
  int64_t seconds;
} VELQUOR_SECONDS;

// The status code of an HTTP response.
typedef struct VELQUOR_HTTP_CODE {
  int32_t code;
} VELQUOR_HTTP_CODE;

namespace libvelquor {

// One request to the web API; callers fill the members after construction.
class VELQUOR_API HttpRequest {
 public:
  enum Method : uint8_t { GET = 0, POST = 1 };

  HttpRequest(Method method, std::string target);

  Method method;
  // Time-out of each network step of the request.
  VELQUOR_SECONDS timeout{10};
  // When set, the time-out of each network step instead of `timeout` (finer than whole seconds).
  std::optional<std::chrono::nanoseconds> step_timeout;
  // Absolute path with an optional query; must not be empty.
  std::string target;
  // Empty: no body and no Content-Length.
  std::string body;
  // Extra fields, sent after the fixed ones in the order of the field enumeration.
  std::map<boost::beast::http::field, std::string> headers;
  // Sent as "browser-pragma" when not empty.
  std::string browser_pragma;
  // Called once with a declared Content-Length, before the body is read.
  std::function<void(uint64_t)> on_content_length;
  // Called after every read with the body bytes received so far.
  std::function<void(uint64_t)> on_progress;
};

// The request line and header block of `request` as they go on the wire, up to and including the
// empty line: Host (the server name alone), User-Agent, Content-Length when there is a body, every
// entry of `headers` in map order (a second field of a name already present stays where its entry
// stands), then browser-pragma.
VELQUOR_API std::string request_head(const HttpRequest& request, std::string_view server_name);

}  // namespace libvelquor
