// The marks and route table each served user takes in a network namespace: a uid below 65536
// keeps the numbers of its value; any other takes a slot under a lock that goes with the process
// holding it, and none is shared. In a folder of the test's own; no privileges needed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/helper/user_marks.h"

namespace {

using velquor_helper::UserMarks;

constexpr std::uint64_t kNetns = 4026532999;

class UserMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vq-user-marks-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::unique_ptr<UserMarks> take(uid_t uid, std::uint32_t slots = UserMarks::kSlots,
                                  std::uint64_t netns = kNetns) {
    code = -1;
    error.clear();
    return UserMarks::take(uid, netns, folder, code, error, slots);
  }

  // A process that takes `uid`'s marks, says which slot's file it locked, and waits to be killed.
  pid_t holder(uid_t uid, std::uint32_t slots, std::string& path) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe_fds[0]);
      auto marks = take(uid, slots);
      const std::string said = marks ? marks->lock_path() + "\n" : "\n";
      (void)!::write(pipe_fds[1], said.data(), said.size());
      for (;;) ::pause();
    }
    ::close(pipe_fds[1]);
    char text[512] = {};
    const ssize_t n = ::read(pipe_fds[0], text, sizeof(text) - 1);
    ::close(pipe_fds[0]);
    path = n > 1 ? std::string(text, static_cast<std::size_t>(n - 1)) : std::string();
    return child;
  }
  static void kill_hard(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }

  std::string folder;
  int code = -1;
  std::string error;
};

TEST_F(UserMarksTest, AUidBelow65536KeepsTheNumbersOfItsValue) {
  for (const uid_t uid : {uid_t{0}, uid_t{1000}, uid_t{0xffff}}) {
    const auto marks = take(uid);
    ASSERT_TRUE(marks) << error;
    EXPECT_EQ(marks->divert(), 0x56510000u | uid);
    EXPECT_EQ(marks->reply(), 0x56520000u | uid);
    EXPECT_EQ(marks->steer(), 0x56530000u | uid);
    EXPECT_EQ(marks->table(), marks->divert());
    EXPECT_TRUE(marks->lock_path().empty()) << "no lock for numbers no one else can have";
  }
}

TEST_F(UserMarksTest, UidsThatShareTheirLowBitsHaveMarksAndTablesOfTheirOwn) {
  const uid_t low = 1000;
  std::vector<std::unique_ptr<UserMarks>> held;
  for (const uid_t uid :
       {low, low + 0x10000u, low + 0x20000u, uid_t{0x80000000u + low}, uid_t{0xfffffffeu}}) {
    held.push_back(take(uid));
    ASSERT_TRUE(held.back()) << uid << ": " << error;
  }
  std::set<std::uint32_t> numbers;
  for (const auto& marks : held) {
    for (const std::uint32_t number : {marks->divert(), marks->reply(), marks->steer()}) {
      EXPECT_TRUE(numbers.insert(number).second) << std::hex << number << " is taken twice";
    }
  }
  // None of them is a number a uid below 65536 has by its value.
  for (std::size_t i = 1; i < held.size(); ++i) {
    for (const std::uint32_t number : {held[i]->divert(), held[i]->reply(), held[i]->steer()}) {
      EXPECT_FALSE(number >= 0x56510000u && number <= 0x5653ffffu) << std::hex << number;
    }
  }
}

TEST_F(UserMarksTest, NoSlotFreeIsRefusedWithTheReasonUntilOneIsGivenUp) {
  auto first = take(70000, 2);
  auto second = take(70001, 2);
  ASSERT_TRUE(first && second) << error;
  EXPECT_NE(first->divert(), second->divert());
  EXPECT_FALSE(take(70002, 2));
  EXPECT_EQ(code, EBUSY);
  EXPECT_NE(error.find("no marks are free for uid 70002"), std::string::npos) << error;
  const std::uint32_t given_up = first->divert();
  first.reset();
  const auto third = take(70002, 2);
  ASSERT_TRUE(third) << error;
  EXPECT_EQ(third->divert(), given_up);
  // Another namespace's helpers have slots of their own.
  EXPECT_TRUE(take(70003, 1, kNetns + 1)) << error;
}

TEST_F(UserMarksTest, ASlotGoesWithTheProcessThatHeldItHoweverItEnds) {
  std::string path;
  const pid_t child = holder(70000, 1, path);
  ASSERT_GT(child, 0);
  ASSERT_FALSE(path.empty()) << "the child took no slot";
  EXPECT_FALSE(take(70001, 1)) << "the slot is held";
  kill_hard(child);
  const auto marks = take(70001, 1);
  ASSERT_TRUE(marks) << error;
  EXPECT_EQ(marks->lock_path(), path);
}

// A killed helper's slot still names its marks in the table that outlives it: another user takes
// it only when nothing else is free, and the killed helper's user takes it back.
TEST_F(UserMarksTest, AKilledHelpersSlotIsItsUsersFirst) {
  std::string left;
  const pid_t child = holder(70000, 2, left);
  ASSERT_GT(child, 0);
  kill_hard(child);
  ASSERT_TRUE(std::filesystem::exists(left));
  // 70002 would begin where 70000 did.
  auto other = take(70002, 2);
  ASSERT_TRUE(other) << error;
  EXPECT_NE(other->lock_path(), left);
  auto again = take(70000, 2);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->lock_path(), left);
  again.reset();
  EXPECT_FALSE(std::filesystem::exists(left)) << "a slot given up leaves no file";
}

}  // namespace
