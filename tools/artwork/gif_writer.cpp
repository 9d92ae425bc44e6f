/*
 * Builds an animated GIF whole in memory and opens the output file only when the last byte is
 * ready. Header, shared palette and loop extension come first, then each frame as a control block,
 * an image descriptor and compressed pixels. Pixel indexes and palette have to agree, so both use
 * the same order of red, green and blue steps.
 */
#include "tools/artwork/gif_writer.h"

#include <QFile>

#include <cstdint>
#include <unordered_map>

namespace {

// GIF numbers are little-endian: 300 (0x012C) goes out as 2C 01. Higher bits are dropped, so sizes
// and delays have to stay within 0..65535.
void put16(QByteArray& out, int v) {
  out.append(char(v & 0xff));
  out.append(char((v >> 8) & 0xff));
}

int cube_index(QRgb c) {
  // Rounds a channel to the nearest of six steps: 128 gives (640 + 127) / 255 = 3, which the
  // palette shows as 153.
  auto level = [](int v) { return (v * 5 + 127) / 255; };
  return level(qRed(c)) * 36 + level(qGreen(c)) * 6 + level(qBlue(c));
}

// Variable-width LZW as GIF wants it: codes packed least significant bit first into sub-blocks
// of at most 255 bytes.
QByteArray lzw(const std::vector<uint8_t>& pixels) {
  const int min_code = 8;
  const int clear = 1 << min_code;
  const int end = clear + 1;
  QByteArray packed;
  uint32_t bits = 0;
  int nbits = 0;
  int width = min_code + 1;
  auto emit_code = [&](int code) {
    bits |= uint32_t(code) << nbits;
    nbits += width;
    while (nbits >= 8) {
      packed.append(char(bits & 0xff));
      bits >>= 8;
      nbits -= 8;
    }
  };
  std::unordered_map<uint32_t, int> table;
  int next = end + 1;
  emit_code(clear);
  int prefix = pixels.empty() ? 0 : pixels[0];
  for (size_t i = 1; i < pixels.size(); ++i) {
    const uint32_t key = (uint32_t(prefix) << 8) | pixels[i];
    auto it = table.find(key);
    if (it != table.end()) {
      prefix = it->second;
      continue;
    }
    emit_code(prefix);
    table.emplace(key, next);
    // A decoder enters each string one code later than this loop does, so the width grows as entry
    // 512 is added and the next code takes 10 bits instead of 9.
    if (next >= (1 << width)) ++width;
    ++next;
    // GIF codes end at 12 bits: after entry 4095 the clear code still goes out at the old width,
    // and only then does the table restart at 9 bits.
    if (next == 4096) {
      emit_code(clear);
      table.clear();
      next = end + 1;
      width = min_code + 1;
    }
    prefix = pixels[i];
  }
  emit_code(prefix);
  emit_code(end);
  if (nbits > 0) packed.append(char(bits & 0xff));

  QByteArray blocks;
  blocks.append(char(min_code));
  for (int at = 0; at < packed.size(); at += 255) {
    const int n = std::min<int>(255, int(packed.size()) - at);
    blocks.append(char(n));
    blocks.append(packed.mid(at, n));
  }
  blocks.append(char(0));
  return blocks;
}

}  // namespace

bool write_looping_gif(const QString& path, const std::vector<QImage>& frames, int delay_cs) {
  if (frames.empty()) return false;
  const int w = frames.front().width();
  const int h = frames.front().height();
  QByteArray out("GIF89a");
  put16(out, w);
  put16(out, h);
  out.append(char(0xF7));  // global table of 256 entries
  out.append(char(0));
  out.append(char(0));
  for (int i = 0; i < 256; ++i) {
    const int r = i < 216 ? (i / 36) * 51 : 0;
    const int g = i < 216 ? ((i / 6) % 6) * 51 : 0;
    const int b = i < 216 ? (i % 6) * 51 : 0;
    out.append(char(r));
    out.append(char(g));
    out.append(char(b));
  }
  // The length is given because the block holds zero bytes, where a plain C string would end.
  out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // loop forever
  for (const QImage& source : frames) {
    const QImage frame = source.convertToFormat(QImage::Format_RGB32).scaled(w, h);
    out.append("\x21\xF9\x04\x04", 4);
    put16(out, delay_cs);
    out.append(char(0));
    out.append(char(0));
    out.append(char(0x2C));
    put16(out, 0);
    put16(out, 0);
    put16(out, w);
    put16(out, h);
    out.append(char(0));
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
      for (int x = 0; x < w; ++x) pixels.push_back(uint8_t(cube_index(line[x])));
    }
    out.append(lzw(pixels));
  }
  out.append(char(0x3B));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  return file.write(out) == out.size();
}
