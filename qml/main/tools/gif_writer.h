/*
 * Builds a whole GIF in memory. The constructor writes header, palette and loop block, addFrame
 * appends a control block and a compressed image, and finish closes the stream, so calls must come
 * in that order. Pixels go through indexOf to palette indices, lzw turns these into codes of
 * growing width, and BitWriter packs the codes into bytes.
 */
#pragma once

// A small GIF89a writer for the pictures drawn at build time: a global palette (index 0 is
// transparent), frames as sub-rectangles, LZW image data, looping forever.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

namespace gif_detail {

// Packs codes lowest bit first, as GIF requires. With the 3-bit codes 4, 1 and 6 the accumulator
// reaches 0x18C: byte 0x8C goes out and a single 1 bit waits.
class BitWriter {
 public:
  void put(unsigned code, int bits) {
    acc_ |= static_cast<unsigned long>(code) << used_;
    used_ += bits;
    while (used_ >= 8) {
      bytes_.push_back(static_cast<char>(acc_ & 0xff));
      acc_ >>= 8;
      used_ -= 8;
    }
  }
  QByteArray finish() {
    if (used_ > 0) bytes_.push_back(static_cast<char>(acc_ & 0xff));
    return bytes_;
  }

 private:
  QByteArray bytes_;
  unsigned long acc_ = 0;
  int used_ = 0;
};

// Pixels 1, 1, 1 at code size 2: clear is 4, end is 5 and the first free code 6. The output is 4,
// 1, 6, 5, where 6 stands for the pair 1, 1.
inline QByteArray lzw(const std::vector<unsigned char>& pixels, int min_code_size) {
  const unsigned clear = 1u << min_code_size;
  const unsigned end = clear + 1;
  BitWriter out;
  QHash<quint32, unsigned> table;  // (prefix << 8 | byte) -> code
  unsigned next = end + 1;
  int width = min_code_size + 1;
  out.put(clear, width);
  if (pixels.empty()) {
    out.put(end, width);
    return out.finish();
  }
  unsigned prefix = pixels[0];
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    const unsigned char c = pixels[i];
    const quint32 key = (prefix << 8) | c;
    const auto it = table.constFind(key);
    if (it != table.constEnd()) {
      prefix = it.value();
      continue;
    }
    out.put(prefix, width);
    if (next < 4096) {
      table.insert(key, next++);
      // A decoder adds each entry one code later than this table does, so the width grows only
      // past the power of two: at 3 bits, inserting code 8 makes next 9 and switches to 4 bits.
      if (next > (1u << width) && width < 12) ++width;
    } else {
      out.put(clear, width);
      table.clear();
      next = end + 1;
      width = min_code_size + 1;
    }
    prefix = c;
  }
  out.put(prefix, width);
  out.put(end, width);
  return out.finish();
}

}  // namespace gif_detail

class GifWriter {
 public:
  GifWriter(int width, int height, const std::vector<QRgb>& palette) : palette_(palette) {
    while ((1 << bits_) < static_cast<int>(palette_.size())) ++bits_;
    data_.append("GIF89a");
    put16(width);
    put16(height);
    // Announces a global palette of 2^bits_ colours: 5 colours give bits_ 3, 8 table slots and the
    // byte 0xA2. Slots beyond the given colours are filled with black.
    data_.append(static_cast<char>(0x80 | ((bits_ - 1) << 4) | (bits_ - 1)));
    data_.append('\0');  // background index
    data_.append('\0');  // aspect
    for (int i = 0; i < (1 << bits_); ++i) {
      const QRgb c = i < static_cast<int>(palette_.size()) ? palette_[i] : 0;
      data_.append(static_cast<char>(qRed(c)));
      data_.append(static_cast<char>(qGreen(c)));
      data_.append(static_cast<char>(qBlue(c)));
    }
    // Loop forever.
    data_.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
  }

  // Adds the part `rect` of `frame` (ARGB, colours from the palette; alpha 0 is transparent).
  // `disposal` 1 keeps the frame, 2 clears its rectangle to transparent after its time.
  bool addFrame(const QImage& frame, const QRect& rect, int delay_ms, int disposal) {
    std::vector<unsigned char> indices;
    indices.reserve(static_cast<std::size_t>(rect.width()) * rect.height());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      // Read without conversion, so the frame must have 32-bit pixels and contain the rectangle.
      const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
      for (int x = rect.left(); x <= rect.right(); ++x) {
        indices.push_back(static_cast<unsigned char>(indexOf(line[x])));
      }
    }
    // Graphic control: disposal method, transparent index 0.
    data_.append("\x21\xf9\x04", 3);
    data_.append(static_cast<char>((disposal << 2) | 1));
    // GIF counts hundredths of a second: 45 ms becomes 4.
    put16(delay_ms / 10);
    data_.append('\0');
    data_.append('\0');
    data_.append(',');
    put16(rect.left());
    put16(rect.top());
    put16(rect.width());
    put16(rect.height());
    data_.append('\0');
    // GIF allows no code size below 2, even for a two-colour palette.
    const int min_code_size = std::max(2, bits_);
    data_.append(static_cast<char>(min_code_size));
    const QByteArray packed = gif_detail::lzw(indices, min_code_size);
    for (int i = 0; i < packed.size(); i += 255) {
      // Sub-blocks carry up to 255 bytes after a length byte: 600 bytes go as 255, 255 and 90. The
      // zero length after the loop ends the image.
      const int n = std::min(255, static_cast<int>(packed.size()) - i);
      data_.append(static_cast<char>(n));
      data_.append(packed.constData() + i, n);
    }
    data_.append('\0');
    return true;
  }

  QByteArray finish() {
    data_.append(';');
    return data_;
  }

 private:
  // Half-transparent pixels (edges the painter smoothed anyway) snap to transparency or to the
  // nearest palette colour.
  int indexOf(QRgb c) const {
    if (qAlpha(c) < 128) return 0;
    // Starts past index 0, so a pixel that passed the alpha test never turns transparent; on a tie
    // the lower index wins.
    int best = 1;
    int best_distance = INT_MAX;
    for (std::size_t i = 1; i < palette_.size(); ++i) {
      const int dr = qRed(palette_[i]) - qRed(c);
      const int dg = qGreen(palette_[i]) - qGreen(c);
      const int db = qBlue(palette_[i]) - qBlue(c);
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < best_distance) {
        best_distance = distance;
        best = static_cast<int>(i);
      }
    }
    return best;
  }
  // Low byte first: 300 is written as 0x2C, 0x01.
  void put16(int v) {
    data_.append(static_cast<char>(v & 0xff));
    data_.append(static_cast<char>((v >> 8) & 0xff));
  }

  std::vector<QRgb> palette_;
  int bits_ = 1;
  QByteArray data_;
};
