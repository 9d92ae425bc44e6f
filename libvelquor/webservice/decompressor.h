#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "libvelquor/export.h"

namespace libvelquor {

// Inflates one gzip member (zlib-format and raw deflate input are refused). Returns a library
// error code; on 0 `*out` holds a malloc'ed buffer of `*out_size` bytes that the caller frees.
VELQUOR_API int decompress_gzip(const void* data, size_t size, void** out, size_t* out_size);

// What a complete gzip member that inflates to no bytes is: an error (code 102, "No bytes
// decompressed"), as the plain form answers, or a valid empty result. A truncated or damaged
// member is an error either way.
enum class EmptyMember { refused, accepted };

// The buffer form with the choice above; on 0 with an empty result `*out` is still a buffer to
// free and `*out_size` is 0.
VELQUOR_API int decompress_gzip(const void* data, size_t size, void** out, size_t* out_size,
                                EmptyMember empty);

// The same, copied into a string; empty on any failure (the failure is logged).
VELQUOR_API std::string decompress_gzip_to_string(std::string_view data);

}  // namespace libvelquor
