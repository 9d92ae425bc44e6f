/*
 * Stores files posted under a name prefix in a map and serves them back, with query parameters
 * that bend a GET's answer: its status, its delay or a cut in mid-body. A parameter acts on that
 * one answer only; the stored bytes stay as they were.
 */
#include "tools/testbed/pictures.h"

#include <chrono>

namespace velquor_testbed {

namespace {

constexpr char kPrefix[] = "picture/";

std::string query_of(const std::string& target, const std::string& key) {
  const size_t question = target.find('?');
  return question == std::string::npos ? std::string() : query_value(target.substr(question + 1), key);
}

}  // namespace

std::optional<Answer> Pictures::control(const Exchange& exchange, const std::string& name) {
  if (name.rfind(kPrefix, 0) != 0) return std::nullopt;
  // sizeof counts the terminating zero, so the prefix length is 9 - 1 = 8 and "picture/a.png"
  // leaves "a.png".
  const std::string file = name.substr(sizeof(kPrefix) - 1);
  if (file.empty()) return text_answer(400, "picture name expected");
  if (exchange.method == "POST") {
    files_[file] = exchange.body;
    return text_answer(200, "stored");
  }
  if (exchange.method != "GET") return text_answer(405, "GET or POST");
  const auto found = files_.find(file);
  if (found == files_.end()) return text_answer(404, "no such picture");
  Answer answer = typed_answer(200, found->second, "application/octet-stream");
  if (const std::string status = query_of(exchange.target, "status"); !status.empty()) {
    answer.status = std::stoi(status);
  }
  if (const std::string delay = query_of(exchange.target, "delay"); !delay.empty()) {
    answer.delay = std::chrono::milliseconds(std::stoi(delay));
  }
  if (query_of(exchange.target, "cut") == "1") answer.close_mid_body = true;
  return answer;
}

}  // namespace velquor_testbed
