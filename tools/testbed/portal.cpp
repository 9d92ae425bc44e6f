/*
 * Answers requests for portal links with one configurable reply and keeps a list of what was
 * asked. Two entrances, the control resource and the web API path, cut their own prefix off and
 * meet in signed_in_link(), which records the request, checks the token and builds the answer. A
 * "portal-answer" request sets status, delay and body together, and they stay in force until the
 * next one.
 */
#include "tools/testbed/portal.h"

#include <boost/json.hpp>

#include <cctype>

namespace velquor_testbed {

namespace {

constexpr char kPortalPrefix[] = "portal/";
constexpr char kWebApiPrefix[] = "/portal-api/";

std::string portal_query(const Exchange& exchange, const std::string& key) {
  const size_t question = exchange.target.find('?');
  return question == std::string::npos ? std::string()
                                       : query_value(exchange.target.substr(question + 1), key);
}

// Header names compare without regard to case; the first match wins and a missing header gives an
// empty string.
std::string portal_header(const Exchange& exchange, const std::string& name) {
  for (const auto& [field, value] : exchange.headers) {
    if (field.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < field.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(field[i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    }
    if (same) return value;
  }
  return {};
}

}  // namespace

std::optional<Answer> Portal::control(const Exchange& exchange, const std::string& name) {
  if (name == "portal-answer") {
    if (exchange.method != "POST") return text_answer(405, "POST");
    const std::string status = portal_query(exchange, "status");
    const std::string delay = portal_query(exchange, "delay");
    // A parameter left out returns to its default rather than keeping the last value.
    status_ = status.empty() ? 200 : std::stoi(status);
    delay_ms_ = delay.empty() ? 0 : std::stoi(delay);
    body_ = exchange.body;
    asked_.clear();
    return text_answer(200, "set");
  }
  if (name == "portal-asked") {
    boost::json::array list;
    for (const Asked& asked : asked_) {
      list.push_back(
          boost::json::object{{"path", asked.path}, {"authorization", asked.authorization}});
    }
    return json_answer(200, boost::json::serialize(list));
  }
  if (name.rfind(kPortalPrefix, 0) != 0) return std::nullopt;
  if (exchange.method != "POST") return text_answer(405, "POST");
  // sizeof is 8 with the terminating zero, so "portal/a/b" is cut at 6 and gives "/a/b".
  return signed_in_link(exchange, name.substr(sizeof(kPortalPrefix) - 2));  // keeps the "/"
}

std::optional<Answer> Portal::web_api(const Exchange& exchange, const std::string& path) {
  if (path.rfind(kWebApiPrefix, 0) != 0 || exchange.method != "POST") return std::nullopt;
  // The program joins its base, which ends in "/", and a path that begins with one.
  std::string rest = path.substr(sizeof(kWebApiPrefix) - 2);
  while (rest.size() > 1 && rest[1] == '/') rest.erase(0, 1);
  // "/portal-api//a" arrives here as "/a", the same form that the control resource passes on.
  return signed_in_link(exchange, rest);
}

Answer Portal::signed_in_link(const Exchange& exchange, std::string path) {
  if (const size_t question = exchange.target.find('?'); question != std::string::npos) {
    path += exchange.target.substr(question);
  }
  const std::string authorization = portal_header(exchange, "Authorization");
  // Kept before the token check, so refused requests are listed as well.
  asked_.push_back({path, authorization});
  const std::string prefix = "Bearer ";
  // With no api_token_known set, the token is not checked.
  if (api_token_known && (authorization.rfind(prefix, 0) != 0 ||
                          !api_token_known(authorization.substr(prefix.size())))) {
    return json_answer(401, R"({"error":"unauthorized"})");
  }
  Answer answer = json_answer(status_, body_);
  answer.delay = std::chrono::milliseconds(delay_ms_);
  return answer;
}

}  // namespace velquor_testbed
