#pragma once

#include <cstdint>

#include "libvelquor/base/error.h"
#include "libvelquor/export.h"

namespace libvelquor {
class API;
}  // namespace libvelquor

// Stores the time of the newest alert the program has handled (seconds since the Unix epoch, 0
// for none); the next server-events request carries it. Safe from any thread; `api` must be a
// live API. Fails only for a null API or one without web-service client.
// Callers find it by its C name; its result is the library's error type, so it is for C++ callers.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
VELQUOR_EXTERN_C libvelquor::Error velquor_webservice_mark_alert_as_read(libvelquor::API* api,
                                                                         int64_t timestamp);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
