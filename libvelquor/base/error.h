#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string_view>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/export.h"

namespace libvelquor {

// The library's one failure value: a library error code (error_codes.h) and a message. A null
// message and code 0 mean success; a failure always has a message and a code other than 0. A
// message is either a static text (not owned) or a heap block of exactly the formatted length plus
// NUL, owned and freed with it. Move-only; a moved-from value is success.
//
// Functions of the library return an Error, or a Result<T> when they produce something; the
// exported C functions and the program's integer entry points turn it into its code at their
// boundary (code()).
class Error {
 public:
  // The code of a failure described by its text alone: the code the library has always given a
  // low-level failure caught as an exception.
  static constexpr int kTextOnlyCode = VELQUOR_E_EXCEPTION;

  // A value nobody assigned yet: a failure, so that a forgotten assignment never reads as success.
  Error() noexcept : message_(kUnassigned), code_(VELQUOR_E_UNINITIALIZED_ERROR), owned_(false) {}

  // Formats `pattern` with `args` into one exactly sized, owned block (two formatting passes).
  // Raises std::bad_alloc when the block cannot be allocated. Code kTextOnlyCode.
  template <typename... Args>
  explicit Error(fmt::format_string<Args...> pattern, Args&&... args) : Error() {
    format_owned(fmt::string_view(pattern), args...);
    code_ = kTextOnlyCode;
  }

  // The same with a code of its own (kTextOnlyCode when `code` is 0: a failure is never 0).
  template <typename... Args>
  Error(int code, fmt::format_string<Args...> pattern, Args&&... args) : Error() {
    format_owned(fmt::string_view(pattern), args...);
    code_ = failure_code(code);
  }

  Error(Error&& other) noexcept
      : message_(other.message_), code_(other.code_), owned_(other.owned_) {
    other.message_ = nullptr;
    other.code_ = VELQUOR_E_SUCCESS;
    other.owned_ = false;
  }

  Error& operator=(Error&& other) noexcept {
    if (this != &other) {
      release();
      message_ = std::exchange(other.message_, nullptr);
      code_ = std::exchange(other.code_, VELQUOR_E_SUCCESS);
      owned_ = std::exchange(other.owned_, false);
    }
    return *this;
  }

  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;

  ~Error() { release(); }

  // The success value.
  static Error success() noexcept { return Error(RawTag{}, nullptr, VELQUOR_E_SUCCESS, false); }
  // A failure with a text of static lifetime, not copied and not owned (a null text reads as
  // kUnassigned). Code kTextOnlyCode, or `code` (kTextOnlyCode when 0).
  static Error fixed(const char* static_text) noexcept { return fixed(kTextOnlyCode, static_text); }
  static Error fixed(int code, const char* static_text) noexcept {
    return Error(RawTag{}, static_text ? static_text : kUnassigned, failure_code(code), false);
  }
  // The failure of a code with the code's own text (velquor_error_to_string); success for 0.
  static Error from_code(int code) noexcept;

  // True on failure.
  explicit operator bool() const noexcept { return message_ != nullptr; }
  bool is_success() const noexcept { return message_ == nullptr; }
  bool is_owned() const noexcept { return owned_; }
  // The library error code: 0 on success, never 0 on failure.
  int code() const noexcept { return code_; }

  // The failure text, or null on success.
  const char* message() const noexcept { return message_; }
  // The failure text, empty on success.
  std::string_view view() const noexcept {
    return message_ ? std::string_view(message_) : std::string_view();
  }
  const char* c_str() const noexcept { return message_ ? message_ : ""; }

  // An independent copy: static texts stay shared, owned texts are duplicated.
  Error clone() const {
    if (!owned_) return Error(RawTag{}, message_, code_, false);
    return Error(code_, "{}", view());
  }

  static constexpr const char* kUnassigned = "No value assigned to the error variable.";

 private:
  struct RawTag {};
  Error(RawTag, const char* message, int code, bool owned) noexcept
      : message_(message), code_(code), owned_(owned) {}

  static constexpr int failure_code(int code) noexcept {
    return code != VELQUOR_E_SUCCESS ? code : kTextOnlyCode;
  }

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
  int code_;
  bool owned_;
};

// "<context>: <text of code>" with that code; callers' contexts usually end in ": " already.
Error error_with_code(const char* context, int code);

// A result: the Error alternative exactly when the operation failed.
template <typename T>
using Result = std::variant<Error, T>;

template <typename T>
bool has_error(const Result<T>& result) noexcept {
  return std::holds_alternative<Error>(result);
}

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
