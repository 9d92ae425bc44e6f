// This system's memory cleanups for real, through velquor-helper: a child that touched 200 MB
// sees its resident set fall when paged out, the working-set estimate counts shared pages once
// (proportional set sizes), the system-wide controls are written only where the kernel offers
// them, and a helper that refuses the program makes every cleanup a failure. The helper runs in a
// network namespace (it needs root); the system-wide files are a folder of the test's own, so the
// machine's page cache is left alone. Elsewhere the tests skip and say why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/proc_system_memory.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"

namespace {

constexpr std::size_t kTouched = 200u << 20;
// The touched pages are clean pages of a file: on a machine short of memory the kernel may take
// some back before they are counted. Most of them must still be there.
constexpr std::size_t kMostlyResident = kTouched * 3 / 4;

std::uint64_t resident_bytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/statm");
  std::uint64_t size = 0, resident = 0;
  in >> size >> resident;
  return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

std::uint64_t rollup_pss(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Pss:", 0) == 0) return std::stoull(line.substr(4)) * 1024;
  }
  return 0;
}

// Whether a killed process has let go of its memory: the kernel frees a process's mappings on its
// way out, before it becomes a zombie. A killed sharer is its parent's, which never reaps it.
bool has_ended(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= stat.size()) return true;
  const char state = stat[name_end + 2];
  return state == 'Z' || state == 'X';
}

// A child that maps a 200 MB file (on disk, so that its pages can be given back) and reads every
// page of it, then forks a second process that reads them too, sharing them; both wait to be
// killed. The file is gone once mapped.
struct Toucher {
  pid_t child = -1;
  pid_t sharer = -1;

  bool start(const std::string& folder) {
    int ready[2];
    if (::pipe(ready) != 0) return false;
    child = ::fork();
    if (child == 0) {
      const std::string path = folder + "/touched";
      const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
      std::string block(1 << 20, 'v');
      for (std::size_t i = 0; i < kTouched / block.size(); ++i) {
        if (::write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) {
          ::_exit(1);
        }
      }
      ::fsync(fd);
      auto* bytes =
          static_cast<volatile char*>(::mmap(nullptr, kTouched, PROT_READ, MAP_PRIVATE, fd, 0));
      ::close(fd);
      ::unlink(path.c_str());
      long sum = 0;
      for (std::size_t at = 0; at < kTouched; at += 4096) sum += bytes[at];
      static_cast<void>(sum);
      if (::fork() == 0) {
        // A fork maps none of a file's pages until they are read again.
        for (std::size_t at = 0; at < kTouched; at += 4096) sum += bytes[at];
        const pid_t self = ::getpid();
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &self, sizeof(self));
        for (;;) ::pause();
      }
      for (;;) ::pause();
    }
    ::close(ready[1]);
    const bool got = ::read(ready[0], &sharer, sizeof(sharer)) == sizeof(sharer);
    ::close(ready[0]);
    return got;
  }
  ~Toucher() {
    for (pid_t pid : {sharer, child}) {
      if (pid <= 0) continue;
      ::kill(pid, SIGKILL);
    }
    if (child > 0) ::waitpid(child, nullptr, 0);
  }
};

class ProcMemoryCleanupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    folder = std::filesystem::temp_directory_path() /
             ("vq-memory-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder / "sys/vm");
    // Drop caches is offered, compaction is not (a kernel without it).
    std::ofstream(folder / "sys/vm/drop_caches").flush();
    std::string error;
    ns = testns::Namespace::create(error);
    ASSERT_TRUE(ns) << error;
  }
  void TearDown() override {
    helper.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  void serve(unsigned uid = ~0u) {
    std::string error;
    helper = velquor_test::HelperProcess::start(*ns, error, {"--proc-root", folder.string()}, uid);
    ASSERT_TRUE(helper) << error;
    HelperLink::Options options;
    options.socket_path = helper->socket_path();
    auto link = std::make_shared<HelperLink>(options);
    // Connected from the helper's namespace, as its program is.
    ns->run([&] { link->connect(); });
    memory = std::make_unique<ProcSystemMemory>("/proc", link);
  }

  std::filesystem::path folder;
  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  std::unique_ptr<ProcSystemMemory> memory;
};

