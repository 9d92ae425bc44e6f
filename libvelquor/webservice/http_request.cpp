#include "libvelquor/webservice/http_request.h"

#include <utility>

namespace libvelquor {

namespace {

constexpr std::string_view kUserAgent = "Boost.Beast/356";

void append_field(std::string& head, std::string_view name, std::string_view value) {
  head.append(name).append(": ").append(value).append("\r\n");
}

}  // namespace

HttpRequest::HttpRequest(Method method, std::string target)
    : method(method), target(std::move(target)) {}

std::string request_head(const HttpRequest& request, std::string_view server_name) {
  // Written here rather than by Beast's message: its fields put a second field of a name beside
  // the first one, which would move an extra User-Agent in front of Content-Length.
  std::string head;
  head.append(request.method == HttpRequest::POST ? "POST " : "GET ")
      .append(request.target)
      .append(" HTTP/1.1\r\n");
  append_field(head, "Host", server_name);
  append_field(head, "User-Agent", kUserAgent);
  if (!request.body.empty())
    append_field(head, "Content-Length", std::to_string(request.body.size()));
  for (const auto& [field, value] : request.headers) {
    append_field(head, boost::beast::http::to_string(field), value);
  }
  if (!request.browser_pragma.empty()) append_field(head, "browser-pragma", request.browser_pragma);
  head.append("\r\n");
  return head;
}

}  // namespace libvelquor
