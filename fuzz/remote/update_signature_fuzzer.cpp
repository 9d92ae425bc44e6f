// Any bytes as an update's signature and file, checked with a key: two bytes (big-endian) of the
// key's length, the key (PEM), two bytes of the signature's length, the signature, then the
// file. The check ends with a verdict and never reads past what it was given; a signature that
// matches a file matches neither that file with a byte more nor itself with a bit changed.
#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "client/remote/update_signature.h"

namespace {

// The next part of the input, of the length its two leading bytes give; false when cut short.
bool take_part(QByteArray& rest, QByteArray& part) {
  if (rest.size() < 2) return false;
  const qsizetype length =
      (static_cast<unsigned char>(rest[0]) << 8) | static_cast<unsigned char>(rest[1]);
  if (rest.size() - 2 < length) return false;
  part = rest.mid(2, length);
  rest.remove(0, 2 + length);
  return true;
}

bool verifies(const QByteArray& file, const QByteArray& signature, const QByteArray& key) {
  QBuffer buffer;
  buffer.setData(file);
  if (!buffer.open(QIODevice::ReadOnly)) __builtin_trap();
  QString error;
  const bool good = verify_update_signature(buffer, signature, key, &error);
  if (good == !error.isEmpty()) __builtin_trap();
  return good;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray rest(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QByteArray key;
  QByteArray signature;
  if (!take_part(rest, key) || !take_part(rest, signature)) return 0;
  if (!verifies(rest, signature, key)) return 0;
  if (verifies(rest + '\0', signature, key)) __builtin_trap();
  if (!signature.isEmpty()) {
    QByteArray changed = signature;
    changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x10);
    if (verifies(rest, changed, key)) __builtin_trap();
  }
  return 0;
}
