// velquor-helper's page-out as the user it serves asks for it: only that user's processes, and
// the answer is what the kernel took out of the process's resident set, not what was advised.
// The helper runs in a network namespace of its own for an unprivileged uid, and its caller is a
// process of that uid. Needs root (CI runs as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/tools/helper/helper_test_client.h"

namespace {

using namespace velquor_helper;

constexpr uid_t kServedUser = 65534;
constexpr std::size_t kFileBytes = 64u << 20;
// Mapped and never touched: advised, but never resident.
constexpr std::size_t kUntouched = 1u << 30;

std::uint64_t resident_bytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/statm");
  std::uint64_t size = 0, resident = 0;
  in >> size >> resident;
  return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// A process that reads every page of a file it maps privately (clean pages the kernel can take
// back), maps a large anonymous region it never touches, becomes `uid` and waits to be killed.
class Holder {
 public:
  Holder(const std::string& file, uid_t uid) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
      auto* bytes =
          static_cast<volatile char*>(::mmap(nullptr, kFileBytes, PROT_READ, MAP_PRIVATE, fd, 0));
      if (fd < 0 || bytes == MAP_FAILED) ::_exit(1);
      long sum = 0;
      for (std::size_t at = 0; at < kFileBytes; at += 4096) sum += bytes[at];
      if (::mmap(nullptr, kUntouched, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) ==
          MAP_FAILED) {
        ::_exit(2);
      }
      if (uid != 0 && ::setuid(uid) != 0) ::_exit(3);
      const char done = sum == -1 ? 'n' : 'y';
      [[maybe_unused]] const ssize_t written = ::write(ready[1], &done, 1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    ready_ = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
  }
  ~Holder() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  pid_t pid() const { return pid_; }
  bool ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

struct PageOutAnswer {
  Status status = Status::failed;
  std::uint64_t bytes = 0;
  bool asked = false;
};

class HelperPageOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    folder = std::filesystem::temp_directory_path() /
             ("vq-page-out-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    file = (folder / "mapped").string();
    std::ofstream out(file, std::ios::binary);
    const std::string block(1 << 20, 'v');
    for (std::size_t i = 0; i < kFileBytes / block.size(); ++i) out << block;
    out.close();
    std::string error;
    ns = testns::Namespace::create(error);
    ASSERT_TRUE(ns) << error;
    helper = velquor_test::HelperProcess::start(*ns, error, {}, kServedUser);
    ASSERT_TRUE(helper) << error;
  }
  void TearDown() override {
    helper.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Asks for the page-out as the served user would: from a process of that uid.
  PageOutAnswer page_out_as_user(pid_t pid) {
    int answer[2];
    if (::pipe(answer) != 0) return {};
    const pid_t caller = ::fork();
    if (caller == 0) {
      ::close(answer[0]);
      // A process of the served user in the helper's namespace, as its program is.
      if (::setns(ns->fd(), CLONE_NEWNET) != 0 || ::setgid(kServedUser) != 0 ||
          ::setuid(kServedUser) != 0) {
        ::_exit(1);
      }
      helper_test::Client client(helper->socket_path());
      if (!client.connected()) ::_exit(2);
      ProcessBody process;
      process.pid = static_cast<std::uint32_t>(pid);
      const helper_test::Answer reply = client.call(Command::page_out, process);
      PageOutAnswer result;
      result.status = reply.status;
      result.asked = true;
      if (const auto body = body_as<PageOutReply>(reply.payload)) result.bytes = body->bytes;
      [[maybe_unused]] const ssize_t written = ::write(answer[1], &result, sizeof(result));
      ::_exit(0);
    }
    ::close(answer[1]);
    PageOutAnswer result;
    if (::read(answer[0], &result, sizeof(result)) != sizeof(result)) result = {};
    ::close(answer[0]);
    ::waitpid(caller, nullptr, 0);
    return result;
  }

  std::filesystem::path folder;
  std::string file;
  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<velquor_test::HelperProcess> helper;
};

TEST_F(HelperPageOutTest, AnotherUsersProcessIsRefusedAndKeepsItsMemory) {
  Holder root_process(file, 0);
  ASSERT_TRUE(root_process.ready());
  const std::uint64_t before = resident_bytes(root_process.pid());
  ASSERT_GT(before, kFileBytes);
  const PageOutAnswer answer = page_out_as_user(root_process.pid());
  ASSERT_TRUE(answer.asked) << "the user's process could not reach the helper";
  EXPECT_EQ(answer.status, Status::refused);
  EXPECT_EQ(answer.bytes, 0u);
  EXPECT_GE(resident_bytes(root_process.pid()), before - (4u << 20));
}

TEST_F(HelperPageOutTest, TheAnswerIsWhatLeftTheResidentSet) {
  Holder mine(file, kServedUser);
  ASSERT_TRUE(mine.ready());
  const std::uint64_t before = resident_bytes(mine.pid());
  ASSERT_GT(before, kFileBytes);
  const PageOutAnswer answer = page_out_as_user(mine.pid());
  ASSERT_TRUE(answer.asked) << "the user's process could not reach the helper";
  ASSERT_EQ(answer.status, Status::ok);
  const std::uint64_t after = resident_bytes(mine.pid());
  ASSERT_LT(after, before - kFileBytes * 3 / 4) << "the file's pages were not given back";
  // The advice covered the untouched gigabyte too; the kernel took only the file's pages.
  EXPECT_LT(answer.bytes, kUntouched / 2);
  EXPECT_NEAR(static_cast<double>(answer.bytes), static_cast<double>(before - after), 4e6);
}

}  // namespace
