#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/testbed/answer.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace velquor_testbed {

// The receiver of the program's diagnostics channel on 127.0.0.1: it greets each connection as
// its mode says, reads the sender's answer ("OK\n" or "KO\n") and records the frames that follow
// ("<length>|<ms>|<sequence>|<type>|<payload>", the length counting from the first bar). Runs on
// the testbed's io_context.
//
// Modes (for connections accepted after the mode is set):
//   good           greets "VQDIAG v1 velquor-testbed\n" and reads everything
//   wrong_version  greets "VQDIAG v2\n"
//   no_line_feed   sends 40 bytes without a line feed
//   silent         sends nothing after the accept
//   stops_reading  greets like good, then reads nothing until reading is switched on
//   closes         greets like good, reads the three-byte answer and closes
//   closes_early   sends "VQDIAG" and closes
//
// Control resources (under /testbed/ of the web API):
//   GET  diagnostics          {"port","mode","connections":[{"mode","answer","bytes","closed",
//                             "frames":[{"time","sequence","type","payload","payload_size"}],
//                             "bad"}]}: payloads are shown up to 256 bytes; "bad" names the first
//                             bytes that were no frame (reading stops there)
//   POST diagnostics/mode     {"mode":M}
//   POST diagnostics/reading  {"on":B}: stops_reading connections read from now on (true) or not
//   POST diagnostics/clear    forget the connections
class DiagnosticsListener {
 public:
  // Binds 127.0.0.1 (port 0: a free one); throws boost::system::system_error on failure.
  DiagnosticsListener(boost::asio::io_context& io, uint16_t port);
  ~DiagnosticsListener();

  uint16_t port() const { return port_; }
  void start();
  void stop();

  std::optional<Answer> control(const Exchange& exchange, const std::string& name);

  struct Connection;

 private:
  void accept();

  boost::asio::ip::tcp::acceptor acceptor_;
  uint16_t port_ = 0;
  std::string mode_ = "good";
  bool stopped_ = false;
  std::vector<std::shared_ptr<Connection>> connections_;
};

}  // namespace velquor_testbed
