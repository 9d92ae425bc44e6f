#include "client/http/http_context.h"

HttpContext::~HttpContext() = default;
