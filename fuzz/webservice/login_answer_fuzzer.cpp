// Any bytes as the body of the service's answer to a login: the reader of the answer either
// fills the result of a success (its token, session and link) or returns an error, and never
// reads outside what it was given. The first byte picks the HTTP status the answer came with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "libvelquor/core/authentication_result.h"
#include "libvelquor/core/login.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const int32_t kStatuses[] = {200, 200, 400, 401, 500};
  const int32_t status = kStatuses[data[0] % (sizeof kStatuses / sizeof kStatuses[0])];
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  libvelquor::AuthenticationResult result;
  bool answered = false;
  const libvelquor::Error error = libvelquor::evaluate_login_answer(status, body, result, answered);
  // A success needs a token; anything else but 200 is no success.
  if (!error && (status != 200 || result.authentication_token.empty())) std::abort();
  return 0;
}
