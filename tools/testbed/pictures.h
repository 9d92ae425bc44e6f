#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "tools/testbed/answer.h"

namespace velquor_testbed {

// Picture and icon files for the program's image downloads, under the control resource
// "picture/NAME": POST stores the body as NAME's bytes, GET serves them (404 for a name never
// stored). GET takes `status=N` (that status, body kept), `delay=MS` (answer after MS ms) and
// `cut=1` (half the body, then the connection closes). Runs on the testbed's I/O thread.
class Pictures {
 public:
  // `files`: the pictures served from the start (the data set's).
  explicit Pictures(std::map<std::string, std::string> files = {}) : files_(std::move(files)) {}

  std::optional<Answer> control(const Exchange& exchange, const std::string& name);

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace velquor_testbed
