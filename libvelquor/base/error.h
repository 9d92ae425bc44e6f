#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string_view>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "libvelquor/export.h"

namespace libvelquor {

// The library's failure value: a null message means success. A message is either a static text
// (not owned) or a heap block of exactly the formatted length plus NUL, owned and freed with it.
// Move-only; a moved-from value is success.
class Error {
 public:
  // A value nobody assigned yet: a failure, so that a forgotten assignment never reads as success.
  Error() noexcept : message_(kUnassigned), owned_(false) {}

  // Formats `pattern` with `args` into one exactly sized, owned block (two formatting passes).
  // Raises std::bad_alloc when the block cannot be allocated.
  template <typename... Args>
  explicit Error(fmt::format_string<Args...> pattern, Args&&... args) : Error() {
    format_owned(fmt::string_view(pattern), args...);
  }

  Error(Error&& other) noexcept : message_(other.message_), owned_(other.owned_) {
    other.message_ = nullptr;
    other.owned_ = false;
  }

  Error& operator=(Error&& other) noexcept {
    if (this != &other) {
      release();
      message_ = std::exchange(other.message_, nullptr);
      owned_ = std::exchange(other.owned_, false);
    }
    return *this;
  }

  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;

  ~Error() { release(); }

  // The success value.
  static Error success() noexcept { return Error(RawTag{}, nullptr, false); }
  // A failure with a text of static lifetime, not copied and not owned.
  static Error fixed(const char* static_text) noexcept {
    return Error(RawTag{}, static_text, false);
  }

  // True on failure.
  explicit operator bool() const noexcept { return message_ != nullptr; }
  bool is_success() const noexcept { return message_ == nullptr; }
  bool is_owned() const noexcept { return owned_; }

  // The failure text, or null on success.
  const char* message() const noexcept { return message_; }
  // The failure text, empty on success.
  std::string_view view() const noexcept {
    return message_ ? std::string_view(message_) : std::string_view();
  }
  const char* c_str() const noexcept { return message_ ? message_ : ""; }

  // An independent copy: static texts stay shared, owned texts are duplicated.
  Error clone() const {
    if (!owned_) return Error(RawTag{}, message_, false);
    return Error("{}", view());
  }

  static constexpr const char* kUnassigned = "No value assigned to the error variable.";

 private:
  struct RawTag {};
  Error(RawTag, const char* message, bool owned) noexcept : message_(message), owned_(owned) {}

  // First pass counts into fmt's counting buffer (256 bytes inline, nothing allocated), the second
  // writes straight into the block.
  template <typename... Args>
  void format_owned(fmt::string_view pattern, const Args&... args) {
    const std::size_t length = fmt::formatted_size(fmt::runtime(pattern), args...);
    char* block = static_cast<char*>(std::malloc(length + 1));
    if (block == nullptr) throw std::bad_alloc();
    try {
      char* const end = fmt::format_to_n(block, length, fmt::runtime(pattern), args...).out;
      *end = '\0';
    } catch (...) {
      std::free(block);
      throw;
    }
    message_ = block;
    owned_ = true;
  }

  void release() noexcept {
    if (owned_) std::free(const_cast<char*>(message_));
    message_ = nullptr;
    owned_ = false;
  }

  const char* message_;
  bool owned_;
};

// "<context>: <text of code>"; callers' contexts usually end in ": " already.
Error error_with_code(const char* context, int code);

// A result: the Error alternative exactly when the operation failed.
template <typename T>
using Result = std::variant<Error, T>;

}  // namespace libvelquor

template <>
struct fmt::formatter<libvelquor::Error> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const libvelquor::Error& error, FormatContext& ctx) const {
    const std::string_view text = error.view();
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(text.data(), text.size()),
                                                    ctx);
  }
};