TEST_F(ProcMemoryCleanupTest, APagedOutChildShrinksAndSharedPagesCountOnce) {
  serve();
  Toucher toucher;
  ASSERT_TRUE(toucher.start(folder.string()));
  const std::uint64_t resident = resident_bytes(toucher.child);
  ASSERT_GT(resident, kMostlyResident);
  EXPECT_TRUE(memory->can_empty_working_sets());

  // Two processes hold the 200 MB: each resident set has all of it, their estimates half each.
  uint32_t error = 0;
  auto child = memory->open_process(static_cast<uint32_t>(toucher.child), &error);
  auto sharer = memory->open_process(static_cast<uint32_t>(toucher.sharer), &error);
  ASSERT_TRUE(child && sharer);
  // The kernel may take clean pages back between any two reads (the machine short of memory):
  // the estimate lies between the proportional sets read just before and just after it.
  const std::uint64_t pss_before = rollup_pss(toucher.child) + rollup_pss(toucher.sharer);
  const std::uint64_t estimate =
      child->working_set_size().value_or(0) + sharer->working_set_size().value_or(0);
  const std::uint64_t pss_after = rollup_pss(toucher.child) + rollup_pss(toucher.sharer);
  const std::uint64_t summed_rss = resident + resident_bytes(toucher.sharer);
  EXPECT_GE(static_cast<double>(estimate), std::min(pss_before, pss_after) - 2e6);
  EXPECT_LE(static_cast<double>(estimate), std::max(pss_before, pss_after) + 2e6);
  EXPECT_LT(estimate, summed_rss * 6 / 10);
  EXPECT_GT(estimate, kMostlyResident);

  // Pages that another process maps too are not the child's to give back: the sharer goes.
  ::kill(toucher.sharer, SIGKILL);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!has_ended(toucher.sharer) && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(has_ended(toucher.sharer)) << "the sharer's pages are still mapped";
  toucher.sharer = -1;
  EXPECT_EQ(child->empty_working_set(), 0u);
  const std::uint64_t after = resident_bytes(toucher.child);
  std::printf("resident set of the child: %.1f MB before, %.1f MB after paging out\n",
              resident / 1048576.0, after / 1048576.0);
  EXPECT_LT(after, resident - kMostlyResident);
}

TEST_F(ProcMemoryCleanupTest, SystemWideCleanupsSucceedOnlyWhereTheKernelOffersThem) {
  serve();
  EXPECT_EQ(memory->trim_system_working_set(), 0);
  std::ifstream written(folder / "sys/vm/drop_caches");
  std::string text;
  std::getline(written, text);
  EXPECT_EQ(text, "1");
  EXPECT_EQ(memory->combine_pages(), SystemMemory::kStatusNotSupported);
  EXPECT_EQ(memory->flush_modified_page_list(), 0);
  // A process that has gone is no success either.
  uint32_t error = 0;
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  auto process = memory->open_process(static_cast<uint32_t>(gone), &error);
  ::waitpid(gone, nullptr, 0);
  ASSERT_TRUE(process);
  EXPECT_NE(process->empty_working_set(), 0u);
}

TEST_F(ProcMemoryCleanupTest, AHelperThatRefusesTheProgramMakesEveryCleanupAFailure) {
  // It serves another user: this program has no right to what it does.
  serve(65534);
  Toucher toucher;
  ASSERT_TRUE(toucher.start(folder.string()));
  uint32_t error = 0;
  auto child = memory->open_process(static_cast<uint32_t>(toucher.child), &error);
  ASSERT_TRUE(child);
  const std::uint64_t resident = resident_bytes(toucher.child);
  EXPECT_EQ(child->empty_working_set(), 5u);  // access denied
  EXPECT_EQ(memory->trim_system_working_set(), ProcSystemMemory::kStatusAccessDenied);
  EXPECT_EQ(memory->combine_pages(), ProcSystemMemory::kStatusAccessDenied);
  // Said in words, for the log and the user.
  EXPECT_EQ(memory->cleanup_failure(), "The helper running here serves another user.");
  EXPECT_EQ(memory->ready_cleanups(false, {}, {}), "The helper running here serves another user.");
  EXPECT_GE(resident_bytes(toucher.child), resident - (16u << 20));
}

TEST(ProcMemoryWithoutHelper, CleanupsAreNotOfferedAndTheEstimateIsStillPss) {
  HelperLink::Options options;
  options.socket_path = "/nonexistent/velquor/helper.socket";
  ProcSystemMemory memory("/proc", std::make_shared<HelperLink>(options));
  EXPECT_FALSE(memory.can_empty_working_sets());
  EXPECT_EQ(memory.trim_system_working_set(), SystemMemory::kStatusNotSupported);
  EXPECT_EQ(memory.ready_cleanups(true, {}, {}),
            "Velquor's helper (velquor-helper) is not installed.");
  uint32_t error = 0;
  auto self = memory.open_process(static_cast<uint32_t>(::getpid()), &error);
  ASSERT_TRUE(self);
  EXPECT_EQ(self->empty_working_set(), SystemMemory::kNotSupported);
  const std::uint64_t pss = rollup_pss(::getpid());
  EXPECT_NEAR(static_cast<double>(self->working_set_size().value_or(0)), static_cast<double>(pss),
              4e6);
}

}  // namespace
