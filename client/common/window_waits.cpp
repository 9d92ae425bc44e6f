/*
 * Decides whether a call that waits may run on the window's thread, and reports it when it may
 * not. arm() records the calling thread; check_wait() then passes over calls from other threads,
 * calls inside a CheckedWait scope, and sites that allowed_because() finds in kAllowed or under
 * tests/. What remains becomes a Finding, given to the installed handler or, without one, logged
 * once per call site. The armed state lives in two atomics, the scope count is kept per thread,
 * and one mutex guards the handler and the logged sites. The check does not replace the wait: once
 * it returns, the caller goes on.
 */
#include "client/common/window_waits.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "client/log/log.h"

namespace {

// The calls allowed on the window's thread, each with why it cannot wait long. An entry names
// the call, the one file it is made from (its path below the source tree's root) and the one
// function it is made in (as the compiler names it); a call made elsewhere is a finding.
struct Allowed {
  // Must equal, character for character, the name that the waiting call passes to check_wait() or
  // CheckedWait.
  std::string_view call;
  std::string_view file;
  // The bare name without class or namespace, as __builtin_FUNCTION() gives it: "start",
  // "~ClientCore". The file is what tells apart functions of the same name in different classes.
  std::string_view function;
  std::string_view because;
};

// An entry matches on call, file and function together, so one function that makes two kinds of
// wait needs two entries, as ~HelperLink has for its child process and its thread join. Line
// numbers play no part: edits within a file leave its entries valid, while renaming or moving the
// file or the function makes its calls findings until the entry follows. The reasons rest on how
// the named code behaves, so a change to that code's limits or stop order has to be checked
// against the text here.
constexpr Allowed kAllowed[] = {
    {"netlink request", "client/platform/linux/rtnetlink_tables.cpp", "exchange",
     "the kernel answers a netlink request itself, within the call: no other process takes part"},
    {"child process", "client/platform/linux/process_crash_reporter_client.cpp",
     "~ProcessCrashReporterClient",
     "the crash handler, its input closed, is waited for 500 ms and then killed; a killed process "
     "is reaped at once"},
    {"child process", "client/platform/linux/helper_link.cpp", "~HelperLink",
     "a pkexec sent SIGTERM is looked at for 1 s at most (WNOHANG), and then left"},
    {"child process", "client/platform/linux/helper_link.cpp", "end_starter",
     "a pkexec sent SIGTERM is looked at for 1 s at most (WNOHANG), and then left"},
    {"thread join", "client/platform/linux/helper_link.cpp", "~HelperLink",
     "the link's own start thread ends as soon as it sees the link stopping: its wait for the "
     "helper wakes at once, and its pkexec is sent SIGTERM and looked at for 1 s at most"},
    {"QFuture::waitForFinished", "client/app/client_core.cpp", "~ClientCore",
     "the login's apps are built from its data already in memory (no other process, no bus, no "
     "helper, no wait for the library's thread), and the apps built refer to the core: the build "
     "is processor work that cannot outlive it"},
    {"QFuture::waitForFinished", "client/app/client_core.cpp", "logout",
     "as at the core's end: the login's apps, built from data in memory, are processor work"},
    {"ClientBase::init", "client/app/client_core.cpp", "start",
     "the library host's I/O thread answers its start before anything else, from memory alone: "
     "it installs the web-service notices and the command line's address, and neither asks "
     "another process"},
    {"BackgroundStops::end", "client/app/client_core.cpp", "~ClientCore",
     "the wait is bounded by its limit (BackgroundStops::kEndWait, 1 s): stops that take longer "
     "are left to end on their own"},
    {"BackgroundStops::end", "client/app/client_core.cpp", "stopRemainingHost",
     "the wait is bounded by its limit (BackgroundStops::kEndWait, 1 s): stops that take longer "
     "are left to end on their own"},
    {"BackgroundStops::end", "client/app/client_core.cpp", "giveBackKeyboard",
     "the give-back of the user's key repeat at the program's end waits at most "
     "options_.quit_keyboard_wait (300 ms), counted in the proxy's stop wait: a desktop tool "
     "that takes longer is left to end on its own"},
    {"BackgroundStops::end", "client/shell/app_controller.cpp", "~AppController",
     "the installed-games scan is called off first and is waited for kScanEndWait (250 ms) at "
     "most: a scan that takes longer is left to end on its own"},
    {"BackgroundStops::end", "client/common/background_stops.cpp", "~BackgroundStops",
     "the wait is bounded by its limit (kEndWait, 1 s): stops that take longer are left to end on "
     "their own"},
    {"packet capture's end", "client/app/client_core.cpp", "~ClientCore",
     "the core goes after the program's end has called off its waits (the helper's answers, the "
     "bus, the system's programs): a proxy still running stops its capture's threads, which wake "
     "at once, and its driver's helper calls answer at once"},
    {"thread join", "client/platform/linux/helper_flow_controls.cpp", "~HelperFlowControls",
     "the traffic classes go with the platform, after the program's end has called off the "
     "helper's waits: the worker's call to the helper answers at once, and its other waits end "
     "when told to stop"},
    {"thread join", "client/platform/linux/helper_ip_watch.cpp", "~HelperIpWatch",
     "the watch goes with the platform, after the program's end has called off the helper's "
     "waits: its thread's call to the helper answers at once, and its other waits end when told "
     "to stop"},
    {"thread join", "client/monitor/sys_mon_controller.cpp", "start",
     "joined only once the monitor's thread has left its loop: it then only lets its telemetry "
     "query (read from /proc) and its GPU counter go"},
    {"thread join", "client/monitor/sys_mon_controller.cpp", "~SysMonController",
     "the monitor goes with the program's services, after the program's end has called off its "
     "waits: the pass under way ends at once, and the loop's own wait ends when told to stop"},
    {"DnsCacheFlushes::~DnsCacheFlushes", "client/dns/dns_cache_flushes.cpp", "~DnsCacheFlushes",
     "the flushes' thread waits for nothing but the flush under way, whose bus waits the "
     "program's end calls off before the core goes (and the simulated cache never waits)"},
    {"QThreadPool::waitForDone", "client/tweaks/zod_aveva_controller.cpp", "~ZodAvevaController",
     "PC boost goes with the program's services, after the program's end has called off the "
     "helper's and the bus's waits and its own power hold's: a graphics card's job then answers "
     "at once, and a game engine's settings job only writes its files"},
    {"QFuture::waitForFinished", "client/tweaks/zod_aveva_controller.cpp", "~ZodAvevaController",
     "PC boost's readings (and the Energy-Efficient Ethernet switch) go through the command "
     "runner, the helper, the adapters' settings and the desktop's indexer, whose waits the "
     "program's end calls off (ProgramEndWaits::call_off) before the services go: each then "
     "answers at once"},
    {"QThreadPool::waitForDone", "client/tweaks/process_tweaker.cpp", "~ProcessTweaker",
     "the priorities' worker goes with the program's services, its jobs not begun dropped: the "
     "one under way reads /proc and asks the helper, whose waits the program's end has called "
     "off"},
    {"QThreadPool::waitForDone", "client/platform/linux/linux_socket_tables.cpp",
     "~LinuxSocketTables",
     "the socket tables go with the platform, their closes not begun dropped: the one under way "
     "asks the helper, whose waits the program's end has called off"},
    {"QFuture::waitForFinished", "client/pingers/process_picker.cpp", "land",
     "the picker's look under way, waited for where its list is settled (the monitor stopped or "
     "started again, a refresh): it reads the process list, the programs' paths and their "
     "product names from /proc and the desktop's entries, and no other process takes part"},
    {"QThreadPool::waitForDone", "client/pingers/process_picker.cpp", "~ProcessPicker",
     "the picker's jobs read the process list and the programs' icons from /proc and the "
     "desktop's files: no other process takes part"},
    {"std::future::get", "client/ui/gl_share_context.cpp", "take",
     "the start waits, before its first window, for the OpenGL context it makes beside it, as "
     "the application object would have made it itself: the graphics driver's load and a context "
     "of the display's server, which the window waits on for every frame in any case"},
    {"QFuture::waitForFinished", "client/ui/startup_picture_provider.cpp", "requestImage",
     "the start's picture, prefetched beside the start: a read of the program's own file and "
     "its decode, which the window would make itself otherwise; no other process takes part"},
    {"QFuture::waitForFinished", "client/ui/startup_picture_provider.cpp",
     "~StartupPictureProvider",
     "a start picture's decode still under way reads the program's own file: no other process "
     "takes part"},
    {"QFuture::waitForFinished", "client/netenv/multi_internet_controller.cpp",
     "~MultiInternetController",
     "the change of the interfaces' order and the pass that sets it again are called off here "
     "(the NetworkManager runs by their CommandCancel, the pass by its flag), and their metric "
     "changes ask the helper, whose waits the program's end has called off "
     "(ProgramEndWaits::call_off): each ends at once"},
    {"QFuture::waitForFinished", "client/tweaks/ram_optimizer.cpp", "~RamOptimizer",
     "the scan reads /proc; the cleanup is called off here (abort_, which its wait for the "
     "helper's start looks at), and its requests to the helper answer at once once the program's "
     "end has called off the helper's waits (ProgramEndWaits::call_off)"},
    {"QFuture::waitForFinished", "client/tweaks/dns_optimizer.cpp", "~DnsOptimizer",
     "the adapters' DNS servers are read and changed over the bus (systemd-resolved), whose waits "
     "the program's end calls off (ProgramEndWaits::call_off) before the services go: the job "
     "under way then answers at once"},
    {"QFuture::waitForFinished", "client/ui/async_property_controller.cpp", "waitForPendingWrites",
     "a page's controller waits at its end for the writes under way (queued ones never start): "
     "each goes through the command runner, the helper or the bus, whose waits the program's end "
     "calls off (ProgramEndWaits::call_off) before the controllers go"},
    {"QFuture::waitForFinished", "client/app/settings_environment.cpp", "~ProgramNetworkReset",
     "the network reset goes with the settings' controller at the program's end: its give-back "
     "of the network order runs nmcli and asks the helper, whose waits the program's end calls "
     "off first (ProgramEndWaits::call_off): each then answers at once"},
    {"QFuture::waitForFinished", "client/system/general_settings_controller.cpp",
     "~GeneralSettingsController",
     "the general settings go at the program's end: the driver's install answers at once on "
     "this system (it has no packet-filter driver to install; the simulated one records the "
     "call), and the autostart reading reads the desktop's autostart file"},
    {"QFuture::waitForFinished", "client/system/power_config.cpp", "~PowerConfig",
     "the job logs what woke the computer from /sys/power (no other process), within its own "
     "limit of 5 s (kLastWakeLimitMs) where the system asks another"},
};

// Each entry names one file (not a folder) and one function.
constexpr bool names_its_places(const Allowed& entry) {
  // The dot and the last character tell a file from a folder: "client/app/" is refused for its
  // closing slash, "client/app" for having no dot. The reason must not be empty either, because
  // allowed_because() returns it as its answer, and an empty answer means that the call is not
  // allowed.
  return !entry.call.empty() && !entry.function.empty() && entry.file.size() > 4 &&
         entry.file.back() != '/' && entry.file.find('.') != std::string_view::npos &&
         !entry.because.empty();
}
// Checked while compiling, so an incomplete entry stops the build. It tests the form of an entry
// only: a misspelt path or function name compiles and simply matches no call.
static_assert(std::all_of(std::begin(kAllowed), std::end(kAllowed), names_its_places),
              "an allowed wait names its call, its one file and its one function, and why");

// Not empty, so check_wait() takes it as permission just like a reason from the table.
constexpr std::string_view kTestsOwn =
    "a test's own call, to set up or to look at what the program did: the program never makes it";

// A default-constructed id stands for no thread and compares unequal to the id of every running
// one.
std::atomic<std::thread::id> window_thread{};
// The CheckedWait scopes this thread is in.
thread_local int checked_scopes = 0;
// Kept apart from the id so that armed() can answer without knowing the thread.
std::atomic<bool> is_armed{false};

// Guards both handler and logged_sites. It is not recursive, so no code may call a handler or
// log_once() while holding it.
std::mutex handler_mutex;
window_waits::FindingHandler handler;
// File and line of the sites already logged. The call's name is not part of the key, so two
// different calls on one source line share a single log entry.
std::set<std::pair<std::string, int>> logged_sites;

// The path below the source tree's root ("client/app/client_core.cpp"): __builtin_FILE() names it
// as the compiler was given it, absolute under the root the build names, or relative to the
// object's folder inside the tree where a compiler cache shared between checkouts passed it so
// ("../../client/app/client_core.cpp"). A file outside the tree (a system header) keeps its whole
// path.
std::string_view tree_path(std::string_view file) {
  // The build has to give the root with its closing slash: "/src/velquor/" cut from
  // "/src/velquor/client/app/client_core.cpp" leaves "client/app/client_core.cpp", the form used
  // in kAllowed. Without that slash the result would begin with one and match no entry.
  constexpr std::string_view root = VELQUOR_SOURCE_ROOT;
  if (!root.empty() && file.substr(0, root.size()) == root) return file.substr(root.size());
  // Only leading "../" steps are removed. An absolute path outside the root comes back unchanged,
  // and so can equal none of the table's relative paths.
  if (file.substr(0, 3) != "../") return file;
  while (file.substr(0, 3) == "../") file.remove_prefix(3);
  return file;
}

// A test's own call, to set up or to look at what the program did: the program never makes it.
bool tests_own(std::string_view file) { return tree_path(file).substr(0, 6) == "tests/"; }

void log_once(const window_waits::Finding& finding) {
  {
    std::lock_guard lock(handler_mutex);
    // emplace() looks up and inserts in one step under the lock, so when two threads report the
    // same site at once, only one of them goes on to log it.
    if (!logged_sites.emplace(finding.site.file, finding.site.line).second) return;
  }
  // Written after the lock is released, so other threads' findings do not wait for the log.
  if (log_exists()) log_error("[WindowWaits] " + finding.text());
}

}  // namespace

