#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

// Some built-in texts are kept in the program only in hidden form (bytes combined with a 64-bit
// key word of their own) and revealed where they are used, in storage of the using thread.

// Reveals (or hides: the operation is its own inverse) `length` bytes in place: byte i is
// combined by exclusive or with byte (i mod 8) of `key`, least significant byte first.
// Returns `length`.
std::size_t reveal_hidden_literal(std::uint8_t* bytes, std::size_t length, std::uint64_t key);

// The hidden form of a literal, made at compile time so that the plain text is not in the binary.
template <std::size_t N>
consteval std::array<std::uint8_t, N - 1> hide_literal(const char (&text)[N], std::uint64_t key) {
  std::array<std::uint8_t, N - 1> hidden{};
  for (std::size_t i = 0; i + 1 < N; ++i) {
    hidden[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(text[i]) ^
                                          static_cast<std::uint8_t>(key >> (8 * (i % 8))));
  }
  return hidden;
}

// One thread's copy of a hidden literal: the bytes, then a flag byte that is non-zero while they
// are hidden and zero once plain (so the plain text is NUL-terminated). Zeroed when destroyed,
// that is when its thread ends.
template <std::size_t N>
struct HiddenLiteralBlock {
  explicit HiddenLiteralBlock(const std::array<std::uint8_t, N>& hidden) : bytes(hidden) {}
  ~HiddenLiteralBlock() {
    // Volatile, so the compiler cannot drop the stores as dead at the end of the lifetime.
    volatile std::uint8_t* p = bytes.data();
    for (std::size_t i = 0; i < N; ++i) p[i] = 0;
    *static_cast<volatile std::uint8_t*>(&flag) = 0;
  }
  HiddenLiteralBlock(const HiddenLiteralBlock&) = delete;
  HiddenLiteralBlock& operator=(const HiddenLiteralBlock&) = delete;

  // Reveals the bytes once; later calls find them plain.
  const char* reveal(std::uint64_t key) {
    if (flag != 0) {
      reveal_hidden_literal(bytes.data(), N, key);
      flag = 0;
    }
    return reinterpret_cast<const char*>(bytes.data());
  }

  std::array<std::uint8_t, N> bytes;
  std::uint8_t flag = 1;
};

// The plain text of a hidden literal in this thread's own block, revealed on first use:
//   const char* url = VQ_HIDDEN_LITERAL("https://...", 0x1234...ULL);
#define VQ_HIDDEN_LITERAL(text, key)                                         \
  ([]() -> const char* {                                                     \
    static constexpr auto vq_hidden = ::hide_literal(text, key);             \
    thread_local ::HiddenLiteralBlock<vq_hidden.size()> vq_block(vq_hidden); \
    return vq_block.reveal(key);                                             \
  }())

// A program-wide hidden data block: copied hidden before main, revealed in place once for the
// whole process (two first readers cannot both reveal it) and zeroed at exit.
template <std::size_t N>
class HiddenDataBlock {
 public:
  HiddenDataBlock(const std::array<std::uint8_t, N>& hidden, std::uint64_t key)
      : block_(hidden), key_(key) {}

  std::string text() {
    std::call_once(revealed_, [this] { block_.reveal(key_); });
    return std::string(reinterpret_cast<const char*>(block_.bytes.data()), N);
  }

 private:
  HiddenLiteralBlock<N> block_;
  std::uint64_t key_;
  std::once_flag revealed_;
};
