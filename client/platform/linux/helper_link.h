#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "client/common/window_waits.h"

#include <boost/asio/ip/address.hpp>

#include "client/platform/helper_absence.h"
#include "tools/helper/protocol/helper_protocol.h"

// An address and port as the helper's requests carry them (an IPv4-mapped address as IPv4).
velquor_helper::Endpoint helper_endpoint_of(boost::asio::ip::address address, std::uint16_t port);

// The program's connection to velquor-helper, the small privileged helper that does what needs
// root on this system (its nftables tables, a policy route, control groups, transparent sockets,
// traffic classes, memory cleanups). One connection for the program's life: the helper undoes
// everything it set up for the program when the connection ends, however the program ends.
// Thread-safe; each call waits for its answer. A start of the helper waits for the user (polkit
// asks for an administrator's password) without holding the connection: calls made meanwhile
// answer at once that nothing is connected.
class HelperLink {
 public:
  struct Options {
    // Where the helper listens: velquor/helper.socket in the program's runtime folder.
    std::string socket_path;
    // Another place where a helper may listen already: the helper's system service's, in the
    // user's /run/user/<uid>, where the program's runtime folder is another. Empty: none.
    std::string service_socket_path;
    // The program's runtime folder, given to the helper started through pkexec (which clears the
    // environment, so that the helper would otherwise take /run/user/<uid>); empty: the helper's
    // own choice.
    std::string runtime_folder;
    // The helper program started through pkexec when nothing listens; empty: never started (a
    // test's own helper, or a system service that must be enabled).
    std::string helper_program;
    // polkit's pkexec; empty: none on this system.
    std::string pkexec_program;
    // Why the helper that make run started for this program did not start, as it said; named
    // first where the program cannot start one either.
    std::string earlier_refusal;
    // What the system has, for what a failed start says is missing and what to do instead:
    // polkit's daemon installed, systemd the service manager that runs (its services can be
    // started), and the helper's service unit installed.
    bool polkit_daemon_installed = true;
    bool systemd_running = true;
    bool service_unit_installed = true;
    // How long the authorisation prompt and the helper's start may take.
    std::chrono::milliseconds start_wait{std::chrono::seconds(120)};
    // How long a start may go without the helper before the user is told that the system waits
    // for a password.
    std::chrono::milliseconds prompt_after{std::chrono::seconds(1)};
    // How long after a start that was refused or failed no new one is made: a cleanup or a
    // resume asking again at once would prompt the user each time.
    std::chrono::milliseconds start_retry{std::chrono::seconds(30)};
    // How long a call waits for the helper's answer: past it the helper counts as hung, and the
    // connection is dropped.
    std::chrono::milliseconds call_limit{std::chrono::seconds(15)};
    // How long a connect waits for room in the queue of a helper that listens but takes no
    // connection now (its queue full): past it the helper counts as hung. A connect never blocks
    // on the socket itself.
    std::chrono::milliseconds connect_limit{std::chrono::seconds(2)};
  };
  // Told, while connect() waits, what the system waits for (an administrator's password, and
  // where it is asked for).
  using Waiting = std::function<void(const std::string&)>;
  struct Result {
    velquor_helper::Status status = velquor_helper::Status::failed;
    std::int32_t detail = 0;
    std::vector<std::uint8_t> payload;
    // Owned by the caller from here on.
    std::vector<int> fds;
    // The helper's own answer; false where none came (`detail` then says why: not connected, no
    // answer in time, the connection ended, the program's end).
    bool answered = false;
    // Why the helper did not do it, where it says (a helper that announced kFeatureReasons).
    velquor_helper::Reason reason;
    bool ok() const { return status == velquor_helper::Status::ok; }
  };

  // The options of this system: the socket in the program's runtime folder (XDG_RUNTIME_DIR, or
  // /run/user/<uid>) and the service's in /run/user/<uid>, pkexec, and the helper installed
  // beside the program (../libexec/velquor/velquor-helper from the program's folder, or the
  // build tree's), unless VELQUOR_HELPER names another; VELQUOR_HELPER_REFUSAL is the earlier
  // helper's refusal.
  static Options system_options();