std::string WaitSite::text() const {
  // Uses the same shortened path that the allowed list is compared with, so the file and function
  // in a logged finding can be copied into a new entry as they stand.
  return std::string(tree_path(file)) + ":" + std::to_string(line) + " (" + function + ")";
}

namespace window_waits {

std::string Finding::text() const {
  return call + " from " + site.text() + " waits on the window's thread";
}

void arm() {
  // The id is stored before the flag: a thread that sees the guard armed by this call also sees
  // whose thread it is. disarm() goes the other way round, clearing the flag first. Calling arm()
  // again from another thread moves the guard to that thread.
  window_thread = std::this_thread::get_id();
  is_armed = true;
}

void disarm() {
  is_armed = false;
  window_thread = std::thread::id();
}

bool armed() { return is_armed.load(); }

bool on_window_thread() {
  // False on every thread while disarmed, the window's own included.
  return is_armed.load() && window_thread.load() == std::this_thread::get_id();
}

void set_finding_handler(FindingHandler given) {
  // Replaces the handler for later findings. A finding whose handler was already copied in
  // check_wait() still goes to the old one, so what that handler refers to must outlive any such
  // call.
  std::lock_guard lock(handler_mutex);
  handler = std::move(given);
}

std::string_view source_root() { return VELQUOR_SOURCE_ROOT; }

std::string_view allowed_because(std::string_view call, const WaitSite& site) {
  // Shortened once here, since the table holds paths below the root, while the site carries the
  // path as the compiler was given it.
  const std::string_view file = tree_path(site.file);
  // Comes before the table, so tests need no entries. The prefix compared is "tests/" with its
  // slash: "tests/app/x.cpp" passes, "tests_common/x.cpp" does not.
  if (tests_own(site.file)) return kTestsOwn;
  for (const Allowed& entry : kAllowed) {
    // These compare the characters, not the pointers, of the names. For example,
    // "QFuture::waitForFinished" from client/app/client_core.cpp is allowed in "logout" but not in
    // "start", whose only entry is for "ClientBase::init".
    if (entry.call == call && entry.file == file && entry.function == site.function) {
      return entry.because;
    }
  }
  // The empty view is the "not allowed" answer. Views that are not empty refer to constants, so a
  // caller may keep them.
  return {};
}

CheckedWait::CheckedWait(std::string_view call, WaitSite site) {
  // Has to come before the increment: with the count already raised, check_wait() would return at
  // once and the outer call would go unchecked. If a handler throws here, the count has not been
  // raised, which matters because the destructor does not run for an object whose constructor
  // threw.
  check_wait(call, site);
  ++checked_scopes;
}

// A count rather than a flag, so that the end of an inner scope does not switch checks on again
// within the outer one. Since the count belongs to the thread, a scope must end on the thread that
// began it.
CheckedWait::~CheckedWait() { --checked_scopes; }

void check_wait(std::string_view call, WaitSite site) {
  // The two cheap tests come first, so the search through the table is made only for calls on the
  // window's thread. An outer scope silences inner calls whether its own call was allowed or
  // reported.
  if (checked_scopes > 0 || !on_window_thread()) return;
  if (!allowed_because(call, site).empty()) return;
  // Copies the call's name, since the view passed in may refer to a temporary string. The site's
  // pointers come from compiler built-ins and last as long as the program.
  const Finding finding{std::string(call), site};
  FindingHandler given;
  {
    std::lock_guard lock(handler_mutex);
    // The handler is copied under the lock and called outside it. Called with the lock held, a
    // handler that used set_finding_handler() or led to another finding would block on the mutex
    // its own thread holds.
    given = handler;
  }
  if (given) {
    given(finding);
  } else {
    // Takes handler_mutex itself, which is why the block above must have released it by now.
    log_once(finding);
  }
}

}  // namespace window_waits
