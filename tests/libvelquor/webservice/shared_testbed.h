#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "tests/libvelquor/webservice/testbed_process.h"

namespace velquor_test {

// A test suite that shares one testbed: started before the suite's first test, ended after its
// last, and with its faults and recorded requests cleared before every test. A suite that needs
// other options starts the testbed itself in its own SetUpTestSuite with start_testbed(options).
class SharedTestbedTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { start_testbed(); }
  static void TearDownTestSuite() { testbed_.reset(); }

  static void start_testbed(TestbedProcess::Options options = {}) {
    testbed_ = std::make_unique<TestbedProcess>(std::move(options));
  }

  void SetUp() override {
    testbed_->clear_faults();
    testbed_->request("POST", "/testbed/requests/clear");
  }

  static inline std::unique_ptr<TestbedProcess> testbed_;
};

struct RunResult {
  int exit_code;
  std::string output;  // stdout and stderr together
};

// Runs the testbed executable with `args` (a shell command line) to its end. A testbed that
// wrongly starts serving is ended after a minute and reports exit code 124.
inline RunResult run_testbed(const std::string& args) {
  const std::string command =
      "timeout -k 5 60 " + TestbedProcess::executable_path() + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "cannot run " + command};
  std::string output;
  char chunk[512];
  std::size_t n;
  while ((n = fread(chunk, 1, sizeof(chunk), pipe)) > 0) output.append(chunk, n);
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

}  // namespace velquor_test
