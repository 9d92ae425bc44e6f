#include "tools/testbed/answer.h"

#include <boost/beast/http/status.hpp>
#include <cstdio>

namespace velquor_testbed {

Answer typed_answer(int status, std::string body, const char* content_type) {
  Answer answer;
  answer.status = status;
  answer.body = std::move(body);
  answer.headers.emplace_back("Content-Type", content_type);
  return answer;
}

std::string query_value(const std::string& query, const std::string& key) {
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    const size_t eq = pair.find('=');
    if (pair.substr(0, eq) == key) return eq == std::string::npos ? "" : pair.substr(eq + 1);
    start = end + 1;
  }
  return {};
}

std::string serialize_answer(const Answer& answer) {
  std::string out = "HTTP/1.1 " + std::to_string(answer.status) + " ";
  out += std::string(
      boost::beast::http::obsolete_reason(static_cast<boost::beast::http::status>(answer.status)));
  out += "\r\nServer: velquor-testbed\r\n";
  for (const auto& [name, value] : answer.headers) out += name + ": " + value + "\r\n";
  if (answer.padding_header_bytes > 0) {
    out += "X-Padding: " + std::string(answer.padding_header_bytes, 'p') + "\r\n";
  }
  switch (answer.framing) {
    case Answer::Framing::kLength:
      out +=
          "Content-Length: " + std::to_string(answer.declared_length.value_or(answer.body.size())) +
          "\r\n";
      break;
    case Answer::Framing::kChunked:
      out += "Transfer-Encoding: chunked\r\n";
      break;
    case Answer::Framing::kUntilClose:
    case Answer::Framing::kNoBody:
      break;
  }
  if (answer.close_after || answer.framing == Answer::Framing::kUntilClose) {
    out += "Connection: close\r\n";
  }
  out += "\r\n";
  if (answer.framing == Answer::Framing::kNoBody) return out;

  const std::string& body = answer.body;
  const size_t length = answer.close_mid_body ? body.size() / 2 : body.size();
  if (answer.framing == Answer::Framing::kChunked) {
    // Odd-sized chunks so that chunk borders never line up with a reader's buffer.
    constexpr size_t kChunk = 700;
    for (size_t offset = 0; offset < length; offset += kChunk) {
      const size_t n = std::min(kChunk, length - offset);
      char size_line[32];
      std::snprintf(size_line, sizeof(size_line), "%zx\r\n", n);
      out += size_line;
      out.append(body, offset, n);
      out += "\r\n";
    }
    if (!answer.close_mid_body) out += "0\r\n\r\n";
  } else {
    out.append(body, 0, length);
  }
  return out;
}

}  // namespace velquor_testbed
