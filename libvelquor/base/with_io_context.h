#pragma once

#include <boost/asio/io_context.hpp>
#include <memory>
#include <utility>

namespace libvelquor {

// An object built on an I/O context together with a shared reference to that context, so that the
// object never outlives it. Always held by a shared pointer.
template <typename T>
struct WithIoContext {
  template <typename... Args>
  explicit WithIoContext(std::shared_ptr<boost::asio::io_context> context, Args&&... args)
      : io_context(std::move(context)), object(*io_context, std::forward<Args>(args)...) {}

  std::shared_ptr<boost::asio::io_context> io_context;
  T object;
};

}  // namespace libvelquor
