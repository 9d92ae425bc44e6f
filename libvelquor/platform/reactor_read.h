#pragma once

// Reads of a socket for an Asio I/O context that know when they drained it: a read waits until the
// socket is readable and takes what is queued (up to the room it has) in one system call.
//
// Asio's own reads try the socket at once when they start (its reactor's speculative read), so
// the read that follows one that took everything finds nothing and costs a receive for it.
// Waiting with the socket's async_wait instead costs a system call per wait as well: the reactor
// re-arms the socket's edge-triggered registration (an EPOLL_CTL_MOD) in case data is queued
// already. Here the receive runs inside the reactor, as Asio's own receive operations do, and
// tells the reactor when it drained the socket. After such a read the next one is queued as it is:
// what the socket receives next wakes it, so no re-arm and no receive that would find nothing.
// After a read that may have left something the next one tries at once.

#include <cstddef>
#include <utility>

#include <boost/asio/error.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/system/error_code.hpp>
#include <boost/version.hpp>

// The read inside the reactor uses Asio's internal operation interface, which changes between
// Boost releases (1.84 gave start_op more arguments): it is built only for the release it was
// written and tested against, and any other release takes the async_wait path below, which does
// the same with one system call more per wait.
#if defined(BOOST_ASIO_HAS_EPOLL) && !defined(BOOST_ASIO_HAS_IO_URING_AS_DEFAULT) && \
    BOOST_VERSION / 100 == 1081
#define VELQUOR_READS_IN_REACTOR 1
#include <boost/asio/detail/bind_handler.hpp>
#include <boost/asio/detail/fenced_block.hpp>
#include <boost/asio/detail/handler_alloc_helpers.hpp>
#include <boost/asio/detail/handler_work.hpp>
#include <boost/asio/detail/memory.hpp>
#include <boost/asio/detail/reactor.hpp>
#include <boost/asio/detail/reactor_op.hpp>
#endif

namespace libvelquor {

// What one call of a read's `take` did: what it took (datagrams or bytes), and whether that left
// the socket with nothing queued.
struct ReadTaken {
  std::size_t count = 0;
  bool drained = true;
};

#if defined(VELQUOR_READS_IN_REACTOR)
namespace reactor_read_detail {

namespace asio_detail = boost::asio::detail;

// The socket's reactor registration is a protected member of Asio's socket; a pointer to that
// member names it from a derived class.
template <typename Socket>
struct SocketAccess : Socket {
  static auto& implementation_of(Socket& socket) { return socket.*(&SocketAccess::impl_); }
};

template <typename Take, typename Handler, typename IoExecutor>
class TakeOp : public asio_detail::reactor_op {
 public:
  BOOST_ASIO_DEFINE_HANDLER_PTR(TakeOp);

  TakeOp(Take& take, Handler& handler, const IoExecutor& io_executor)
      : reactor_op(boost::system::error_code(), &TakeOp::do_perform, &TakeOp::do_complete),
        take_(std::move(take)),
        handler_(std::move(handler)),
        work_(handler_, io_executor) {}

  // Runs in the reactor: when the socket is readable, and at the start unless the last read
  // drained it.
  static status do_perform(reactor_op* base) {
    auto* op = static_cast<TakeOp*>(base);
    boost::system::error_code error;
    const ReadTaken taken = op->take_(error);
    if (error == boost::asio::error::would_block || error == boost::asio::error::try_again) {
      return not_done;
    }
    op->ec_ = error;
    op->bytes_transferred_ = taken.count;
    if (error) return done;
    return taken.drained ? done_and_exhausted : done;
  }

  static void do_complete(void* owner, asio_detail::operation* base,
                          const boost::system::error_code& /*error*/, std::size_t /*count*/) {
    auto* op = static_cast<TakeOp*>(base);
    ptr p = {asio_detail::addressof(op->handler_), op, op};
    asio_detail::handler_work<Handler, IoExecutor> work(std::move(op->work_));
    // The handler leaves the operation's memory before it runs: it may start the next read.
    asio_detail::binder2<Handler, boost::system::error_code, std::size_t> handler(
        op->handler_, op->ec_, op->bytes_transferred_);
    p.h = asio_detail::addressof(handler.handler_);
    p.reset();
    if (owner != nullptr) {
      asio_detail::fenced_block block(asio_detail::fenced_block::half);
      work.complete(handler, handler.handler_);
    }
  }

 private:
  Take take_;
  Handler handler_;
  asio_detail::handler_work<Handler, IoExecutor> work_;
};

}  // namespace reactor_read_detail
#endif

// Waits until `socket` (an open Asio socket of any protocol) has something to read, then calls
// `take(error)`, which takes it in one system call and returns what it did, and calls
// `handler(error, count)` on the socket's executor with its outcome. `take` reports would_block
// (nothing was queued after all) to go on waiting. A closed or cancelled socket completes with
// operation_aborted without calling `take`.
template <typename Socket, typename Take, typename Handler>
void async_take_when_readable(Socket& socket, Take take, Handler handler) {
#if defined(VELQUOR_READS_IN_REACTOR)
  namespace asio_detail = boost::asio::detail;
  using IoExecutor = typename Socket::executor_type;
  using Op = reactor_read_detail::TakeOp<Take, Handler, IoExecutor>;
  auto& implementation =
      reactor_read_detail::SocketAccess<Socket>::implementation_of(socket).get_implementation();
  auto& reactor = boost::asio::use_service<asio_detail::reactor>(
      boost::asio::query(socket.get_executor(), boost::asio::execution::context));
  typename Op::ptr p = {asio_detail::addressof(handler), Op::ptr::allocate(handler), nullptr};
  p.p = new (p.v) Op(take, handler, socket.get_executor());
  // Speculative: `take` is tried at once unless the reactor knows the socket is drained.
  reactor.start_op(asio_detail::reactor::read_op, implementation.socket_,
                   implementation.reactor_data_, p.p, false, true);
  p.v = p.p = nullptr;
#else
  socket.async_wait(boost::asio::socket_base::wait_read,
                    [&socket, take = std::move(take),
                     handler = std::move(handler)](const boost::system::error_code& error) mutable {
                      if (error) return handler(error, std::size_t{0});
                      boost::system::error_code take_error;
                      const ReadTaken taken = take(take_error);
                      if (take_error == boost::asio::error::would_block ||
                          take_error == boost::asio::error::try_again) {
                        return async_take_when_readable(socket, std::move(take),
                                                        std::move(handler));
                      }
                      handler(take_error, taken.count);
                    });
#endif
}

}  // namespace libvelquor