  // What a pkexec start that ended with `status`, having written `output`, says to the user:
  // polkit's daemon missing, no agent to ask for the password, the authorisation refused, or why
  // the helper itself ended; with what else starts the helper on the system `options` describe
  // (its service where systemd runs and the unit is installed, else the helper started as root).
  static std::string explain_start_failure(int status, const std::string& output,
                                           const Options& options);

  explicit HelperLink(Options options);

  // Whether connect() can work at all: the helper listens, or can be started, and the system has
  // a cgroup v2 tree. Asks nothing of the user.
  bool available() const { return absence() == HelperAbsence::none; }
  // What of that is missing; none when nothing is.
  HelperAbsence absence() const;
  ~HelperLink();
  HelperLink(const HelperLink&) = delete;
  HelperLink& operator=(const HelperLink&) = delete;

  // Connects, starting the helper through pkexec when nothing listens yet, and checks that root
  // answers in the protocol's version. Empty on success; otherwise what is wrong, in words for
  // the user (what is missing, what to install, authorisation refused).
  // `waiting` hears, on the calling thread, when the start waits for the user's password.
  // A start whose password is still asked for when the wait ends goes on: the next connect()
  // waits for the same one, and asks nothing new.
  std::string connect(const Waiting& waiting = {}, WaitSite site = WaitSite::here());
  // Connects to a helper that listens already, and never starts one: whoever asks has nobody to
  // ask for a password (a pass in the background). Empty on success, else why not.
  std::string connect_to_running(WaitSite site = WaitSite::here());
  // connect() without waiting on the calling thread where it would start the helper: true, and
  // connect() runs on a thread of the link's own, telling `waiting` there what the system waits
  // for and then `done` its answer (a call while one runs joins it); a helper that listens is
  // connected there too, since its hello may go unanswered. False where connect() answers without
  // waiting (connected already, or no helper listens and none can be started yet): nothing is
  // called, and connect() answers at once.
  using Done = std::function<void(const std::string&)>;
  bool connect_in_background(Waiting waiting, Done done, WaitSite site = WaitSite::here());
  // connect() for a caller that may stop waiting: where it would start the helper, the start runs
  // on the link's own thread (as connect_in_background's) and the caller waits for its answer
  // until `called_off` (looked at every 50 ms) says true. The caller then leaves the start, and
  // the start ends with the system's question, as at cancel_start(), only where no other request
  // waits for it (another caller of connect(), of this or of connect_in_background): the answer
  // is then empty, with `left` true. `waiting` hears the question on the link's thread.
  std::string connect_unless(const Waiting& waiting, const std::function<bool()>& called_off,
                             bool& left, WaitSite site = WaitSite::here());
  bool connected() const;
  // Calls off the start under way, or the password question a start left open: its pkexec ends
  // (and with it the system's question), and the start answers that it was called off. A start
  // called off is no failure: the next one is made at once. Any thread; never waits for the
  // start.
  void cancel_start();
  // The program ends: the start under way, and every start asked for from now on, gives up at
  // once (its pkexec ends, and the system's question with it), and every call that waits for the
  // helper's answer, or is made from now on, answers at once (ECANCELED) without it. The
  // connection stays until the link goes, and the helper then undoes what it set up. Any thread;
  // never waits.
  void call_off_waits();
  // While a start waits for the user, what the system asks for and where (as `waiting` heard
  // it); empty otherwise. Any thread.
  std::string start_waiting() const;
  // How many starts were refused or failed so far (a start called off is none). Any thread.
  std::uint64_t failed_starts() const { return failed_starts_.load(); }
  const Options& options() const { return options_; }
  // The helper's version as hello answered it; 0 before.
  std::uint32_t helper_version() const { return helper_version_.load(); }
  // The features hello named (velquor_helper::kFeature...); 0 before.
  std::uint32_t helper_features() const { return helper_features_.load(); }
  void disconnect();

