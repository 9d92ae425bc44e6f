#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/asio/error.hpp>

#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/pool_log.h"

namespace libvelquor {
namespace {

std::vector<std::string> g_lines;
void collect(const char* line) { g_lines.emplace_back(line); }

struct FakeSocket {
  int unused = 0;
};

class PoolLog : public ::testing::Test {
 protected:
  void SetUp() override {
    g_lines.clear();
    velquor_log_set_error_handler(collect);
  }
  const BridgePoolLog pool_{17};
};

TEST_F(PoolLog, PoolLines) {
  EXPECT_EQ(pool_.and_log_error("Cannot find route", VELQUOR_E_NULL_POINTER).code(),
            VELQUOR_E_NULL_POINTER);
  EXPECT_EQ(pool_.and_log_exception("Send failed", std::runtime_error("boom")).code(),
            VELQUOR_E_EXCEPTION);
  // A failure passed through keeps its own code and text; only the context is logged.
  const Error passed = pool_.and_log_error("Cannot pass", Error(VELQUOR_E_CLOSED, "inner"));
  EXPECT_EQ(passed.code(), VELQUOR_E_CLOSED);
  EXPECT_EQ(passed.view(), "inner");
  pool_.log_error("Start failed", Error("code {}", 5));
  pool_.log_error("Nothing wrong", Error::success());
  pool_.log_error("Decode failed", Error::from_code(VELQUOR_E_UNEXPECTED_END));
  pool_.log_error("Read failed", boost::system::error_code(boost::asio::error::eof));
  pool_.log_exception("Timer", std::logic_error("bad state"));
  EXPECT_EQ(g_lines, (std::vector<std::string>{
                         "[BridgePool #17] Cannot find route",
                         "[BridgePool #17] Send failed: boom",
                         "[BridgePool #17] Cannot pass",
                         "[BridgePool #17] Start failed: code 5",
                         "[BridgePool #17] Nothing wrong: ",
                         "[BridgePool #17] Decode failed: Unexpected end",
                         "[BridgePool #17] Read failed: End of file",
                         "[BridgePool #17] Timer: bad state",
                     }));
}

TEST_F(PoolLog, SocketLinesNameTheSameAddressEveryTime) {
  const auto socket = std::make_shared<FakeSocket>();
  EXPECT_EQ(pool_.and_log_error(socket, "Closed", VELQUOR_E_CLOSED).code(), VELQUOR_E_CLOSED);
  pool_.log_error(socket, "Plain");
  pool_.log_error(socket, "With error", Error::fixed("Stopped."));
  pool_.log_error(socket, "With exception", std::runtime_error("x"));
  pool_.log_error(socket, "With code", Error::from_code(VELQUOR_E_TIMEOUT));
  pool_.log_error(socket, "With system code",
                  boost::system::error_code(boost::asio::error::connection_refused));
  ASSERT_EQ(g_lines.size(), 6u);

  const std::regex shape(R"(\[BridgePool #17\] \[Socket (0x[0-9a-f]+)\] (.*))");
  std::string address;
  std::vector<std::string> texts;
  for (const std::string& line : g_lines) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
    if (address.empty()) address = match[1];
    EXPECT_EQ(match[1], address);
    texts.push_back(match[2]);
  }
  EXPECT_EQ(address, fmt::format("{}", fmt::ptr(socket.get())));
  EXPECT_EQ(texts, (std::vector<std::string>{"Closed", "Plain", "With error: Stopped.",
                                             "With exception: x", "With code: Timeout",
                                             "With system code: Connection refused"}));
}

TEST_F(PoolLog, SilentWithoutErrorHandlerButCodesStillReturn) {
  velquor_log_set_error_handler(nullptr);
  velquor_log_set_debug_handler(collect);
  EXPECT_EQ(pool_.and_log_error("x", 42).code(), 42);
  EXPECT_EQ(pool_.and_log_exception("x", std::runtime_error("y")).code(), 1);
  pool_.log_error("x", Error::from_code(VELQUOR_E_TIMEOUT));
  EXPECT_TRUE(g_lines.empty());
}

}  // namespace
}  // namespace libvelquor
