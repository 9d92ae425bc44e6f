#pragma once

#include <functional>
#include <string>
#include <string_view>

// Where a call that waits was made from: the caller's file, line and function, taken by a default
// argument (`WaitSite site = WaitSite::here()`) so that the caller names itself.
struct WaitSite {
  const char* file = "";
  int line = 0;
  const char* function = "";

  static constexpr WaitSite here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                 const char* function = __builtin_FUNCTION()) {
    return {file, line, function};
  }
  // "client/app/client_core.cpp:426 (start)".
  std::string text() const;
};

// The guard against waiting on the window's thread. Every call of the program that waits for
// another process (the helper, a bus service, a child program) or for a job of another of its
// threads passes check_wait() first. Armed, a call on the window's thread is a finding, unless
// the short list of allowed calls (window_waits.cpp) names it, or it is a test's own (made from
// the source tree's tests/): the test builds' handler fails
// the test that made it; without one, the log names it once per call site. Disarmed (a class's
// own unit test, which has no window), nothing is checked. Any thread.
namespace window_waits {

struct Finding {
  // What waits: "CommandRunner::run", "HelperLink::call", ...
  std::string call;
  WaitSite site;
  // "CommandRunner::run from client/app/client_core.cpp:426 (start) waits on the window's thread".
  std::string text() const;
};
using FindingHandler = std::function<void(const Finding&)>;

// The calling thread is the window's from now on; armed until disarm(). The program's
// application object arms it when it is made.
void arm();
void disarm();
bool armed();
bool on_window_thread();

// What a finding does from now on: the test builds fail the test that made it. An empty handler
// gives back the program's own (the log, once per call site). Any thread.
void set_finding_handler(FindingHandler handler);

// The check: on the window's thread, while armed, a call that the allowed list does not name is a
// finding. Cheap elsewhere (one thread comparison).
void check_wait(std::string_view call, WaitSite site);

// check_wait() for a call whose own waits pass further checks inside it (a platform interface's
// call over the bus or to the helper): for as long as it lasts, those are the same wait, named
// once by the outer call's site, and are not checked again on this thread.
class CheckedWait {
 public:
  CheckedWait(std::string_view call, WaitSite site);
  ~CheckedWait();
  CheckedWait(const CheckedWait&) = delete;
  CheckedWait& operator=(const CheckedWait&) = delete;
};

// The source tree's root as the build names it ("/src/velquor/"): a call site's file is named by
// its path below it.
std::string_view source_root();

// Whether the allowed list names `call` made from `site` (by the call and the site's one file and
// one function), or the site is a test's own, and why it cannot wait long; empty otherwise.
std::string_view allowed_because(std::string_view call, const WaitSite& site);

}  // namespace window_waits
