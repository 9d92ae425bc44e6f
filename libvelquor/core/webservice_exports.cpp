/*
 * Passes the timestamp to the web-service client of the API, once a null API or an absent client
 * has been answered with a null-pointer error.
 */
#include "libvelquor/core/webservice_exports.h"

#include "libvelquor/api/api.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/web_service.h"

libvelquor::Error velquor_webservice_mark_alert_as_read(libvelquor::API* api, int64_t timestamp) {
  if (api == nullptr || !api->web_service) {
    return libvelquor::Error::from_code(VELQUOR_E_NULL_POINTER);
  }
  api->web_service->mark_alert_as_read_threadsafe(timestamp);
  return libvelquor::Error::success();
}
