#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

// Authenticated encryption of small secrets (AES-256-GCM): a version byte, a random nonce, the
// cipher text and the tag. The context is authenticated too, so a block sealed for one context
// never opens for another.
class SecretBox {
 public:
  static constexpr std::size_t kKeySize = 32;
  using Key = std::array<std::uint8_t, kKeySize>;

  static std::optional<QByteArray> seal(const Key& key, const QByteArray& plain,
                                        const QByteArray& context);
  static std::optional<QByteArray> open(const Key& key, const QByteArray& sealed,
                                        const QByteArray& context);
  // Fills `key` from the system's random source; false when there is none.
  static bool random_key(Key& key);
  // Overwrites the key so that it does not linger in memory.
  static void wipe(Key& key);
};
