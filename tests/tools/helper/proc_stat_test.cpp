// The helper's reader of /proc/<pid>/stat: the flags field after a name that may hold spaces and
// parentheses, and nothing for a text that is not a whole stat line.
#include "tools/helper/proc_stat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace velquor_helper {
namespace {

TEST(HelperProcStat, TheFlagsAreTheNinthFieldAfterTheName) {
  struct Case {
    std::string_view stat;
    std::optional<unsigned long> flags;
  };
  const Case cases[] = {
      {"4242 (game) S 1 4242 4242 34816 4242 4194560 128 0 0\n", 4194560},
      {"4243 (a) (b c)) R 1 4243 4243 0 -1 4194304 1 0\n", 4194304},
      {"2 (kthreadd) S 0 0 0 0 -1 2129984 0 0\n", 2129984},
      // Not a stat line: nothing, never an exception that ends the helper.
      {"", std::nullopt},
      {"4242 (game", std::nullopt},
      {"4242 (game) S 1 4242", std::nullopt},
      {"4242 (game) S 1 4242 4242 34816 4242 flags 0\n", std::nullopt},
      {"4242 (game) S 1 4242 4242 34816 4242 99999999999999999999999 0\n", std::nullopt},
      {"4242 (game) S 1 4242 4242 34816 4242 -5 0\n", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stat_flags(c.stat), c.flags) << c.stat;
  }
}

}  // namespace
}  // namespace velquor_helper
