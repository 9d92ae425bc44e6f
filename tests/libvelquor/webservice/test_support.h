#pragma once

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velquor_test {

// Collects the library's log lines of every level ("E ", "W ", "D " + text).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<std::string> lines() const;
  bool contains(const std::string& fragment) const;
  size_t count(const std::string& fragment) const;
  void clear();
};

// Runs `awaitable` on `context` until it has finished and returns its result; other work queued
// on the context runs meanwhile.
template <typename T>
T run_awaitable(boost::asio::io_context& context, boost::asio::awaitable<T> awaitable) {
  std::optional<T> result;
  std::exception_ptr failure;
  boost::asio::co_spawn(context, std::move(awaitable), [&](std::exception_ptr e, T value) {
    failure = e;
    if (!e) result.emplace(std::move(value));
  });
  context.restart();
  while (!result && !failure) {
    if (context.run_one() == 0) context.restart();
  }
  if (failure) std::rethrow_exception(failure);
  return std::move(*result);
}

// Runs `context` until `done()` holds; false when `limit` passed first (a guard, not a check).
template <typename Predicate>
bool run_until(boost::asio::io_context& context, Predicate done,
               std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto give_up = std::chrono::steady_clock::now() + limit;
  context.restart();
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    context.run_for(std::chrono::milliseconds(10));
    context.restart();
  }
  return true;
}

}  // namespace velquor_test