  // Waits for the helper's answer (and for another thread's call under way): passes the guard
  // against waiting on the window's thread first, named for the caller's `site`, as connect()
  // and connect_to_running() do. The link's state stays free meanwhile: connected(),
  // take_notices(), watch(), disconnect() and connect_in_background() never wait for a call.
  Result call(velquor_helper::Command command, std::span<const std::uint8_t> body = {},
              WaitSite site = WaitSite::here());

  // The helper's notices (processes that started a program, by id) that have come since the last
  // take, and whether the connection has ended meanwhile (the helper is gone: every call fails
  // from then on until connect() succeeds again). Never waits.
  struct Notices {
    std::vector<std::uint32_t> started;
    bool lost = false;
  };
  Notices take_notices();
  // Adds the connection to an epoll set, to wait on for notices (readable) and for its end, with
  // `events` and `data` as the set's entry, and returns the descriptor added, or -1 while not
  // connected; unwatch() takes it out again. Both run under the link's lock, so that neither
  // meets a descriptor the link has closed meanwhile and the system has given to another file (a
  // closed one has already left every set by itself).
  int watch(int epoll, std::uint32_t events, std::uint32_t data);
  void unwatch(int epoll, int watched);
  // Runs (on the calling thread, outside the link's lock) when a call read a notice that waits to
  // be taken, or found that the connection has ended.
  void set_notice_waiting(std::function<void()> waiting);

  // A sentence for the user from a failed result: the helper's reason in the program's words
  // where its code is one the program knows, else what the status says, with the helper's own
  // words where it gave any.
  static std::string explain(const Result& result);
  // The program's sentence for the helper's reason `reason`; empty for a code it does not know.
  static std::string reason_sentence(const velquor_helper::Reason& reason);

 private:
  // What the result's status says, without the helper's reason.
  static std::string explain_status(const Result& result);
  // Says hello over `fd`, connected to the helper, and takes it as the link's connection (or
  // closes it, where another connected meanwhile). With call_mutex_.
  std::string adopt(int fd, WaitSite site);
  // Keeps a notice that came in `bytes`; false when the message is none. With mutex_.
  bool keep_notice_locked(std::span<const std::uint8_t> bytes);
  void lose_connection_locked();
  // What a call's end does with the connection it used.
  enum class Drop { none, lost, closed };
  // Sends `command` over `fd` and waits for its answer. With call_mutex_, without mutex_.
  Result exchange(int fd, velquor_helper::Command command, std::span<const std::uint8_t> body,
                  Drop& drop, WaitSite site);
  // The helper's socket, connected (waiting at most connect_limit for room in the queue of a
  // helper that listens), or -1 with why not; `listening` when a helper listens there but took
  // no connection in time. Passes the guard as a wait for the helper. With call_mutex_.
  int connect_waiting_for_room(std::string& error, bool& listening, WaitSite site);
  // Why a helper that listens took no connection.
  std::string queue_full() const;
  // Where no helper listens: the start (or the start that still waits) and the wait for it.
  // With start_mutex_.
  std::string start_and_adopt(const Waiting& waiting, std::uint64_t asked_at, WaitSite site);
  // connect() for a request asked when `asked_at` call-offs had been made: one made since calls
  // it off (the background starts).
  std::string connect_unless_called_off(const Waiting& waiting, std::uint64_t asked_at,
                                        WaitSite site);
  // The call-offs made so far, for a request asked now.
  std::uint64_t call_offs_now() const;
  // Ends the pkexec that may still ask for the password. With start_mutex_.
  void end_starter();
  std::string start_helper();
  // Starts the helper (or goes on with the start that still waits) and waits for its socket;
  // empty with `fd` connected, or why not.
  // `called_off`: the user called the start off.
  std::string start_and_connect(int& fd, const Waiting& waiting, bool& called_off, WaitSite site);
  // That nothing listens where the helper would, and the error of the connect.
  std::string not_running(const std::string& error) const;
  // A start failed a moment ago and none is under way: it is not tried again yet.
  bool start_held_back();
  // The way to start the helper that works on this system without polkit, for advice.
  static std::string other_start(const Options& options);
  // A failed start's `failure`, after the refusal of the helper started before the program, where
  // there was one: that says what to mend first.
  std::string after_earlier_refusal(const std::string& failure) const;
  void run_background_starts();
  // The program's socket, then the service's; never waits (`listening`: a helper listens at one
  // of them, whose queue is full).
  int try_connect(std::string& error, bool& listening);
  int try_connect_to(const std::string& path, std::string& error, bool& listening);
  // The start's pkexec, when it still runs (it may still wait for the password); reaps it and
  // keeps its status in `ended` when it has ended.
  bool starter_running(int* ended = nullptr);

