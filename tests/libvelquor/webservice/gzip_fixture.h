#pragma once

// Compressed bodies as the service sends them, for the decompressor's tests and fuzz seeds.

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velquor_test {

// window_bits: 15 + 16 gzip, 15 zlib, -15 raw deflate.
inline std::string compress(const std::string& data, int window_bits) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window_bits, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  std::string out(deflateBound(&stream, data.size()) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int code = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (code != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  return out;
}

inline std::string gzip(const std::string& data) { return compress(data, 15 + 16); }

// Text that compresses, but not to nothing.
inline std::string sample_text(size_t size) {
  std::string text;
  uint32_t state = 12345;
  while (text.size() < size) {
    state = state * 1103515245u + 12345u;
    text += "record " + std::to_string(state % 1000) + ";";
  }
  text.resize(size);
  return text;
}

}  // namespace velquor_test
