/*
 * Checks that each type deriving from Countable numbers its own instances and keeps its own live
 * count, and that construction and destruction are logged at debug level with that count. A type
 * may supply the name used in these lines. The counters belong to the process and not to a test,
 * so exact numbers hold only where no earlier test made an instance of the type.
 */
#include <gtest/gtest.h>

#include "client/log/countable.h"
#include "tests/client/support/log_capture.h"

namespace {

class Counted : public Countable<Counted> {};
class Other : public Countable<Other, unsigned> {};
class Named : public Countable<Named> {
 public:
  static constexpr char countable_name[] = "Capture";
};

TEST(Countable, NumbersInstancesPerTypeAndLogsTheLiveCount) {
  ScopedCapturedLog log;
  std::string first_name;
  {
    Counted first;
    EXPECT_EQ(first.instance_id, 1u);
    // Copied because the line about its destruction is checked after the object is gone.
    first_name = first.instance_name;
    EXPECT_EQ(first_name, "(anonymous namespace)::Counted #1");
    {
      Counted second;
      Other other;
      EXPECT_EQ(second.instance_id, 2u);
      // Two Counted objects exist by now, yet this number is 1, as the types do not share a
      // counter.
      EXPECT_EQ(other.instance_id, 1u);
      EXPECT_EQ(Counted::instances(), 2u);
    }
    EXPECT_EQ(Counted::instances(), 1u);
  }
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Constructed " + first_name + " (total: 1)"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "Constructed (anonymous namespace)::Counted #2 (total: 2)"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "Destructed (anonymous namespace)::Counted #2 (total: 1)"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Destructed " + first_name + " (total: 0)"));
}

TEST(Countable, ATypeWithANameOfItsOwnIsLoggedByIt) {
  ScopedCapturedLog log;
  { Named named; }
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Constructed Capture #1 (total: 1)"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Destructed Capture #1 (total: 0)"));
}

TEST(Countable, WithoutALogNothingIsNamedOrWritten) {
  WithoutLog no_log;
  Counted counted;
  EXPECT_TRUE(counted.instance_name.empty());
  // Only a lower bound, since the number depends on how many Counted objects earlier tests made in
  // this process.
  EXPECT_GE(counted.instance_id, 1u);
}

}  // namespace
