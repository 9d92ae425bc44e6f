#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/testbed/answer.h"

namespace velquor_testbed {

// The web portal's signed-in links, under the control resources:
// - "portal/PATH" (POST, as the program asks): answers the last answer set, by default 200 with
//   {"url": "https://portal.example/signed-in"}; each request is kept (path and Authorization).
// - "portal-answer" (POST): the body becomes the answer's body; `status=N` its status,
//   `delay=MS` a wait before it; the kept requests are forgotten.
// - "portal-asked" (GET): the kept requests as [{"path": ..., "authorization": ...}].
// The same links are answered (and kept) under the web-service address, where the program asks
// the portal while its requests go through the web service: POST "/portal-api/PATH".
// Runs on the testbed's I/O thread.
class Portal {
 public:
  // Whether a token is an account's API token; the links answer 401 to a request without one.
  std::function<bool(const std::string&)> api_token_known;

  std::optional<Answer> control(const Exchange& exchange, const std::string& name);
  // A request of the web API's paths; nothing for one that is not under "/portal-api/".
  std::optional<Answer> web_api(const Exchange& exchange, const std::string& path);

 private:
  Answer signed_in_link(const Exchange& exchange, std::string path);

  struct Asked {
    std::string path;
    std::string authorization;
  };

  int status_ = 200;
  std::string body_ = R"({"url":"https://portal.example/signed-in"})";
  int delay_ms_ = 0;
  std::vector<Asked> asked_;
};

}  // namespace velquor_testbed
