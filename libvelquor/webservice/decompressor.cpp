/*
 * Inflates a gzip member into a malloc'ed buffer that grows as output appears, and hands it to the
 * caller only on success. The free functions create one Inflater per call, whose run loops over
 * making room, inflating and judging the step; its destructor releases whatever was not handed
 * out. The string form takes the same path, then copies and frees the buffer.
 */
#include "libvelquor/webservice/decompressor.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"

namespace libvelquor {

namespace {

constexpr uint64_t kGrowStep = 16384;
constexpr uint64_t kMaxZlibSize = std::numeric_limits<uInt>::max();
// 15 window bits plus 16: gzip header and trailer only, no zlib or raw deflate.
constexpr int kGzipWindowBits = 15 + 16;

// Owns the output buffer and the inflate stream until the result is handed out.
class Inflater {
 public:
  explicit Inflater(EmptyMember empty) : empty_(empty) {}

  // Covers every way out of run: the stream is ended only if zlib set it up, and after a success
  // the buffer pointer is null, so freeing it does nothing.
  ~Inflater() {
    if (initialized_) inflateEnd(&stream_);
    std::free(buffer_);
  }

  int run(const void* data, size_t size, void** out, size_t* out_size) {
    if (size == 0) return VELQUOR_E_NO_DATA;

    // A first guess of one and a half times the input keeps reallocations rare.
    capacity_ = static_cast<uint64_t>(size) + static_cast<uint64_t>(size) / 2;
    if (capacity_ > 0) {
      buffer_ = static_cast<unsigned char*>(std::malloc(capacity_));
      if (buffer_ == nullptr) {
        printf_warning_line(
            "[Decompressor] Cannot reserve buffer for result, try without reservation...");
        // With a capacity of 0 and a null buffer the first grow is a plain allocation, since
        // realloc of null allocates.
        capacity_ = 0;
      }
    }

    const int init_code = inflateInit2(&stream_, kGzipWindowBits);
    if (init_code != Z_OK) {
      printf_error_line("[Decompressor] Cannot initialize: zlib error %d", init_code);
      return VELQUOR_E_ZLIB_NOT_INITIALIZED;
    }
    initialized_ = true;

    // zlib counts its input in a uInt; a larger size would be cut by the cast below.
    if (size > kMaxZlibSize) return VELQUOR_E_NUMERIC_OVERFLOW;
    stream_.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    stream_.avail_in = static_cast<uInt>(size);

    uint64_t produced = 0;
    for (;;) {
      // For 1000 input bytes the first guess is 1500, less than one step, so the first pass grows
      // it by 16384 to 17884 before inflating.
      if (capacity_ - produced < kGrowStep) {
        const int code = grow(produced);
        if (code != VELQUOR_E_SUCCESS) return code;
      }
      const uint64_t free_space = capacity_ - produced;
      if (free_space > kMaxZlibSize) return VELQUOR_E_NUMERIC_OVERFLOW;

      stream_.next_out = buffer_ + produced;
      stream_.avail_out = static_cast<uInt>(free_space);
      const int z = inflate(&stream_, Z_NO_FLUSH);
      if (z == Z_DATA_ERROR || z == Z_STREAM_ERROR || z == Z_MEM_ERROR || z == Z_NEED_DICT) {
        printf_error_line("[Decompressor] Cannot decompress block: zlib error %d", z);
        return VELQUOR_E_ZLIB_INFLATE;
      }
      const uint64_t step = free_space - stream_.avail_out;
      // A step that reaches the member's end without output ends a complete member (for one
      // that inflates to nothing, the only step).
      const bool complete_empty = step == 0 && z == Z_STREAM_END && empty_ == EmptyMember::accepted;
      // A pass without output ends here, which also keeps the loop from turning without progress.
      if (step == 0 && !complete_empty) {
        printf_error_line("[Decompressor] No bytes decompressed %d", z);
        return VELQUOR_E_NO_BYTES_DECOMPRESSED;
      }
      produced += step;
      if (z == Z_STREAM_END) {
        *out = buffer_;
        *out_size = static_cast<size_t>(produced);
        // The caller owns the buffer now; the destructor must not free it.
        buffer_ = nullptr;
        return VELQUOR_E_SUCCESS;
      }
      // Output room is left over only when the input ran out before the member's end, so the
      // member is cut short. A full buffer instead goes round again for more room.
      if (stream_.avail_out != 0) {
        printf_error_line("[Decompressor] Expected Z_STREAM_END, but have %d", z);
        return VELQUOR_E_EXPECTED_ZSTREAM_END;
      }
    }
  }

 private:
  int grow(uint64_t produced) {
    uint64_t increase = kGrowStep;
    if (stream_.avail_in != 0) {
      // Grow in proportion to what the input has yielded so far.
      const float remaining = static_cast<float>(stream_.avail_in);
      const float estimate = static_cast<float>(produced) / remaining * remaining * 1.25f;
      increase = static_cast<uint64_t>(estimate);
      // With nothing produced yet the estimate is 0, which would leave the capacity unchanged.
      if (increase == 0) increase = kGrowStep;
    }
    if (capacity_ > std::numeric_limits<uint64_t>::max() - increase) {
      return VELQUOR_E_NUMERIC_OVERFLOW;
    }
    const uint64_t new_capacity = capacity_ + increase;
    if (new_capacity > std::numeric_limits<size_t>::max()) return VELQUOR_E_NUMERIC_OVERFLOW;
    printf_debug_line("[Decompressor] Reallocate: %zu -> %zu", static_cast<size_t>(capacity_),
                      static_cast<size_t>(new_capacity));
    auto* grown = static_cast<unsigned char*>(std::realloc(buffer_, new_capacity));
    // A failed realloc leaves the old block valid, so buffer_ keeps it for the destructor.
    if (grown == nullptr) return VELQUOR_E_NO_MEMORY;
    buffer_ = grown;
    capacity_ = new_capacity;
    return VELQUOR_E_SUCCESS;
  }

  EmptyMember empty_;
  // Zeroed, so that zlib uses its default allocation functions.
  z_stream stream_{};
  bool initialized_ = false;
  unsigned char* buffer_ = nullptr;
  uint64_t capacity_ = 0;
};

}  // namespace

int decompress_gzip(const void* data, size_t size, void** out, size_t* out_size) {
  return decompress_gzip(data, size, out, out_size, EmptyMember::refused);
}

int decompress_gzip(const void* data, size_t size, void** out, size_t* out_size,
                    EmptyMember empty) {
  Inflater inflater(empty);
  return inflater.run(data, size, out, out_size);
}

std::string decompress_gzip_to_string(std::string_view data) {
  void* out = nullptr;
  size_t out_size = 0;
  int code = decompress_gzip(data.data(), data.size(), &out, &out_size);
  std::string result;
  if (code == VELQUOR_E_SUCCESS) {
    // The copy may throw; it is caught here so that the free below is still reached.
    try {
      result.assign(static_cast<const char*>(out), out_size);
    } catch (const std::bad_alloc&) {
      code = VELQUOR_E_NO_MEMORY;
    }
    std::free(out);
  }
  if (code != VELQUOR_E_SUCCESS) {
    printf_error_line("[Decompressor] Cannot decompress: %s", velquor_error_to_string(code));
    return {};
  }
  return result;
}

}  // namespace libvelquor
