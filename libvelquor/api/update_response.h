#pragma once

#include <cstddef>
#include <cstdint>

#include "libvelquor/base/types.h"
#include "libvelquor/export.h"

// Receives the newest client version and its download URL; both texts are NUL-terminated, empty
// when absent, and valid only during the call.
typedef void (*VELQUOR_UPDATE_RESPONSE_CALLBACK)(const char* version, const char* url,
                                                 VELQUOR_USER_DATA user_data);

// Reads the web service's update answer (an UpdateResponse message). On success calls `callback`
// once and returns 0; otherwise returns the reader's error code without calling it (92 data ends
// inside a field, 93 length past the end, 18 wire type 6/7, 21 groups). Returns 20 without a
// callback and 79 for null data with a non-zero size. Stateless; any thread.
VELQUOR_EXTERN_C int velquor_parse_update_response(const void* data, size_t size,
                                                   VELQUOR_UPDATE_RESPONSE_CALLBACK callback,
                                                   VELQUOR_USER_DATA user_data);

// Releases the protobuf runtime's global state. Only for the very end of the process, after every
// library object is gone.
VELQUOR_EXTERN_C void velquor_shutdown_protobuf_library();
