#include "libvelquor/base/error.h"

#include "libvelquor/base/error_codes.h"

namespace libvelquor {

Error error_with_code(const char* context, int code) {
  return Error("{}: {}", context ? context : "", velquor_error_to_string(code));
}

}  // namespace libvelquor
