// The testbed child never outlives the test process that started it, and keeps none of its
// descriptors: an orphaned testbed would hold ctest's output pipe (a crashed test then looks like
// a hang until the timeout) and any lock the test process held.
#include "tests/libvelquor/webservice/testbed_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "libvelquor/webservice/web_service_constants.h"
#include "tests/support/child_process.h"

namespace velquor_test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHolderVariable = "VQ_TESTBED_HOLDER";

// The testbed's process state letter ('Z' for a zombie), or 0 once the process is gone.
char process_state(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto end_of_name = text.rfind(')');
  if (end_of_name == std::string::npos || end_of_name + 2 >= text.size()) return 0;
  return text[end_of_name + 2];
}

// Dead: gone, or a zombie nobody has collected yet.
bool ended_within(pid_t pid, std::chrono::seconds limit) {
  const auto give_up = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const char state = process_state(pid);
    if (state == 0 || state == 'Z' || state == 'X') return true;
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(20ms);
  }
}

// Whether `pid` holds a descriptor to the pipe or file of inode `inode`.
bool holds_inode(pid_t pid, ino_t inode) {
  const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    struct stat target {};
    if (::stat(entry.path().c_str(), &target) == 0 && target.st_ino == inode) return true;
  }
  return false;
}

TEST(TestbedProcessLifetime, KeepsNoDescriptorOfTheTestProcess) {
  // A pipe without close-on-exec, as a lock or ctest's output would be.
  int inherited[2];
  ASSERT_EQ(::pipe(inherited), 0);
  struct stat pipe_stat {};
  ASSERT_EQ(::fstat(inherited[0], &pipe_stat), 0);
  {
    TestbedProcess testbed(TestbedProcess::Options{.trust_ca = false});
    ASSERT_GT(testbed.pid(), 0);
    EXPECT_FALSE(holds_inode(testbed.pid(), pipe_stat.st_ino));
    EXPECT_TRUE(holds_inode(::getpid(), pipe_stat.st_ino));
  }
  ::close(inherited[0]);
  ::close(inherited[1]);
}

// A thread that made the testbed may end before it: the testbed stays for the object's life.
TEST(TestbedProcessLifetime, OutlivesTheThreadThatStartedIt) {
  std::unique_ptr<TestbedProcess> testbed;
  std::thread([&] {
    testbed = std::make_unique<TestbedProcess>(TestbedProcess::Options{.trust_ca = false});
  }).join();
  ASSERT_TRUE(testbed);
  std::this_thread::sleep_for(100ms);
  EXPECT_NE(process_state(testbed->pid()), 'Z');
  EXPECT_EQ(testbed->request("GET", "/testbed/requests").status, 200);
}

// The process that DiesWithTheProcessThatStartedIt starts and kills: this test program run again
// with kHolderVariable set starts a testbed before any test runs, names it on stdout and waits to
// be killed.
[[maybe_unused]] const bool holder_mode = [] {
  if (std::getenv(kHolderVariable) == nullptr) return false;
  TestbedProcess testbed(TestbedProcess::Options{.trust_ca = false});
  std::printf("\ntestbed %d %s\n", static_cast<int>(testbed.pid()), testbed.ca_file().c_str());
  std::fflush(stdout);
  for (;;) ::pause();
}();

TEST(TestbedProcessLifetime, DiesWithTheProcessThatStartedIt) {
  int output[2];
  ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  char* argv[] = {self.data(), nullptr};
  std::vector<std::string> variables = {std::string(kHolderVariable) + "=1"};
  for (char** variable = environ; *variable != nullptr; ++variable)
    variables.emplace_back(*variable);
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t holder = -1;
  const pid_t parent = ::getpid();
  on_lasting_thread([&] {
    holder = ::fork();
    if (holder == 0) {
      ::dup2(output[1], STDOUT_FILENO);
      bind_child_to_parent(parent);
      ::execve(argv[0], argv, envp.data());
      ::_exit(127);
    }
  });
  ::close(output[1]);
  ASSERT_GT(holder, 0);

  // The holder's line naming its testbed (the limit only guards against a holder that fails).
  std::string text;
  pid_t testbed = 0;
  std::string ca_file;
  const auto give_up = std::chrono::steady_clock::now() + 60s;
  while (testbed == 0 && std::chrono::steady_clock::now() < give_up) {
    char chunk[512];
    const ssize_t n = ::read(output[0], chunk, sizeof(chunk));
    if (n <= 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
    const auto at = text.find("\ntestbed ");
    if (at == std::string::npos) continue;
    const auto end = text.find('\n', at + 1);
    if (end == std::string::npos) continue;
    char path[512] = {};
    int number = 0;
    if (std::sscanf(text.c_str() + at + 1, "testbed %d %511s", &number, path) == 2) {
      testbed = number;
      ca_file = path;
    }
  }
  ::close(output[0]);
  ::kill(holder, SIGKILL);
  int status = 0;
  ::waitpid(holder, &status, 0);
  ASSERT_GT(testbed, 0) << "the holder did not name its testbed: " << text;

  // The kernel ends the testbed with the holder; the limit is far beyond the signal's delivery.
  EXPECT_TRUE(ended_within(testbed, 30s));
  if (process_state(testbed) != 0 && process_state(testbed) != 'Z') ::kill(testbed, SIGKILL);
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(ca_file).parent_path(), ignored);
}

// The tests of a build share the service's key pair through one file, made by the first testbed
// that finds none: testbeds started at the same moment over a missing file all start, and all
// serve the one pair that the file then holds, readable by its owner only, with nothing left
// beside it.
TEST(TestbedServiceKey, TestbedsStartedAtOnceOverAMissingKeyFileAllServeItsOnePair) {
  std::string folder_pattern =
      (std::filesystem::temp_directory_path() / "velquor-key-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder_pattern.data()), nullptr);
  const std::filesystem::path folder = folder_pattern;
  const std::string key_file = (folder / "service-key.pem").string();
  TestbedProcess::Options options;
  options.trust_ca = false;
  options.extra_args = {"--key-file", key_file};

  constexpr int kTestbeds = 6;
  std::vector<std::unique_ptr<TestbedProcess>> testbeds(kTestbeds);
  std::vector<std::string> failures(kTestbeds);
  std::vector<std::thread> starters;
  for (int i = 0; i < kTestbeds; ++i) {
    starters.emplace_back([&, i] {
      try {
        testbeds[i] = std::make_unique<TestbedProcess>(options);
      } catch (const std::exception& error) {
        failures[i] = error.what();
      }
    });
  }
  for (std::thread& starter : starters) starter.join();

  std::string first_key;
  for (int i = 0; i < kTestbeds; ++i) {
    ASSERT_TRUE(testbeds[i]) << "testbed " << i << ": " << failures[i];
    const TestbedProcess::Response key = testbeds[i]->request("GET", libvelquor::kPublicKeyTarget);
    ASSERT_EQ(key.status, 200);
    if (i == 0) first_key = key.body;
    EXPECT_EQ(key.body, first_key) << "testbed " << i << " serves a pair of its own";
  }
  EXPECT_NE(first_key.find("BEGIN PUBLIC KEY"), std::string::npos) << first_key;
  // A testbed started later takes the same pair from the file.
  TestbedProcess later(options);
  EXPECT_EQ(later.request("GET", libvelquor::kPublicKeyTarget).body, first_key);

  struct stat key_stat {};
  ASSERT_EQ(::stat(key_file.c_str(), &key_stat), 0);
  EXPECT_EQ(key_stat.st_mode & 0777, 0600u);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"service-key.pem"});
  testbeds.clear();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace velquor_test
