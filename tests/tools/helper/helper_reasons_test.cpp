// Why velquor-helper turned a request down, as it tells the program: a stable code with its
// figures and the helper's own words, after each reply's body, only for a program that asked in
// its hello. A program that said a plain hello (an older one) gets the replies byte for byte as
// before. The session meets stand-ins of what it reaches of the system: an adapter whose writes it
// counts (a veth has no Energy-Efficient Ethernet), an empty sysfs, a stand-in systemctl.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/systemctl_stand_in.h"
#include "tools/helper/adapter_eee_changes.h"
#include "tools/helper/helper_session.h"
#include "tools/helper/protocol/helper_protocol.h"

namespace {

using namespace velquor_helper;

// --- the reason part --------------------------------------------------------------------------

std::vector<std::uint8_t> reason_tail_after(std::span<const std::uint8_t> before,
                                            const ReplyReason& tail) {
  // Lays the words first and the fixed-size ReplyReason last, the order in which a reason follows
  // a payload. The tail's bytes go in unchecked, so a test can pass a tail whose size or reserved
  // bits are wrong.
  std::vector<std::uint8_t> body(before.begin(), before.end());
  const auto bytes = bytes_of(tail);
  body.insert(body.end(), bytes.begin(), bytes.end());
  return body;
}

// Sends each reason through append_reason and take_reason over the same eight-byte payload.
// take_reason shortens the span it is given, so what is left in it must be that payload again.
TEST(HelperReasonPart, TheReasonComesBackAsItWentAndLeavesThePayloadAlone) {
  const std::vector<std::uint8_t> payload = {1, 2, 3, 4, 5, 6, 7, 8};
  std::string accented;
  // 600 bytes in all. The case cuts something only while kMaxReasonText is below 600, and the
  // plain substr expected below ends on a whole character only while that bound is even.
  for (int i = 0; i < 300; ++i) accented += "\xc3\xa9";  // é, two bytes each
  const struct Case {
    const char* name;
    Reason sent;
    std::string words;  // as they arrive
  } cases[] = {
      {"a code, its figures and words",
       Reason(ReasonCode::eee_changes_bound, {4, 60}, "EEE of eth7 was changed 4 times"),
       "EEE of eth7 was changed 4 times"},
      {"none at all", Reason(), ""},
      {"a code of a newer helper", Reason(static_cast<ReasonCode>(999), {-1, 1}), ""},
      {"words past the bound, cut at a character's start", Reason(ReasonCode::none, {}, accented),
       accented.substr(0, kMaxReasonText)},
      {"words that hold a NUL end there", Reason(ReasonCode::none, {}, std::string("ab\0cd", 5)),
       "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> body = payload;
    append_reason(body, c.sent);
    std::span<const std::uint8_t> rest(body);
    const std::optional<Reason> taken = take_reason(rest);
    ASSERT_TRUE(taken);
    // Holds for 999 as well: a number without a name here comes back as it is and is not turned
    // into none, so a program can still report it.
    EXPECT_EQ(taken->code, c.sent.code);
    EXPECT_EQ(taken->values, c.sent.values);
    // For "ab\0cd", built with its length of 5 so that the NUL gets in, the words come back as
    // "ab": the sender cuts there, while a received reason with a NUL inside is rejected whole
    // (next test).
    EXPECT_EQ(taken->text, c.words);
    EXPECT_EQ(std::vector<std::uint8_t>(rest.begin(), rest.end()), payload);
  }
}

// The tails differ from `fine` in one field at most, so each case breaks one rule. `fine` itself
// is taken at the end, which shows that the rejections come from the changed part and not from the
// base.
TEST(HelperReasonPart, AMalformedReasonIsNoneAndTheBodyStaysAsItWas) {
  const std::vector<std::uint8_t> words = {'n', 'o'};
  ReplyReason fine;
  fine.code = 13;
  // Two is the length of both word lists, "no" and 'n' with a NUL, so in the NUL case the size is
  // right and the NUL alone is wrong.
  fine.text_size = 2;
  ReplyReason reserved = fine;
  reserved.reserved = 1;
  ReplyReason longer = fine;
  // Claims three bytes of words where two stand before the tail: a size that was believed would
  // read in front of the body.
  longer.text_size = 3;
  ReplyReason past_bound = fine;
  // The case below supplies all kMaxReasonText + 1 bytes, so the size agrees with the body and the
  // bound alone can turn it down.
  past_bound.text_size = kMaxReasonText + 1;
  const std::vector<std::uint8_t> nul_words = {'n', 0};
  const struct Case {
    const char* name;
    std::vector<std::uint8_t> body;
  } cases[] = {
      {"shorter than the tail", std::vector<std::uint8_t>(sizeof(ReplyReason) - 1)},
      {"reserved bits", reason_tail_after(words, reserved)},
      {"more words than the body has", reason_tail_after(words, longer)},
      {"more words than a reason takes",
       reason_tail_after(std::vector<std::uint8_t>(kMaxReasonText + 1, 'x'), past_bound)},
      {"a NUL among the words", reason_tail_after(nul_words, fine)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::span<const std::uint8_t> rest(c.body);
    EXPECT_FALSE(take_reason(rest));
    // A failed take must not shorten the span: the caller can still read the whole body as
    // payload.
    EXPECT_EQ(rest.size(), c.body.size());
  }
  std::vector<std::uint8_t> body = reason_tail_after(words, fine);
  std::span<const std::uint8_t> rest(body);
  ASSERT_TRUE(take_reason(rest));
  // Nothing stood before the words here, so taking two bytes of words and the tail uses up the
  // whole body.
  EXPECT_TRUE(rest.empty());
}

// --- the session ------------------------------------------------------------------------------

constexpr uid_t kReasonsServedUser = 65534;

// The defaults are also what call() returns for a reply too short to hold a header and a status:
// failed, detail 0 and an empty rest. A test that expects failed should therefore check the rest
// too.
struct SessionAnswer {
  Status status = Status::failed;
  int detail = 0;
  // The body after the status, as it came.
  std::vector<std::uint8_t> rest;
};

// Runs a HelperSession inside the test's process: call() encodes a request, hands it to handle()
// and splits the reply. The EEE functions work on eee_on and now, which the tests read or move to
// steer the session.
class HelperReasonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/vq-reasons-XXXXXX";
    // mkdtemp writes the final name into the array, so it cannot be a string literal. dir is set
    // only after this check: if it fails, dir stays empty and TearDown removes nothing.
    ASSERT_NE(::mkdtemp(folder), nullptr);
    dir = folder;
    std::filesystem::create_directories(dir / "sys");
    systemctl = std::make_unique<velquor_test::SystemctlStandIn>(dir / "tool");
    systemctl->set("enabled", true);

    AdapterEeeChanges::System system;
    // The veth is a copy of the physical adapter with another index, name and kind, so the kind is
    // what sets it apart. Index 9 is left out on purpose: it serves as the interface that is not
    // there.
    system.list = [](std::vector<NetworkDevice>& devices) {
      NetworkDevice physical;
      physical.index = 7;
      physical.name = "eth7";
      physical.ethernet = true;
      physical.has_hardware_address = true;
      NetworkDevice unreadable = physical;
      unreadable.index = 10;
      unreadable.name = "eth10";
      NetworkDevice veth = physical;
      veth.index = 8;
      veth.name = "veth8";
      veth.kind = "veth";
      devices = {physical, veth, unreadable};
      return 0;
    };
    // eth10 is listed but fails to read with EIO, which gives a failure without a code of its own.
    // The other names report the shared eee_on, so a write shows in the next read.
    system.read = [this](const std::string& name, EeeSettings& settings) {
      if (name == "eth10") return EIO;
      settings.supported = 0x28;
      settings.enabled = eee_on;
      return 0;
    };
    system.write = [this](const std::string&, bool enable) {
      eee_on = enable;
      return 0;
    };
    // Time stands still unless a test moves `now`, so a slow run cannot push changes out of the 60
    // s window.
    system.now = [this] { return now; };
    changes = std::make_unique<AdapterEeeChanges>(system);

    SessionSetup setup;
    // The session serves uid 65534 while the test runs under its own uid, so getpid() names
    // another user's process. Run as 65534, the suite would lose those refusals.
    setup.uid = kReasonsServedUser;
    setup.sys_root = (dir / "sys").string();
    setup.prefetch = {systemctl->tool(), (dir / "state").string()};
    // A bare pointer: `changes` must outlive the session. TearDown resets the session first, and
    // the members are declared in the order that destroys the session before `changes`.
    setup.eee_changes = changes.get();
    session = std::make_unique<HelperSession>(setup, ::getpid());
  }

  void TearDown() override {
    session.reset();
    // Comes after the session is gone, since its setup names paths inside this folder.
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  SessionAnswer call(Command command, std::span<const std::uint8_t> body = {}) {
    const HelperSession::Reply reply =
        session->handle(encode(static_cast<std::uint16_t>(command), ++sequence, body));
    SessionAnswer answer;
    // Checked before the copy below, which would otherwise read past the end of a short reply.
    if (reply.bytes.size() < sizeof(Header) + sizeof(ReplyStatus)) return answer;
    ReplyStatus status;
    std::memcpy(&status, reply.bytes.data() + sizeof(Header), sizeof(status));
    answer.status = static_cast<Status>(status.status);
    answer.detail = status.detail;
    // Copies the bytes, as `reply` ends with this call. A span over `rest` is good only as long as
    // the answer it came from.
    answer.rest.assign(reply.bytes.begin() + sizeof(Header) + sizeof(status), reply.bytes.end());
    return answer;
  }
  template <typename T>
  SessionAnswer call(Command command, const T& body) {
    // Must reach the span overload, which wins as the non-template when the type matches exactly.
    // An argument of another type would pick this template again.
    return call(command, bytes_of(body));
  }

  static EeeBody eee(int index, bool enable) {
    EeeBody body;
    body.index = index;
    body.enable = enable ? 1 : 0;
    return body;
  }

  std::filesystem::path dir;
  std::unique_ptr<velquor_test::SystemctlStandIn> systemctl;
  // Starts on, so a first request to switch off is a real change.
  bool eee_on = true;
  std::chrono::steady_clock::time_point now{};
  std::unique_ptr<AdapterEeeChanges> changes;
  std::unique_ptr<HelperSession> session;
  std::uint32_t sequence = 0;
};

// The pid of a process that has ended and been reaped.
std::uint32_t reaped_pid() {
  const pid_t child = ::fork();
  // _exit leaves at once, without running the test program's exit handlers or flushing its buffers
  // a second time.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child has been waited for, so it is not even a zombie: the pid names no process unless the
  // system hands it out anew.
  return static_cast<std::uint32_t>(child);
}

// An older program reads a reply's body to its end: nothing it does not know may follow.
TEST_F(HelperReasonsTest, AProgramThatSaidAPlainHelloGetsTheRepliesAsBefore) {
  const SessionAnswer hello = call(Command::hello, HelloBody{});
  ASSERT_EQ(hello.status, Status::ok);
  const auto features = body_as<HelloReply>(hello.rest);
  ASSERT_TRUE(features);
  // The feature is announced even to a plain hello; that is how a program learns it may ask for
  // reasons.
  EXPECT_NE(features->features & kFeatureReasons, 0u);

  PriorityBody priority;
  priority.pid = static_cast<std::uint32_t>(::getpid());
  const SessionAnswer refused = call(Command::set_priority, priority);
  EXPECT_EQ(refused.status, Status::refused);
  EXPECT_TRUE(refused.rest.empty());
  ProcessBody process;
  process.pid = static_cast<std::uint32_t>(::getpid());
  const SessionAnswer paged = call(Command::page_out, process);
  EXPECT_EQ(paged.status, Status::refused);
  // A refused page-out had a body before reasons existed, so here the rest must be exactly that
  // reply, not empty.
  EXPECT_EQ(paged.rest.size(), sizeof(PageOutReply));
  // From on, the requests go off, on, off, on: four changes at one instant of the still clock. The
  // fifth, off, is already over the bound, and so is the one after the loop.
  for (int i = 0; i < 5; ++i) call(Command::set_eee, eee(7, i % 2 != 0));
  const SessionAnswer bounded = call(Command::set_eee, eee(7, false));
  EXPECT_EQ(bounded.status, Status::refused);
  EXPECT_TRUE(bounded.rest.empty());

  // Asked for, and taken back by a plain hello again.
  HelloWants wants;
  wants.wants = kWantReasons;
  // An empty reason adds just its fixed-size tail, with no words before it.
  EXPECT_EQ(call(Command::hello, wants).rest.size(), sizeof(HelloReply) + sizeof(ReplyReason));
  // What a program wants is set anew by each hello, not added up, so this one switches the reasons
  // off again.
  call(Command::hello, HelloBody{});
  EXPECT_TRUE(call(Command::set_priority, priority).rest.empty());
}

TEST_F(HelperReasonsTest, EachRefusalTellsItsReasonOnceAsked) {
  HelloWants wants;
  wants.wants = kWantReasons | 0x80;  // a want of a newer program goes unanswered
  const SessionAnswer hello = call(Command::hello, wants);
  ASSERT_EQ(hello.status, Status::ok);
  // A success carries the part too, with no reason in it.
  std::span<const std::uint8_t> hello_rest(hello.rest);
  // Taken before the payload is read: the reason sits at the end, and body_as is then given just
  // the HelloReply.
  const std::optional<Reason> none = take_reason(hello_rest);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_TRUE(body_as<HelloReply>(hello_rest));

  const auto own = static_cast<std::int64_t>(::getpid());
  PriorityBody priority;
  priority.pid = static_cast<std::uint32_t>(own);
  ProcessBody process;
  process.pid = static_cast<std::uint32_t>(own);
  ProcessBody gone;
  gone.pid = reaped_pid();
  AmdgpuControlBody card;
  card.card = 3;
  card.control = static_cast<std::uint8_t>(AmdgpuControl::performance_level);
  // A well-formed order, so the missing card is the ground for the refusal. The field must hold
  // the four letters and their NUL.
  std::strcpy(card.value, "auto");
  RouteMetricBody route;
  route.index = 99999;
  TcpConnectionBody connection;
  // Both ends are IPv4, as ends of two families would be answered bad_arguments and never get as
  // far as the question of whose connection it is.
  connection.local.address = make_address("127.0.0.1");
  connection.local.port = 1;
  connection.remote.address = make_address("127.0.0.1");
  connection.remote.port = 2;
  PrefetchBody give_back;
  give_back.action = static_cast<std::uint8_t>(PrefetchAction::give_back);

  const struct Case {
    const char* name;
    // Run in the loop below, not when the table is built. The rows share one session, clock and
    // systemctl, so their order counts.
    std::function<SessionAnswer()> ask;
    Status status;
    ReasonCode code;
    std::int64_t first;  // values[0]
    // An empty string is found in any text, so those rows leave the words unchecked.
    const char* words;   // a part of the helper's words
  } cases[] = {
      {"another user's process", [&] { return call(Command::set_priority, priority); },
       Status::refused, ReasonCode::other_users_process, own, "is not the served user's"},
      {"another user's process to page out", [&] { return call(Command::page_out, process); },
       Status::refused, ReasonCode::other_users_process, own, ""},
      {"a process that has ended", [&] { return call(Command::page_out, gone); }, Status::failed,
       ReasonCode::process_gone, gone.pid, "has ended"},
      {"a software link", [&] { return call(Command::set_eee, eee(8, false)); }, Status::refused,
       ReasonCode::not_physical_adapter, 0, "veth8 is no physical adapter"},
      {"an interface that is not there", [&] { return call(Command::set_eee, eee(9, false)); },
       Status::failed, ReasonCode::no_interface, 9, "no interface 9"},
      {"an adapter the system cannot read, in words alone",
       [&] { return call(Command::set_eee, eee(10, false)); }, Status::failed, ReasonCode::none, 0,
       "EEE of eth10 not read"},
      {"the fifth change within the minute",
       [&] {
         // Changes at 1, 2, 3 and 4 s, then a fifth asked for at 5 s, well inside the 60 s. Asking
         // for !eee_on makes each request a real change, whatever state the last one left.
         for (int i = 0; i < 4; ++i) {
           now += std::chrono::seconds(1);
           call(Command::set_eee, eee(7, !eee_on));
         }
         now += std::chrono::seconds(1);
         return call(Command::set_eee, eee(7, !eee_on));
       },
       Status::refused, ReasonCode::eee_changes_bound, AdapterEeeChanges::kChanges,
       "was changed 4 times within 60 s"},
      {"no card of the amdgpu driver", [&] { return call(Command::set_amdgpu_control, card); },
       Status::refused, ReasonCode::no_amdgpu_card, 3, "card3 is no card of the amdgpu driver"},
      {"no interface for the order", [&] { return call(Command::set_route_metric, route); },
       Status::failed, ReasonCode::no_interface, 99999, "no interface 99999"},
      {"no connection of the user's", [&] { return call(Command::close_tcp, connection); },
       Status::not_ours, ReasonCode::not_users_connection, 0, "127.0.0.1 port 1"},
      {"a give-back with nothing to give back",
       [&] { return call(Command::prefetch_service, give_back); }, Status::not_ours,
       ReasonCode::prefetch_nothing_to_give_back, 0, "was not switched off through this helper"},
      {"no prefetch service",
       [&] {
         // Stays in force for the rows after this one, so the give-back that needs the service
         // present has to stand earlier in the table.
         systemctl->set("absent", false);
         return call(Command::prefetch_service, give_back);
       },
       Status::unavailable, ReasonCode::prefetch_not_installed, 0, "is not installed"},
      {"a command out of order, with nothing more to say",
       [&] { return call(Command::move_process, process); }, Status::not_started, ReasonCode::none,
       0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SessionAnswer answer = c.ask();
    EXPECT_EQ(answer.status, c.status);
    std::span<const std::uint8_t> rest(answer.rest);
    const std::optional<Reason> reason = take_reason(rest);
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->code, c.code);
    // Compared in every row: a reason without a figure has to carry 0 here, not something left
    // from an earlier refusal.
    EXPECT_EQ(reason->values[0], c.first);
    EXPECT_NE(reason->text.find(c.words), std::string::npos) << reason->text;
    // The bound's second figure is its window in seconds, beside the count of 4 in the first.
    if (c.code == ReasonCode::eee_changes_bound) EXPECT_EQ(reason->values[1], 60);
    // What the program reads as the payload is what it always was.
    if (answer.status != Status::ok && !rest.empty()) EXPECT_EQ(rest.size(), sizeof(PageOutReply));
    // The helper's log has the same words.
    EXPECT_EQ(session->last_error(), reason->text);
  }
}

}  // namespace
