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
VELQUOR_EXTERN_C libvelquor::Error velquor_webservice_mark_alert_as_read(libvelquor::API* api,
                                                                         int64_t timestamp);
