#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libvelquor/base/log.h"

namespace libvelquor {
namespace {

// Each ctest case runs in its own process, so every test starts with logging off.
std::vector<std::string> g_debug;
std::vector<std::string> g_warning;
std::vector<std::string> g_error;

void debug_handler(const char* line) { g_debug.emplace_back(line); }
void warning_handler(const char* line) { g_warning.emplace_back(line); }
void error_handler(const char* line) { g_error.emplace_back(line); }

class LibraryLog : public ::testing::Test {
 protected:
  void SetUp() override {
    g_debug.clear();
    g_warning.clear();
    g_error.clear();
    // When the whole binary runs in one process, empty the slots an earlier test filled.
    if (log_enabled()) {
      velquor_log_set_debug_handler(nullptr);
      velquor_log_set_warning_handler(nullptr);
      velquor_log_set_error_handler(nullptr);
    }
  }
};

int g_formatted = 0;
struct CountsFormatting {};

}  // namespace
}  // namespace libvelquor

template <>
struct fmt::formatter<libvelquor::CountsFormatting> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const libvelquor::CountsFormatting&, FormatContext& ctx) const {
    ++libvelquor::g_formatted;
    return fmt::formatter<fmt::string_view>::format("counted", ctx);
  }
};

namespace libvelquor {
namespace {

TEST_F(LibraryLog, NothingIsDeliveredOrFormattedBeforeAnySetter) {
  if (log_enabled()) GTEST_SKIP() << "another test in this process enabled logging";
  log_debug_line("d");
  log_warning_line(std::string("w"));
  log_error_fmt("e {}", CountsFormatting{});
  printf_error_line("%s", "e");
  EXPECT_FALSE(log_debug_enabled());
  EXPECT_EQ(g_formatted, 0);
  EXPECT_TRUE(g_debug.empty() && g_warning.empty() && g_error.empty());
}

TEST_F(LibraryLog, ErrorHandlerAloneDropsOtherLevels) {
  velquor_log_set_error_handler(error_handler);
  EXPECT_TRUE(log_enabled());
  EXPECT_TRUE(log_error_enabled());
  EXPECT_FALSE(log_debug_enabled());
  EXPECT_FALSE(log_warning_enabled());

  log_debug_line("debug");
  log_warning_fmt("warning {}", 1);
  printf_debug_line("debug %d", 2);
  printf_warning_line("warning %d", 3);
  log_error_line("error a");
  log_error_fmt("error {}", "b");
  printf_error_line("error %c", 'c');

  EXPECT_TRUE(g_debug.empty());
  EXPECT_TRUE(g_warning.empty());
  EXPECT_EQ(g_error, (std::vector<std::string>{"error a", "error b", "error c"}));
}

TEST_F(LibraryLog, NullHandlerSilencesOnlyItsLevel) {
  velquor_log_set_debug_handler(nullptr);
  EXPECT_TRUE(log_enabled());
  velquor_log_set_warning_handler(warning_handler);
  log_debug_line("dropped");
  log_warning_line("kept");
  EXPECT_TRUE(g_debug.empty());
  EXPECT_EQ(g_warning, std::vector<std::string>{"kept"});
}

TEST_F(LibraryLog, EachLineGoesToExactlyOneHandlerUnchanged) {
  velquor_log_set_debug_handler(debug_handler);
  velquor_log_set_warning_handler(warning_handler);
  velquor_log_set_error_handler(error_handler);
  log_debug_raw("[BridgePool #1] raw");
  log_debug_fmt("[BridgePool #{}] {}", 2, "formatted");
  log_warning_line("w");
  log_error_line("e");
  EXPECT_EQ(g_debug,
            (std::vector<std::string>{"[BridgePool #1] raw", "[BridgePool #2] formatted"}));
  EXPECT_EQ(g_warning, std::vector<std::string>{"w"});
  EXPECT_EQ(g_error, std::vector<std::string>{"e"});
}

TEST_F(LibraryLog, FormattedLinesAreNotBuiltForASilentLevel) {
  velquor_log_set_error_handler(error_handler);
  g_formatted = 0;
  log_debug_fmt("{}", CountsFormatting{});
  log_warning_fmt("{}", CountsFormatting{});
  EXPECT_EQ(g_formatted, 0);
  log_error_fmt("{}", CountsFormatting{});
  EXPECT_EQ(g_formatted, 1);
  EXPECT_EQ(g_error, std::vector<std::string>{"counted"});
}

TEST_F(LibraryLog, PrintfLinesAreCutTo199Characters) {
  velquor_log_set_debug_handler(debug_handler);
  velquor_log_set_warning_handler(warning_handler);
  velquor_log_set_error_handler(error_handler);
  const std::string long_text(300, 'x');
  printf_debug_line("%s", long_text.c_str());
  printf_warning_line("%s!", long_text.c_str());
  printf_error_line("%.199s", long_text.c_str());
  ASSERT_EQ(g_debug.size(), 1u);
  EXPECT_EQ(g_debug[0], std::string(199, 'x'));
  ASSERT_EQ(g_warning.size(), 1u);
  EXPECT_EQ(g_warning[0], std::string(199, 'x'));
  ASSERT_EQ(g_error.size(), 1u);
  EXPECT_EQ(g_error[0].size(), 199u);

  printf_error_line("High UDP ports is %s", "enabled");
  EXPECT_EQ(g_error.back(), "High UDP ports is enabled");
}

}  // namespace
}  // namespace libvelquor
