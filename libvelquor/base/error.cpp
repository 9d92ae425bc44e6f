#include "libvelquor/base/error.h"

#include "libvelquor/base/error_codes.h"

namespace libvelquor {

Error Error::from_code(int code) noexcept {
  if (code == VELQUOR_E_SUCCESS) return success();
  return Error(RawTag{}, velquor_error_to_string(code), code, false);
}

Error error_with_code(const char* context, int code) {
  return Error(code, "{}: {}", context ? context : "", velquor_error_to_string(code));
}

}  // namespace libvelquor