  const Options options_;
  // The link's state (the connection's descriptor, the notices); never held across a wait, so
  // that any thread, the window's among them, may take it.
  mutable std::mutex mutex_;
  // The exchange with the helper under way (a call, or a connect's hello): held across its send
  // and its wait for the answer; taken before mutex_, and only by those that wait for the helper.
  std::mutex call_mutex_;
  // The descriptor the exchange under way uses; with mutex_. A disconnect meanwhile shuts it
  // down and leaves its close to that exchange.
  int in_flight_ = -1;
  // The start: the pkexec under way, its output and the last failure; taken before call_mutex_.
  std::mutex start_mutex_;
  int fd_ = -1;
  std::uint32_t sequence_ = 0;
  std::atomic<std::uint32_t> helper_version_{0};
  std::atomic<std::uint32_t> helper_features_{0};
  pid_t starter_ = -1;
  // What pkexec and the helper it started write (passed on to the program's standard error).
  struct StarterOutput;
  std::shared_ptr<StarterOutput> starter_output_;
  // A start that failed (authorisation refused, no helper) is not tried again at once: a
  // cleanup asking for each process would prompt the user each time.
  std::string start_failure_;
  std::chrono::steady_clock::time_point start_failed_at_{};
  // With call_mutex_.
  std::vector<std::uint8_t> buffer_;
  // The connection's replies end with the helper's reason (asked for in its hello). With
  // call_mutex_.
  bool reasons_ = false;
  std::vector<std::uint32_t> started_;
  bool lost_ = false;
  bool notice_waiting_ = false;
  std::function<void()> waiting_;
  // The background start: its thread and who waits for it.
  mutable std::mutex background_mutex_;
  std::condition_variable stop_wait_;
  bool stopping_ = false;
  bool background_running_ = false;
  // A request for the background start; `left` (when given) is set once its caller no longer
  // waits for it.
  struct BackgroundWaiter {
    Waiting waiting;
    Done done;
    std::shared_ptr<std::atomic<bool>> left;
    bool waits() const { return !left || !left->load(); }
  };
  bool connect_in_background(Waiting waiting, Done done, std::shared_ptr<std::atomic<bool>> left,
                             WaitSite site);
  // Whether any request other than those that left waits for the start. With background_mutex_.
  bool start_awaited_locked() const;
  std::vector<BackgroundWaiter> background_waiters_;
  // The requests the background start serves now.
  std::vector<std::shared_ptr<std::atomic<bool>>> background_serving_;
  // The callers of connect() under way, each of which may wait for a start.
  int connects_under_way_ = 0;
  std::thread background_;
  // Set by cancel_start() until a start asked for after it begins (with start_mutex_, once the
  // start called off has ended: a request in the instant after the call-off never lets the
  // called-off start go on asking); with background_mutex_. The call-offs made so far, and those
  // made when the latest background request was asked.
  bool start_called_off_ = false;
  std::uint64_t start_call_offs_ = 0;
  std::uint64_t background_asked_at_ = 0;
  // Set by call_off_waits(), for good; the event wakes the calls that wait for an answer.
  std::atomic<bool> waits_called_off_{false};
  int calls_off_ = -1;
  std::string start_waiting_;
  std::atomic<std::uint64_t> failed_starts_{0};
};
