/*
 * Serves one connected program's requests: handle() decodes a message, dispatch() checks its body
 * and runs the command, and answer() packs the status, data and, where asked for, the reason. What
 * routing and traffic shaping set up lives in routing_ and shaping_, and the commands that build
 * on them answer not_started until the matching start has succeeded. Words about a failure gather
 * in last_error_, which is cleared for each decoded request and which the server logs after it.
 * The server's loop also calls tick(), which drops what has outlived its socket, and end(), which
 * undoes the session in a set order.
 */
#include "tools/helper/helper_session.h"

#include <fcntl.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>

#include "tools/helper/amdgpu_controls.h"
#include "tools/helper/birth_marks.h"
#include "tools/helper/packet_watch.h"
#include "tools/helper/process_owner.h"
#include "tools/helper/process_priority.h"
#include "tools/helper/socket_marks.h"
#include "tools/helper/socket_owner_check.h"
#include "tools/helper/traffic_shaping.h"
#include "tools/helper/transparent_sockets.h"
#include "tools/helper/user_marks.h"

namespace velquor_helper {

namespace {

// The separator depends on what is gathered so far, so none leads or trails: "a" and "b" give "a;
// b", and an empty list gives an empty text.
std::string join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
  return text;
}

// Why a command that names a process did not reach it, where the status says: another user's,
// or ended.
Reason process_reason(Status status, int detail, std::uint32_t pid) {
  // The text stays empty here on purpose: answer() then fills it with last_error_, which the
  // command has already worded.
  if (status == Status::refused) return {ReasonCode::other_users_process, {pid}};
  if (status == Status::failed && detail == ESRCH) {
    return {ReasonCode::process_gone, {pid}, "process " + std::to_string(pid) + " has ended"};
  }
  // With no reason of its own a failure still reaches the program in words, since answer() falls
  // back on last_error_.
  return {};
}

// The prefetch service's refusals that the program words itself.
Reason prefetch_reason(Status status, int detail) {
  // The detail counts only together with the status: ENOENT means "not installed" under
  // unavailable alone, and under another status it gets no code.
  if (status == Status::not_ours) return {ReasonCode::prefetch_nothing_to_give_back};
  if (status == Status::unavailable && detail == ENOENT) {
    return {ReasonCode::prefetch_not_installed};
  }
  return {};
}

// Thread names are compared without case, as the socket program compares them.
std::string lowered_name(std::string text) {
  // The step through unsigned char is needed: std::tolower has undefined behaviour for a negative
  // char, which a byte above 127 is where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// Owns everything routing set up. routing_start fills it step by step in a local pointer, so a
// return halfway destroys it and undoes just what was made by then; tear_down must therefore cope
// with every half-built state.
struct HelperSession::Routing {
  // The marks are read through the member, because `taken` is empty once moved from. That works
  // only while `marks` is declared before `route`, as members are initialised in the order of
  // their declaration.
  explicit Routing(std::unique_ptr<UserMarks> taken)
      : marks(std::move(taken)), route(marks->divert(), marks->table()) {}
  // Serves the failed starts and routing_stop, where the list of what stays is dropped. A caller
  // that wants the list calls tear_down itself first, as end() does.
  ~Routing() { tear_down(); }
  // Undoes what routing set up, once; what stays, one line each.
  std::vector<std::string> tear_down() {
    std::vector<std::string> left;
    if (torn_down) return left;
    // Set before the work rather than after it, so that the destructor's call after an explicit
    // one finds nothing to do and returns an empty list.
    torn_down = true;
    // No socket is marked at its birth any more once the table that steers by the mark goes.
    births.reset();
    // What the program holds can send from foreign addresses no more before the table that
    // confines it goes.
    for (auto& [peer, fds] : replies) {
      for (int fd : fds) retire(fd);
    }
    // Emptied at once because retire has closed these numbers: closing one again could hit another
    // file that has taken the number since.
    replies.clear();
    for (int fd : handed) retire(fd);
    handed.clear();
    // The inodes recorded at the move tell which sockets of the process got the mark from this
    // helper.
    for (const auto& [pid, inodes] : marked) unmark_process_sockets(pid, spec.steer_mark, inodes);
    std::string error;
    // Apart: the steering's table may have gone with the netlink socket already.
    if (table_made) {
      // Each table is deleted in a run of its own, so a failure with one does not keep the other.
      // A table that is already gone is what was wanted and is not reported.
      for (const std::string& table : {spec.table, spec.confinement_table}) {
        if (!nft.run(delete_table_text(table), error) &&
            error.find("No such file or directory") == std::string::npos) {
          left.push_back("the nftables table " + table + " stays: " + error);
        }
      }
    }
    // Runs whether or not the table was made, since a start may fail between the two; an empty
    // answer means that nothing stays.
    if (std::string why = route.remove(); !why.empty()) left.push_back(why + " stays");
    // Null when the start failed before the tree was made. It goes after the tables, whose rules
    // are written with its paths, and once it is gone spec.group_path and spec.group_level must
    // not be called any more: they hold a bare pointer to it.
    if (tree) {
      for (std::string& why : tree->release_all()) left.push_back(std::move(why));
      tree.reset();
    }
    return left;
  }
  // Closing alone would not do: the program holds a descriptor of the same socket, which stays
  // open after this one is closed. The socket itself is therefore retired first, through the copy
  // kept here.
  static void retire(int fd) {
    retire_transparent_socket(fd);
    ::close(fd);
  }
  // Retires all the answer sockets made for one peer and forgets them, so that tear_down does not
  // close their numbers a second time. A peer with none is no error.
  void retire_replies_of(const EndpointKey& peer) {
    const auto found = replies.find(peer);
    if (found == replies.end()) return;
    for (int fd : found->second) retire(fd);
    replies.erase(found);
  }

  // The user's marks and table, which no other helper of the namespace has: given up last, once
  // nothing of them is left.
  std::unique_ptr<UserMarks> marks;
  std::unique_ptr<CgroupTree> tree;
  // Marks the named games' sockets as the kernel makes them; null where the kernel cannot.
  std::unique_ptr<BirthMarks> births;
  // Why `births` is null, kept because the start succeeds all the same and set_game_names has to
  // give the cause later.
  std::string births_error;
  // Built from the divert mark and the table number that `marks` holds, so it must not be made
  // before them.
  PolicyRoute route;
  NftRuleset nft;
  // Filled once by routing_start before the first ruleset is written; every later rule and set
  // element is worded from it, so its marks and names must stay as they are while the tables
  // stand.
  RoutingTableSpec spec;
  // True once nftables has accepted the whole ruleset; before that tear_down leaves the tables
  // alone.
  bool table_made = false;
  bool torn_down = false;
  // How many groups the tree is known to have, numbered from 0, so it is one more than the highest
  // group in use. It only grows while routing runs.
  std::uint8_t groups = 1;
  // What the table's sets hold, so that a socket's elements can all go at once.
  std::set<EndpointKey> quiet;
  // Remote ends by local end. An inner set that becomes empty is removed, so a local end found
  // here has at least one element in the table.
  std::map<EndpointKey, std::set<EndpointKey>> bypassed;
  // Copies of the transparent sockets the program holds: those routing_start handed over, and
  // the answer sockets of each selected socket (by its endpoint).
  std::vector<int> handed;
  // The key is the socket being answered, not the address answered from, so one key may hold
  // several descriptors, and tick() can drop them together when that socket goes.
  std::map<EndpointKey, std::vector<int>> replies;
  // The sockets of each moved process that carry the steering mark (by inode).
  std::map<pid_t, std::set<std::uint64_t>> marked;
  // The names set_game_names gave, as the kernel keeps a thread's name.
  std::set<std::string> game_names;
};

// Route metrics, EEE changes and bounds come from the setup where it has them, so that they last
// from one session to the next; otherwise the session makes its own. Each own_ pointer has to be
// initialised before the member that may dereference it, which the order of declaration in the
// class decides, not the order of this list.
HelperSession::HelperSession(SessionSetup setup, pid_t caller)
    : setup_(std::move(setup)),
      caller_(caller),
      memory_(setup_.proc_root),
      own_metrics_(setup_.route_metrics ? nullptr : std::make_unique<RouteMetrics>()),
      metrics_(setup_.route_metrics ? *setup_.route_metrics : *own_metrics_),
      own_eee_changes_(setup_.eee_changes ? nullptr : std::make_unique<AdapterEeeChanges>()),
      eee_changes_(setup_.eee_changes ? *setup_.eee_changes : *own_eee_changes_),
      own_bounds_(setup_.bounds ? nullptr : std::make_unique<CommandBounds>()),
      bounds_(setup_.bounds ? *setup_.bounds : *own_bounds_) {
  // Adopts a duplicate, so the descriptor in the setup remains its giver's to close. A negative
  // one means that none was given.
  if (setup_.exec_events >= 0) execs_.adopt(::fcntl(setup_.exec_events, F_DUPFD_CLOEXEC, 0));
}

// end() can be called twice: whatever it undoes it also resets or clears, so after an explicit
// call this one finds nothing left.
HelperSession::~HelperSession() { end(); }

// Undoes the session and tells what was undone and what was not; a part that was never set up
// appears in neither list. The priorities go back before routing does, as a game is raised only
// while it is routed.
HelperSession::Teardown HelperSession::end() {
  Teardown teardown;
  if (packet_watch_) {
    packet_watch_.reset();
    teardown.undone.push_back("the packet watch");
  }
  if (shaping_) {
    // An empty list means that all of it went. With two lines left, "a" and "b", the failed entry
    // reads "traffic shaping: a; b".
    std::vector<std::string> left = shaping_->tear_down();
    shaping_.reset();
    (left.empty() ? teardown.undone : teardown.failed)
        .push_back(left.empty() ? "traffic shaping" : "traffic shaping: " + join(left));
  }
  // Named only where a game's nice value was given back: a game that ended, or whose number now
  // names another process, got nothing back.
  if (restore_priorities()) teardown.undone.push_back("the games' priorities");
  if (routing_) {
    // Called here rather than left to the destructor, which would lose the lines that say what
    // stays.
    std::vector<std::string> left = routing_->tear_down();
    routing_.reset();
    (left.empty() ? teardown.undone : teardown.failed)
        .push_back(left.empty() ? "routing" : "routing: " + join(left));
  }
  return teardown;
}

// Builds every reply of the session: the status and detail first, then the payload, then the
// reason if the program asked for reasons. The request's sequence number goes back unchanged, so
// that the program can match the two.
HelperSession::Reply HelperSession::answer(std::uint16_t command, std::uint32_t sequence,
                                           Status status, int detail,
                                           std::span<const std::uint8_t> payload, Reason reason) {
  std::vector<std::uint8_t> body(sizeof(ReplyStatus) + payload.size());
  ReplyStatus head{static_cast<std::int32_t>(status), detail};
  std::memcpy(body.data(), &head, sizeof(head));
  // An empty span may carry a null pointer, which memcpy must not be given even for no bytes.
  if (!payload.empty()) std::memcpy(body.data() + sizeof(head), payload.data(), payload.size());
  // Words given with the reason replace earlier ones, so the log and the reply say the same. This
  // happens even when the program reads no reasons.
  if (!reason.text.empty()) last_error_ = reason.text;
  // Set by hello. Without it the reply ends after the payload, which is the form a program that
  // asked for nothing expects.
  if (reasons_) {
    // A success has no reason, whatever the log says of it.
    if (status == Status::ok) {
      reason = {};
    } else if (reason.text.empty()) {
      // The command gave at most a code: what it left in last_error_ becomes the text.
      reason.text = last_error_;
    }
    append_reason(body, reason);
  }
  Reply reply;
  reply.bytes = encode(static_cast<std::uint16_t>(command | kReplyBit), sequence, body);
  return reply;
}

// The way in for each message. The server logs last_error() after it, whatever the status, so a
// command may leave words there and still succeed.
HelperSession::Reply HelperSession::handle(std::span<const std::uint8_t> message) {
  const std::optional<Header> header = decode_header(message);
  if (!header) {
    last_error_ = "a message that is no request";
    // No header could be read, so there is no command or sequence to repeat: both are 0.
    return answer(0, 0, Status::bad_arguments);
  }
  // Without this the words of an earlier request would be logged again and sent as the reason for
  // this one.
  last_error_.clear();
  return dispatch(*header, message.subspan(sizeof(Header)));
}

// Gives -1 while routing is off, which makes the server leave the descriptor out of its poll.
int HelperSession::notice_fd() const { return routing_ ? execs_.fd() : -1; }

// Turns the pending exec events into messages for the program. The events tell of processes of any
// kind, so those of other users or namespaces are dropped here and the program never hears of
// them.
std::vector<std::vector<std::uint8_t>> HelperSession::take_notices() {
  std::vector<std::vector<std::uint8_t>> notices;
  if (!routing_) return notices;
  execs_.read([&](pid_t pid) {
    // The cheap comparisons come first and the look at the process last. The program and the
    // helper themselves are no news to anyone.
    if (pid <= 1 || pid == caller_ || pid == ::getpid() ||
        !process_in(pid, setup_.uid, setup_.netns)) {
      // Leaves the callback only: this process is skipped and the next event is still read.
      return;
    }
    ProcessBody body;
    body.pid = static_cast<std::uint32_t>(pid);
    // The sequence is 0 because a notice answers no request; the notice bit tells it from a reply.
    notices.push_back(encode(static_cast<std::uint16_t>(
                                 kNoticeBit | static_cast<std::uint16_t>(Notice::process_started)),
                             0, bytes_of(body)));
  });
  return notices;
}

// Called on every pass of the server's loop, at least about once a second while the loop is idle
// and far more often under a stream of requests.
void HelperSession::tick() {
  if (packet_watch_ && packet_watch_->ended()) packet_watch_.reset();
  const auto now = std::chrono::steady_clock::now();
  // Keeps the socket lookups below to one round a second: with the last round at 10.0 s, calls at
  // 10.2 and 10.9 s return here and one at 11.0 s goes on.
  if (now - last_tick_ < std::chrono::seconds(1)) return;
  last_tick_ = now;
  // A classified flow stays the served user's no longer than its socket does.
  if (shaping_) {
    // Protocol 6 is TCP, where both ends identify the connection; a UDP socket is looked up by its
    // local end alone. A flow whose lookup fails is forgotten.
    shaping_->forget_flows_unless([&](const ClassifyBody& flow) {
      return flow.protocol == 6 ? tcp_socket_of(flow.local, flow.remote, setup_.uid)
                                : udp_socket_of(flow.local, setup_.uid);
    });
  }
  if (!routing_ || routing_->replies.empty()) return;
  // An answer socket lives no longer than the socket it answers.
  const std::set<std::uint64_t> cgroups = routing_->tree->ids();
  // Gathered first and retired afterwards: retire_replies_of erases from the map this loop walks,
  // which would leave the loop with a dead iterator.
  std::vector<EndpointKey> gone;
  for (const auto& [peer, fds] : routing_->replies) {
    Endpoint endpoint;
    endpoint.address.family = peer.family;
    endpoint.address.bytes = peer.bytes;
    endpoint.port = peer.port;
    // The same test that let the answer socket be made, so a peer that is no longer steered loses
    // its answer sockets as well as one that has closed.
    if (!udp_socket_of(endpoint, setup_.uid, cgroups, routing_->spec.steer_mark)) {
      gone.push_back(peer);
    }
  }
  for (const EndpointKey& peer : gone) routing_->retire_replies_of(peer);
}

// Sets routing up and hands the program its six sockets. All is built in a local object that
// becomes routing_ only when complete, so a failed start leaves the session as it was. The sockets
// sit in a plain array until then, which is why the failures after they are made must call
// close_all themselves.
HelperSession::Reply HelperSession::routing_start(std::uint32_t sequence) {
  const auto command = static_cast<std::uint16_t>(Command::routing_start);
  if (routing_) return answer(command, sequence, Status::busy);
  const std::optional<Cgroup2Mount> mount = find_cgroup2_mount(setup_.mountinfo);
  if (!mount) {
    last_error_ = "no cgroup v2 tree is mounted";
    return answer(command, sequence, Status::unavailable, static_cast<int>(Facility::cgroup2));
  }
  int taken = 0;
  std::unique_ptr<UserMarks> marks =
      UserMarks::take(setup_.uid, setup_.netns, setup_.marks_folder, taken, last_error_);
  if (!marks) {
    // `taken` is an errno: EBUSY is told as busy, anything else as a failure with that number as
    // its detail.
    return answer(command, sequence, taken == EBUSY ? Status::busy : Status::failed, taken);
  }
  auto routing = std::make_unique<Routing>(std::move(marks));
  if (!routing->nft.available()) {
    last_error_ = "libnftables is not usable";
    return answer(command, sequence, Status::unavailable, static_cast<int>(Facility::nftables));
  }
  // The name carries the user and the network namespace, so trees of one user in two namespaces do
  // not meet: uid 1000 in namespace 4026531840 gives "velquor-1000-4026531840".
  routing->tree = CgroupTree::create(
      *mount, "velquor-" + std::to_string(setup_.uid) + "-" + std::to_string(setup_.netns),
      setup_.uid, last_error_);
  if (!routing->tree) {
    return answer(command, sequence, Status::unavailable, static_cast<int>(Facility::cgroup2));
  }

  int fds[kRoutingSockets];
  // 0 is a valid descriptor, so -1 marks the ones not made yet and close_all can skip them.
  std::fill(std::begin(fds), std::end(fds), -1);
  RoutingStartReply ports;
  const std::uint32_t reply = routing->marks->reply();
  int error = 0;
  // Each socket is tried only if the one before it was made. Hence a look at the last one tells
  // whether all six exist, and `error` still holds the errno of the one that failed. If the third
  // fails, fds[2] to fds[5] stay negative and close_all closes the first two.
  fds[0] = transparent_tcp_listener(4, ports.ports[0], error);
  if (fds[0] >= 0) fds[1] = transparent_tcp_listener(6, ports.ports[1], error);
  if (fds[1] >= 0) fds[2] = transparent_udp_socket(4, reply, ports.ports[2], error);
  if (fds[2] >= 0) fds[3] = transparent_udp_socket(6, reply, ports.ports[3], error);
  if (fds[3] >= 0) fds[4] = transparent_udp_socket(4, reply, ports.ports[4], error);
  if (fds[4] >= 0) fds[5] = transparent_udp_socket(6, reply, ports.ports[5], error);
  auto close_all = [&] {
    for (int& fd : fds) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
  };
  if (fds[5] < 0) {
    close_all();
    last_error_ = std::string("cannot make the transparent sockets: ") + std::strerror(error);
    return answer(command, sequence, Status::unavailable,
                  static_cast<int>(Facility::transparent_sockets));
  }

  // The order of the ports is that of the sockets above: TCP for IPv4 and IPv6, then the outgoing
  // UDP pair, then the incoming one. The program gets ports and descriptors in this same order, so
  // the three must change together.
  RoutingTableSpec& spec = routing->spec;
  spec.table = "velquor_route_" + std::to_string(setup_.uid);
  spec.confinement_table = "velquor_" + std::to_string(setup_.uid);
  spec.divert_mark = routing->marks->divert();
  spec.reply_mark = reply;
  spec.steer_mark = routing->marks->steer();
  spec.owner = setup_.uid;
  spec.tcp4 = ports.ports[0];
  spec.tcp6 = ports.ports[1];
  spec.udp_out4 = ports.ports[2];
  spec.udp_out6 = ports.ports[3];
  spec.udp_in4 = ports.ports[4];
  spec.udp_in6 = ports.ports[5];
  // A bare pointer is enough: the tree lives on the heap and does not move when `routing` is
  // handed to routing_, and the spec that holds these functions belongs to the same object.
  CgroupTree* tree = routing->tree.get();
  spec.group_path = [tree](std::uint8_t group) { return tree->rule_path(group); };
  spec.group_level = [tree](std::uint8_t group) { return tree->rule_level(group); };

  // Only whether the queries succeed matters, so neither their output nor their error is kept. A
  // table may be there already, and the ruleset is worded with that known.
  std::string listing, ignored;
  const bool confinement_exists =
      routing->nft.query("list table inet " + spec.confinement_table, listing, ignored);
  const bool steering_exists =
      routing->nft.query("list table inet " + spec.table, listing, ignored);
  if (!routing->nft.run(routing_table_text(spec, confinement_exists, steering_exists),
                        last_error_)) {
    close_all();
    // The TPROXY expression is the one a kernel most often lacks.
    const bool tproxy = last_error_.find("tproxy") != std::string::npos ||
                        last_error_.find("Operation not supported") != std::string::npos;
    return answer(command, sequence, Status::unavailable,
                  static_cast<int>(tproxy ? Facility::tproxy : Facility::nftables));
  }
  // From here on any return that drops `routing` deletes both tables, as when the policy route
  // below cannot be installed.
  routing->table_made = true;
  if (!routing->route.install(last_error_)) {
    close_all();
    return answer(command, sequence, Status::unavailable,
                  static_cast<int>(Facility::policy_routing));
  }
  const std::string folder = routing->tree->folder(0);
  // Strictly smaller, to leave room for the closing zero byte that the copy includes: a field of
  // 256 bytes would take a path of at most 255. A longer path is left out of the reply and does
  // not fail the start.
  if (folder.size() < sizeof(ports.cgroup_folder)) {
    std::memcpy(ports.cgroup_folder, folder.c_str(), folder.size() + 1);
  }
  // A game's sockets are steered from their birth where the kernel runs socket programs;
  // elsewhere from the move on, and those made before it through the process.
  routing->births =
      BirthMarks::attach(mount->mount_point, setup_.uid, spec.steer_mark, routing->births_error);
  // The originals leave with the reply and the server closes them once it is sent. These
  // duplicates are what later lets tear_down retire the sockets the program still holds.
  for (int fd : fds) routing->handed.push_back(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
  routing_ = std::move(routing);
  // Games started from now on are told of at once; without the events the program's scan of the
  // process list finds them.
  std::string no_events;
  // Neither the missing events nor the missing birth marks stop routing. The words go to the log
  // only, since a reply with status ok carries no reason; if both are missing, the second text is
  // the one logged.
  if (!execs_.open(no_events)) last_error_ = no_events;
  if (!routing_->births) last_error_ = routing_->births_error;
  Reply result = answer(command, sequence, Status::ok, 0, bytes_of(ports));
  result.fds.assign(std::begin(fds), std::end(fds));
  return result;
}

// Gives the raised priorities back first, then lets the destructor take routing down. With no
// routing it does no harm, so a repeated stop is answered ok.
void HelperSession::routing_stop() {
  restore_priorities();
  routing_.reset();
}

// Returns true if at least one process got its nice value back, which is what lets end() name the
// priorities as undone.
bool HelperSession::restore_priorities() {
  bool given_back = false;
  for (const auto& [pid, raised] : raised_) {
    // A process that ended, or whose id now names another, is left alone.
    int ignored = 0;
    const std::optional<ProcessHandle> process = ProcessHandle::open(pid, ignored);
    // A process number can be used again, the start time with it cannot: a record of pid 4242
    // started at tick 1000 does not match a pid 4242 started at tick 9000, and that one keeps its
    // value.
    if (process && process->start_time() == raised.start && process->of(setup_.uid) &&
        set_process_nice(*process, raised.nice, ignored) == Status::ok) {
      given_back = true;
    }
  }
  // All records go, also those that could not be given back: there is no second try.
  raised_.clear();
  return given_back;
}

// Changes a process's nice value and remembers the first one, for restore_priorities. Any process
// of the user may be set to 0 or above, but a negative value needs routing and a game that is
// routed.
HelperSession::Reply HelperSession::set_priority(std::uint32_t sequence,
                                                 const PriorityBody& priority) {
  const auto command = static_cast<std::uint16_t>(Command::set_priority);
  const auto pid = static_cast<pid_t>(priority.pid);
  // Held from the check to the change: what is checked is what is changed, or nothing.
  int error = 0;
  const std::optional<ProcessHandle> process = ProcessHandle::open(pid, error);
  // The program and the helper are turned away here too, although they may well run as the same
  // user.
  if (!process || pid == caller_ || pid == ::getpid() || !process->of(setup_.uid)) {
    last_error_ = "process " + std::to_string(priority.pid) + " is not the served user's";
    return answer(command, sequence, Status::refused, 0, {},
                  {ReasonCode::other_users_process, {priority.pid}});
  }
  const std::optional<int> found = process_nice(*process);
  const std::optional<unsigned long long> start = process->start_time();
  // The process was there when the handle was opened, so a value that cannot be read now is told
  // as a process that has ended.
  if (!found || !start) {
    return answer(command, sequence, Status::failed, ESRCH, {},
                  process_reason(Status::failed, ESRCH, priority.pid));
  }
  const auto raised = raised_.find(pid);
  // The number alone is not enough: a record whose start time differs belongs to an earlier
  // process and does not count as this one's.
  const bool known = raised != raised_.end() && raised->second.start == *start;
  if (priority.nice < 0) {
    // Above normal only for what the program routes: a game it selected.
    if (!routing_) return answer(command, sequence, Status::not_started);
    std::string name = process->read("comm");
    // The kernel ends the comm file with a newline, which would keep the name from ever matching.
    if (!name.empty() && name.back() == '\n') name.pop_back();
    // Either is enough: the process was moved into the tree, or its name is one that
    // set_game_names gave. Those names are stored in lower case, so this one is lowered as well.
    if (!routing_->tree->holds(*process) && !routing_->game_names.count(lowered_name(name))) {
      last_error_ = "process " + std::to_string(priority.pid) + " is no routed game";
      return answer(command, sequence, Status::not_ours, 0, {},
                    {ReasonCode::not_routed_game, {priority.pid}});
    }
  }
  if (priority.nice < 0 && !known) {
    // Processes that ended since (or whose number names another) need no record.
    std::erase_if(raised_, [](const auto& entry) {
      int ignored = 0;
      const std::optional<ProcessHandle> held = ProcessHandle::open(entry.first, ignored);
      return !held || held->start_time() != entry.second.start;
    });
    // Counted after the ended ones are gone, and only for a process without a record: a game
    // already raised can be changed again at the bound.
    if (auto refusal = over_count(Bound::raised_processes, raised_.size())) {
      last_error_ = refusal->text;
      return answer(command, sequence, refusal->status, refusal->detail, {}, refusal->reason);
    }
  }
  int detail = 0;
  const Status status = set_process_nice(*process, priority.nice, detail);
  if (status != Status::ok) {
    return answer(command, sequence, status, detail, {},
                  process_reason(status, detail, priority.pid));
  }
  // Recorded only after the change worked, and only the first time. A game at 0 raised to -5 is
  // stored with 0; raised again to -10 it keeps that 0, so it goes back to 0 and not to -5.
  if (priority.nice < 0 && !known) {
    raised_[pid] = {*found, *start};
  } else if (priority.nice >= 0 && raised != raised_.end()) {
    // At 0 or above nothing is left to give back. The iterator is still valid here because the
    // clean-up of old records runs only for negative values, never on the way to this branch.
    raised_.erase(raised);
  }
  return answer(command, sequence, Status::ok);
}

// The status is taken before the reply is built, since the same call fills in `detail` and `why`.
HelperSession::Reply HelperSession::set_eee(std::uint32_t sequence, const EeeBody& eee) {
  int detail = 0;
  Reason why;
  const Status status = eee_changes_.set(eee.index, eee.enable != 0, detail, why);
  return answer(static_cast<std::uint16_t>(Command::set_eee), sequence, status, detail, {},
                std::move(why));
}

// Writes one control of one card, in three steps that must keep their order: the card must be one
// of the amdgpu driver, the value must be acceptable for that card, and only then is the file
// written.
HelperSession::Reply HelperSession::set_amdgpu_control(std::uint32_t sequence,
                                                       const AmdgpuControlBody& body) {
  const auto command = static_cast<std::uint16_t>(Command::set_amdgpu_control);
  const auto control = static_cast<AmdgpuControl>(body.control);
  // Reads up to the first zero byte, so the field must hold one; dispatch() checks that before it
  // calls this.
  const std::string value(body.value);
  AmdgpuCardFolders folders;
  if (!amdgpu_card_folders(setup_.sys_root, body.card, folders)) {
    last_error_ = "card" + std::to_string(body.card) + " is no card of the amdgpu driver";
    return answer(command, sequence, Status::refused, ENODEV, {},
                  {ReasonCode::no_amdgpu_card, {body.card}});
  }
  // Only what the program writes: anything else could drive the card beyond what it was made for.
  if (const std::string refusal = amdgpu_value_refusal(folders, control, value); !refusal.empty()) {
    last_error_ =
        "card" + std::to_string(body.card) + " is not given \"" + value + "\": " + refusal;
    return answer(command, sequence, Status::refused, EINVAL, {},
                  {ReasonCode::amdgpu_value_refused});
  }
  // Returns an errno, with 0 for success, and the number goes to the program as the detail.
  if (const int error = write_amdgpu_control(folders, control, value)) {
    last_error_ =
        "card" + std::to_string(body.card) + " refused " + value + ": " + std::strerror(error);
    return answer(command, sequence, Status::failed, error);
  }
  return answer(command, sequence, Status::ok);
}

// Starts the packet watch or stops it; stopping one that does not run is fine.
HelperSession::Reply HelperSession::watch_packets(std::uint32_t sequence, const WatchBody& body) {
  const auto command = static_cast<std::uint16_t>(Command::watch_packets);
  // A watch asked for again starts afresh: the program has given up its earlier relay.
  packet_watch_.reset();
  if (!body.on) return answer(command, sequence, Status::ok);
  int program_end = -1;
  Status status = Status::ok;
  int detail = 0;
  packet_watch_ = PacketWatch::start(setup_.uid, program_end, status, detail, last_error_);
  Reply reply = answer(command, sequence, status, detail);
  // The program's end leaves with the reply, and the server closes its own descriptor of it after
  // sending.
  if (program_end >= 0) reply.fds.push_back(program_end);
  return reply;
}

// Each case goes through the same gates in order: the shape of the body, then whether the needed
// part is started, then any bound, then the work. A malformed request is thus told as
// bad_arguments even when routing is off, and it uses up no bound.
HelperSession::Reply HelperSession::dispatch(const Header& header,
                                             std::span<const std::uint8_t> body) {
  const std::uint16_t command = header.command;
  const std::uint32_t sequence = header.sequence;
  // Checked before the number is cast for the switch or looked up by name; the reply still repeats
  // the number as it came.
  if (!is_known_command(command)) {
    last_error_ = "unknown command " + std::to_string(command);
    return answer(command, sequence, Status::unknown_command);
  }
  auto bad = [&] {
    last_error_ = std::string("bad arguments to ") + command_name(command);
    return answer(command, sequence, Status::bad_arguments);
  };
  auto empty_body = [&] { return body.empty(); };
  // A bound of what the program may take: the answer and the log name it.
  auto refuse = [&](const BoundRefusal& refusal) {
    last_error_ = refusal.text;
    return answer(command, sequence, refusal.status, refusal.detail, {}, refusal.reason);
  };
  int detail = 0;

  switch (static_cast<Command>(command)) {
    case Command::hello: {
      // A plain hello, or one that names what the program reads (after a plain one); a want
      // this helper does not know goes unanswered, as its features show.
      const auto plain = body_as<HelloBody>(body);
      const auto wants = body_as<HelloWants>(body);
      if (!plain && !wants) return bad();
      // Set anew by each hello, so a plain one turns reasons off again. It already holds for the
      // reply to this very hello.
      reasons_ = wants && (wants->wants & kWantReasons) != 0;
      HelloReply reply;
      // Tells what this helper knows how to do, not what this machine can: with birth marks listed
      // here, set_game_names may still answer unavailable.
      reply.features = kFeatureRouting | kFeatureShaping | kFeatureMemory | kFeatureBirthMarks |
                       kFeatureCloseTcp | kFeaturePriority | kFeatureRouteMetrics | kFeatureEee |
                       kFeatureAmdgpu | kFeaturePacketWatch | kFeaturePrefetch | kFeatureReasons;
      return answer(command, sequence, Status::ok, 0, bytes_of(reply));
    }
    case Command::routing_start:
      if (!empty_body()) return bad();
      return routing_start(sequence);
    case Command::routing_stop:
      if (!empty_body()) return bad();
      routing_stop();
      return answer(command, sequence, Status::ok);
    case Command::set_rules: {
      const auto rules = decode_rules(body);
      if (!rules) return bad();
      if (!routing_) return answer(command, sequence, Status::not_started);
      std::uint8_t groups = 1;
      // One more than the highest group named: rules for groups 0 and 3 give 4. It starts at 1 so
      // that a list without rules still keeps group 0.
      for (const RuleRecord& rule : *rules) groups = std::max<std::uint8_t>(groups, rule.group + 1);
      // The groups must exist before the rules are written, because the rules refer to them by
      // their path in the tree.
      if (!routing_->tree->ensure_groups(groups, last_error_)) {
        return answer(command, sequence, Status::failed, EIO);
      }
      // The larger of the two, as a shorter list of rules does not take groups away.
      routing_->groups = std::max(routing_->groups, groups);
      if (!routing_->nft.run(rules_text(routing_->spec, *rules), last_error_)) {
        return answer(command, sequence, Status::failed, EINVAL);
      }
      return answer(command, sequence, Status::ok);
    }
    case Command::move_process: {
      const auto process = body_as<ProcessBody>(body);
      if (!process || process->reserved[0] || process->reserved[1] || process->reserved[2] ||
          process->group >= kMaxGroups) {
        return bad();
      }
      if (!routing_) return answer(command, sequence, Status::not_started);
      // A process may be moved to a group that no rule names yet; the group is then made on the
      // spot.
      if (process->group >= routing_->groups &&
          !routing_->tree->ensure_groups(process->group + 1, last_error_)) {
        return answer(command, sequence, Status::failed, EIO);
      }
      routing_->groups = std::max<std::uint8_t>(routing_->groups, process->group + 1);
      const auto pid = static_cast<pid_t>(process->pid);
      // A process with a record already counts towards the bound, so moving it to another group is
      // never refused for the count.
      if (!routing_->marked.count(pid)) {
        // At the bound, the records of moved processes that have ended go first (their numbers
        // name no process: nothing is moved back).
        auto& marked = routing_->marked;
        // Stops as soon as the count is below the limit, so no more records are dropped than
        // needed. Processes that still run are stepped over, and erase() returns the next entry,
        // which keeps the walk valid.
        for (auto it = marked.begin();
             routing_->tree->moved() >= count_limit(Bound::moved_processes) &&
             it != marked.end();) {
          int ignored = 0;
          if (ProcessHandle::open(it->first, ignored)) {
            ++it;
            continue;
          }
          routing_->tree->release(it->first, ignored);
          it = marked.erase(it);
        }
        if (auto refusal = over_count(Bound::moved_processes, routing_->tree->moved())) {
          return refuse(*refusal);
        }
      }
      // Held from its check on: the move and the marks reach the process checked, or nothing.
      int error = 0;
      const std::optional<ProcessHandle> held = ProcessHandle::open(pid, error);
      if (!held) {
        last_error_ = "process " + std::to_string(process->pid) + " not found";
        // ENOSYS says that the kernel lacks the call, which is no fault of the process, so it is a
        // failure and not a refusal. The reason is asked for with `failed` either way, so that
        // ESRCH is told as an ended process although the reply says refused.
        const Status status = error == ENOSYS ? Status::failed : Status::refused;
        return answer(command, sequence, status, error, {},
                      process_reason(Status::failed, error, process->pid));
      }
      const Status status = routing_->tree->move(*held, process->group, caller_, detail);
      if (status != Status::ok) {
        last_error_ = "process " + std::to_string(process->pid) + " not moved";
        return answer(command, sequence, status, detail, {},
                      process_reason(status, detail, process->pid));
      }
      // What it made before the move is steered through the mark.
      int ignored = 0;
      // Makes the record even if no socket was marked, which is how release_process and the bound
      // know the process. Trouble with marking does not undo the move, so it is not reported.
      mark_process_sockets(*held, routing_->spec.steer_mark, routing_->marked[pid], ignored);
      return answer(command, sequence, status, detail);
    }
    case Command::release_process: {
      const auto process = body_as<ProcessBody>(body);
      // The group means nothing here and has to be 0.
      if (!process || process->group != 0) return bad();
      if (!routing_) return answer(command, sequence, Status::not_started);
      const auto pid = static_cast<pid_t>(process->pid);
      const Status status = routing_->tree->release(pid, detail);
      // The marks and the record go whatever the tree answered, so nothing of the process is left
      // behind in `marked`.
      if (const auto marked = routing_->marked.find(pid); marked != routing_->marked.end()) {
        unmark_process_sockets(pid, routing_->spec.steer_mark, marked->second);
        routing_->marked.erase(marked);
      }
      if (status == Status::not_ours) {
        last_error_ = "process " + std::to_string(process->pid) + " was not moved by this helper";
      }
      return answer(command, sequence, status, detail);
    }
    case Command::bypass_flow: {
      const auto flow = body_as<FlowBody>(body);
      if (!flow || !valid_flow(*flow)) return bad();
      if (!routing_) return answer(command, sequence, Status::not_started);
      const EndpointKey local = EndpointKey::of(flow->local);
      const EndpointKey remote = EndpointKey::of(flow->remote);
      auto& bypassed = routing_->bypassed;
      const auto found = bypassed.find(local);
      // Adding what is there, or taking away what is not, changes nothing (and keeps no record).
      if (flow->add == (found != bypassed.end() && found->second.count(remote) != 0)) {
        return answer(command, sequence, Status::ok);
      }
      if (flow->add) {
        // The bound is on pairs and not on sockets: one socket with three remote ends counts as
        // three.
        std::size_t flows = 0;
        for (const auto& [socket, remotes] : bypassed) flows += remotes.size();
        if (auto refusal = over_count(Bound::bypassed_flows, flows)) return refuse(*refusal);
      }
      // nftables first and the record after it, so a refused element leaves the record as it was
      // and the request can be repeated.
      if (!routing_->nft.run(flow_element_text(routing_->spec, *flow), last_error_)) {
        return answer(command, sequence, Status::failed, EINVAL);
      }
      if (flow->add) {
        bypassed[local].insert(remote);
      } else {
        found->second.erase(remote);
        if (found->second.empty()) bypassed.erase(found);
      }
      return answer(command, sequence, Status::ok);
    }
    case Command::bypass_socket: {
      const auto socket = body_as<SocketBody>(body);
      if (!socket || !valid_socket(*socket)) return bad();
      if (!routing_) return answer(command, sequence, Status::not_started);
      auto& keys = routing_->quiet;
      const EndpointKey key = EndpointKey::of(socket->local);
      // The same comparison as for bypass_flow: only a real change reaches nftables or the bound.
      if (socket->add == (keys.count(key) != 0)) return answer(command, sequence, Status::ok);
      if (socket->add) {
        if (auto refusal = over_count(Bound::quiet_sockets, keys.size())) return refuse(*refusal);
      }
      if (!routing_->nft.run(socket_element_text(routing_->spec, "quiet", *socket), last_error_)) {
        return answer(command, sequence, Status::failed, EINVAL);
      }
      if (socket->add) {
        keys.insert(key);
      } else {
        keys.erase(key);
      }
      return answer(command, sequence, Status::ok);
    }
    case Command::forget_socket: {
      const auto socket = body_as<SocketBody>(body);
      // The body is used as it stands to word the removal, so `add` has to be 0.
      if (!socket || !valid_socket(*socket) || socket->add != 0) return bad();
      if (!routing_) return answer(command, sequence, Status::not_started);
      const EndpointKey key = EndpointKey::of(socket->local);
      // All removals go out as one text, and the records are dropped only after it was accepted. A
      // socket with nothing recorded leaves the text empty and is answered ok without a run.
      std::string commands;
      if (routing_->quiet.count(key)) {
        commands += socket_element_text(routing_->spec, "quiet", *socket);
      }
      const auto found = routing_->bypassed.find(key);
      if (found != routing_->bypassed.end()) {
        for (const EndpointKey& remote : found->second) {
          FlowBody flow;
          flow.add = 0;
          flow.local = socket->local;
          flow.remote.address.family = remote.family;
          flow.remote.address.bytes = remote.bytes;
          flow.remote.port = remote.port;
          commands += flow_element_text(routing_->spec, flow);
        }
      }
      if (!commands.empty() && !routing_->nft.run(commands, last_error_)) {
        return answer(command, sequence, Status::failed, EINVAL);
      }
      routing_->quiet.erase(key);
      if (found != routing_->bypassed.end()) routing_->bypassed.erase(found);
      return answer(command, sequence, Status::ok);
    }
    case Command::reply_socket: {
      const auto socket = body_as<ReplySocketBody>(body);
      if (!socket || !valid_endpoint(socket->bind) || !valid_endpoint(socket->peer) ||
          socket->bind.address.family != socket->peer.address.family) {
        return bad();
      }
      if (!routing_) return answer(command, sequence, Status::not_started);
      // A program may answer in the name of a remote address only, never in the name of this
      // machine or a special address.
      if (local_or_special(socket->bind.address)) {
        last_error_ = "no answer socket in this machine's name";
        return answer(command, sequence, Status::refused, EADDRNOTAVAIL);
      }
      // Only for a live flow of a selected process: its socket must be there and steered.
      if (!udp_socket_of(socket->peer, setup_.uid, routing_->tree->ids(),
                         routing_->spec.steer_mark)) {
        last_error_ = "no steered socket at " + address_text(socket->peer.address);
        return answer(command, sequence, Status::not_ours);
      }
      // Counts descriptors over all peers, since one peer may have several answer sockets.
      std::size_t answering = 0;
      for (const auto& [peer, fds] : routing_->replies) answering += fds.size();
      if (auto refusal = over_count(Bound::answer_sockets, answering)) return refuse(*refusal);
      const int fd = reply_socket(socket->bind, socket->peer, routing_->spec.reply_mark, detail);
      if (fd < 0) {
        last_error_ = "no answer socket for " + address_text(socket->bind.address);
        return answer(command, sequence, detail == EADDRNOTAVAIL ? Status::refused : Status::failed,
                      detail);
      }
      // The copy kept for tick() and tear_down to retire later; `fd` itself goes to the program
      // and is closed by the server after sending.
      routing_->replies[EndpointKey::of(socket->peer)].push_back(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
      Reply reply = answer(command, sequence, Status::ok);
      reply.fds.push_back(fd);
      return reply;
    }
    case Command::set_game_names: {
      const auto names = decode_game_names(body);
      if (!names) return bad();
      if (!routing_) return answer(command, sequence, Status::not_started);
      // Routing runs but the kernel gave no birth marks: told apart from not_started, because
      // starting again is not what is missing.
      if (!routing_->births) {
        last_error_ = routing_->births_error;
        return answer(command, sequence, Status::unavailable,
                      static_cast<int>(Facility::socket_programs));
      }
      if (!routing_->births->set_names(*names, last_error_)) {
        return answer(command, sequence, Status::failed, EIO);
      }
      // The new list replaces the old one, and only after the birth marks took it, so set_priority
      // does not judge by names that were refused.
      routing_->game_names.clear();
      for (const std::string& name : *names) routing_->game_names.insert(lowered_name(name));
      return answer(command, sequence, Status::ok);
    }
    case Command::send_as: {
      const auto datagram = decode_send_as(body);
      if (!datagram) return bad();
      if (!routing_) return answer(command, sequence, Status::not_started);
      const Status status =
          sender_.send(*datagram, setup_.uid, routing_->tree->ids(), routing_->spec.steer_mark,
                       routing_->spec.reply_mark, detail);
      // No words: a refused datagram is no line of the log.
      return answer(command, sequence, status, detail, {},
                    status == Status::not_ours ? Reason(ReasonCode::not_users_socket) : Reason());
    }
    case Command::shaping_start: {
      if (!empty_body()) return bad();
      if (shaping_) return answer(command, sequence, Status::busy);
      Status status = Status::ok;
      shaping_ = TrafficShaping::start(setup_.uid, status, detail, last_error_);
      return answer(command, sequence, status, detail);
    }
    case Command::shaping_stop:
      if (!empty_body()) return bad();
      shaping_.reset();
      return answer(command, sequence, Status::ok);
    case Command::class_add:
    case Command::class_change: {
      const auto shaping_class = body_as<ClassBody>(body);
      if (!shaping_class || !valid_class(*shaping_class)) return bad();
      if (!shaping_) return answer(command, sequence, Status::not_started);
      // Both commands share the body and its checks, and differ only in this call.
      const bool add = static_cast<Command>(command) == Command::class_add;
      const Status status = add ? shaping_->add_class(*shaping_class, detail, last_error_)
                                : shaping_->change_class(*shaping_class, detail, last_error_);
      return answer(command, sequence, status, detail);
    }
    case Command::class_delete:
    case Command::class_stats: {
      const auto shaping_class = body_as<ClassBody>(body);
      // Only the class number is read from the body here, from 1 to kMaxClassMinor with both ends
      // allowed.
      if (!shaping_class || shaping_class->minor == 0 || shaping_class->minor > kMaxClassMinor) {
        return bad();
      }
      if (!shaping_) return answer(command, sequence, Status::not_started);
      if (static_cast<Command>(command) == Command::class_delete) {
        const Status status = shaping_->delete_class(shaping_class->minor, detail, last_error_);
        return answer(command, sequence, status, detail);
      }
      ClassStatsReply stats;
      const Status status = shaping_->stats(shaping_class->minor, stats, detail);
      // The figures are attached whatever the status is, so they mean something only when it is
      // ok.
      return answer(command, sequence, status, detail, bytes_of(stats));
    }
    case Command::close_tcp: {
      const auto connection = body_as<TcpConnectionBody>(body);
      if (!connection || !valid_tcp_connection(*connection)) return bad();
      // Only the served user's own connections: anyone else's are not the program's to end.
      const int error = destroy_tcp_socket_of(connection->local, connection->remote, setup_.uid);
      // ENOENT covers both a connection that does not exist and one of another user: the program
      // is told the same in both cases.
      if (error == ENOENT) {
        return answer(command, sequence, Status::not_ours, 0, {},
                      {ReasonCode::not_users_connection,
                       {},
                       "no TCP connection of the served user from " +
                           address_text(connection->local.address) + " port " +
                           std::to_string(connection->local.port)});
      }
      if (error != 0) return answer(command, sequence, Status::failed, error);
      return answer(command, sequence, Status::ok);
    }
    // Minor 0 passes without a look at the sockets, so it can still be sent for a flow whose
    // socket has already closed. Any other minor needs a live socket of the served user.
    case Command::classify_flow: {
      const auto flow = body_as<ClassifyBody>(body);
      if (!flow || !valid_classify(*flow)) return bad();
      if (!shaping_) return answer(command, sequence, Status::not_started);
      // Only the served user's flows go into a class: a slow class for someone else's
      // connection would be theirs to suffer.
      const bool ours = flow->minor == 0 ||
                        (flow->protocol == 6 ? tcp_socket_of(flow->local, flow->remote, setup_.uid)
                                             : udp_socket_of(flow->local, setup_.uid));
      if (!ours) {
        return answer(
            command, sequence, Status::not_ours, 0, {},
            {flow->protocol == 6 ? ReasonCode::not_users_connection : ReasonCode::not_users_socket,
             {},
             "no flow of the served user from " + address_text(flow->local.address) + " port " +
                 std::to_string(flow->local.port)});
      }
      const Status status = shaping_->classify(*flow, detail, last_error_);
      return answer(command, sequence, status, detail);
    }
    case Command::page_out: {
      const auto process = body_as<ProcessBody>(body);
      if (!process || process->group != 0 || process->pid == 0) return bad();
      PageOutReply reply;
      const Status status =
          memory_.page_out(static_cast<pid_t>(process->pid), setup_.uid, reply.bytes, detail);
      Reason why = process_reason(status, detail, process->pid);
      // The kernel too may refuse a process of the user's: the words then say so. Only what is
      // said depends on this second look.
      if (status == Status::refused) {
        int ignored = 0;
        const auto looked = ProcessHandle::open(static_cast<pid_t>(process->pid), ignored);
        // The process is the user's after all, so the text about another user's process would be
        // untrue and is replaced.
        if (looked && looked->of(setup_.uid)) {
          why = Reason(ReasonCode::none, {},
                       "the kernel refused to page out process " + std::to_string(process->pid));
        }
      }
      return answer(command, sequence, status, detail, bytes_of(reply), std::move(why));
    }
    case Command::drop_caches: {
      if (!empty_body()) return bad();
      // Taken before the work, so an attempt that fails counts too. Where the bounds come from the
      // setup, a program does not start afresh by connecting again.
      if (auto refusal = bounds_.take(Bound::drop_caches)) return refuse(*refusal);
      bool pending = false;
      const Status status = memory_.drop_caches(detail, pending);
      // The status is not changed by this: the words are there for the log even when the command
      // succeeded.
      if (pending) {
        last_error_ = "the write-back still runs: the caches were dropped of what was clean";
      }
      return answer(command, sequence, status, detail);
    }
    case Command::compact_memory: {
      if (!empty_body()) return bad();
      if (auto refusal = bounds_.take(Bound::compact_memory)) return refuse(*refusal);
      const Status status = memory_.compact_memory(detail);
      return answer(command, sequence, status, detail);
    }
    case Command::set_priority: {
      const auto priority = body_as<PriorityBody>(body);
      // The names speak of priority and the numbers run the other way: the highest priority is the
      // smallest nice value, so kHighestNice is the lower end of the range.
      if (!priority || priority->pid == 0 || priority->nice < kHighestNice ||
          priority->nice > kLowestNice) {
        return bad();
      }
      return set_priority(sequence, *priority);
    }
    case Command::set_route_metric: {
      const auto route = body_as<RouteMetricBody>(body);
      // A metric of 0 is let through although it lies outside the range; any other has to be
      // within it, both ends included.
      if (!route || route->index <= 0 ||
          (route->metric != 0 &&
           (route->metric < kFirstOrderMetric || route->metric > kLastOrderMetric))) {
        return bad();
      }
      // An interface of this network namespace, the helper's and the program's.
      char name[IF_NAMESIZE] = {};
      // Asked before the bound is taken, so a number that names no interface costs the program
      // nothing. The name itself is not used.
      if (::if_indextoname(static_cast<unsigned>(route->index), name) == nullptr) {
        last_error_ = "no interface " + std::to_string(route->index);
        return answer(command, sequence, Status::failed, ENODEV, {},
                      {ReasonCode::no_interface, {route->index}});
      }
      if (auto refusal = bounds_.take(Bound::route_metrics)) return refuse(*refusal);
      const Status status = metrics_.set(route->index, route->metric, detail, last_error_);
      return answer(command, sequence, status, detail);
    }
    case Command::set_eee: {
      const auto eee = body_as<EeeBody>(body);
      if (!eee || eee->index <= 0 || eee->enable > 1 || eee->reserved[0] || eee->reserved[1] ||
          eee->reserved[2]) {
        return bad();
      }
      return set_eee(sequence, *eee);
    }
    case Command::set_amdgpu_control: {
      const auto control = body_as<AmdgpuControlBody>(body);
      // The control is checked against the enumeration's first and last value before it is cast,
      // and the value must hold a zero byte, or reading it as a string would run past the field.
      if (!control || control->reserved[0] || control->reserved[1] || control->reserved[2] ||
          control->control < static_cast<std::uint8_t>(AmdgpuControl::performance_level) ||
          control->control > static_cast<std::uint8_t>(AmdgpuControl::power_cap) ||
          std::memchr(control->value, '\0', sizeof(control->value)) == nullptr) {
        return bad();
      }
      return set_amdgpu_control(sequence, *control);
    }
    case Command::watch_packets: {
      const auto watch = body_as<WatchBody>(body);
      if (!watch || watch->on > 1 || watch->reserved[0] || watch->reserved[1] ||
          watch->reserved[2]) {
        return bad();
      }
      return watch_packets(sequence, *watch);
    }
    case Command::prefetch_service: {
      const auto prefetch = body_as<PrefetchBody>(body);
      if (!prefetch || prefetch->reserved[0] || prefetch->reserved[1] || prefetch->reserved[2] ||
          (prefetch->action != static_cast<std::uint8_t>(PrefetchAction::stop) &&
           prefetch->action != static_cast<std::uint8_t>(PrefetchAction::give_back))) {
        return bad();
      }
      // One bound covers every such command; the second one is taken through the callback only
      // when switch_prefetch_service calls it.
      if (auto refusal = bounds_.take(Bound::prefetch_commands)) return refuse(*refusal);
      // The status first: the detail it sets is read after it (the order of a call's arguments
      // is the compiler's; GCC read the detail before the call had set it).
      const Status status = switch_prefetch_service(
          setup_.prefetch, static_cast<PrefetchAction>(prefetch->action), detail, last_error_,
          [this] { return bounds_.take(Bound::prefetch_switches); });
      return answer(command, sequence, status, detail, {}, prefetch_reason(status, detail));
    }
  }
  // Reached by a command that is_known_command accepts but the switch has no case for, so the
  // program still gets an answer.
  return answer(command, sequence, Status::unknown_command);
}

}  // namespace velquor_helper
