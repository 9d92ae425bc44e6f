#include "libvelquor/webservice/http_request.h"

#include <utility>

namespace libvelquor {

HttpRequest::HttpRequest(Method method, std::string target)
    : method(method), target(std::move(target)) {}

}  // namespace libvelquor
