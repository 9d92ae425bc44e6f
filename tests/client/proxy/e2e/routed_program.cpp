// The program's core as a process of its own, for the suites that run it as a normal user: in
// the network namespace it was started in, logged in to a velquor-testbed of its own whose final
// server reaches the game's server (flow_test::kServerAddress) through echo peers, its proxy on
// this system's flow-filter driver over the velquor-helper at --helper-socket, the game "Relay
// Arena" enabled; each "--map-destination FROM=TO" is handed to the testbed too. It writes "ready"
// (or "error <why>") and then answers lines on its standard input: "received" (the echo peers'
// TCP and UDP bytes), "setups" (the testbed's bridge setups on one line), "notifications" (what
// the program told the user, " || " between them), "enable" and "disable" (the game, as its page
// does), "apply" (the game's final server applied through the game page's controller: "applied
// 0|1 REASON" as the page hears its end), "routing" (why games are not routed now, as the window
// shows it: empty while they are), "shape UP DOWN PATH" (the shaper on, as its page sets it, with
// a limit of UP and DOWN kbit/s on the program at PATH), "watch on" and "watch off" (the capture's
// notifications of the packets it watches, as the game-request form switches them), "watched"
// (the packets they reported since: "out|in PROTOCOL LOCAL-PORT PAYLOAD", " | " between them),
// "watch refusal" (why the capture cannot watch them, or "watched"), "quit". With "--log PATH" it
// writes its log there; "--data PATH" gives the testbed another data set, "--proxify-tools NAME"
// routes the tool apps through the final server of that name, as the program's command line does;
// with "--pkexec PATH" and "--helper-program PATH" its link starts a helper through that pkexec
// where none listens, a refused start tried again after "--start-retry-ms N".
#include <QCoreApplication>
#include <QMetaObject>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "client/app/client_context.h"
#include "client/apps/app.h"
#include "client/capture/winpkfilter_thread.h"
#include "client/log/log.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/linux_flow_divert.h"
#include "client/platform/linux/linux_process_table.h"
#include "client/platform/linux/linux_socket_tables.h"
#include "client/platform/platform.h"
#include "client/routing/game_page_controller.h"
#include "client/shaper/traffic_shaper.h"
#include "tests/client/platform/flow_netns_fixture.h"
#include "tests/client/proxy/e2e/game_server.h"
#include "tests/client/proxy/e2e/program_core.h"

using namespace proxy_test;

namespace {

void say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

std::string one_line(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// Global limits well above any rule's, so that a rule is never capped.
constexpr std::uint64_t kGlobalKbps = 1000000;

// As "Apply routes" on the game's page with its final server chosen.
std::string apply_routes(ProgramCore& core) {
  GamePageController page(core.context().routing(), core.context().network_map());
  bool loaded = false;
  QObject::connect(&page, &GamePageController::fsInfoLoaded, [&] { loaded = true; });
  page.setAppId(ProgramCore::kGameId);
  if (!core.settle([&] { return loaded; })) return "error the game did not load";
  page.setAutomaticFs(false);
  page.setSelectedStaticFs(ProgramCore::kFinalServerId);
  std::optional<std::pair<bool, QString>> finished;
  QObject::connect(&page, &GamePageController::routesApplyFinished,
                   [&](bool applied, const QString& reason) { finished.emplace(applied, reason); });
  if (!page.applyRoutes()) return "error the Apply was declined";
  if (!core.settle([&] { return finished.has_value(); })) return "error the Apply did not end";
  return "applied " + std::to_string(finished->first ? 1 : 0) + " " +
         one_line(finished->second.toStdString());
}

std::string shape(ProgramCore& core, const std::string& words) {
  std::istringstream in(words);
  std::uint64_t up = 0, down = 0;
  std::string path;
  if (!(in >> up >> down) || !std::getline(in >> std::ws, path) || path.empty()) {
    return "error shape UP DOWN PATH";
  }
  const std::shared_ptr<TrafficShaper> shaper = core.core().trafficShaper();
  if (!shaper) return "error no shaper";
  shaper->set_download_limit(kGlobalKbps);
  shaper->set_upload_limit(kGlobalKbps);
  if (!shaper->set_enabled(true)) return "error the shaper did not turn on";
  ShapingRule rule;
  rule.policy = ShapingPolicy::CustomLimit;
  rule.upload_limit = up;
  rule.download_limit = down;
  if (!shaper->set_rule(QString::fromStdString(path), rule, QStringLiteral("Relay Arena"))) {
    return "error the rule was refused";
  }
  return "ok";
}

// The packets the capture's notifications report, as the game-request form counts them.
class PacketNotes {
 public:
  std::string switch_on(ProgramCore& core, bool on) {
    const std::shared_ptr<WinpkFilterThread> thread = core.core().winpkFilterThread();
    if (!thread) return "error no capture";
    if (thread.get() != followed_) {
      followed_ = thread.get();
      const auto note = [this](const char* way, const ProxyConn& conn, int payload) {
        seen_.push_back(std::string(way) + " " + std::to_string(conn.protocol) + " " +
                        std::to_string(conn.src_port) + " " + std::to_string(payload));
      };
      QObject::connect(thread.get(), &WinpkFilterThread::outbound_packet_intercepted, thread.get(),
                       [note](ProxyConn conn, std::shared_ptr<ProxyConnOwner>, int payload) {
                         note("out", conn, payload);
                       });
      QObject::connect(thread.get(), &WinpkFilterThread::inbound_packet_intercepted, thread.get(),
                       [note](ProxyConn conn, std::shared_ptr<ProxyConnOwner>, int payload) {
                         note("in", conn, payload);
                       });
    }
    thread->set_intercepted_packet_notifications(on);
    return "ok";
  }
  std::string seen() const {
    std::string text;
    for (const std::string& each : seen_) text += (text.empty() ? "" : " | ") + each;
    return text;
  }
  std::string refusal(ProgramCore& core) const {
    const std::shared_ptr<WinpkFilterThread> thread = core.core().winpkFilterThread();
    if (!thread) return "error no capture";
    const std::string why = thread->intercepted_packets_refusal();
    return why.empty() ? "watched" : one_line(why);
  }

 private:
  const WinpkFilterThread* followed_ = nullptr;
  std::vector<std::string> seen_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::string socket_path;
  std::vector<std::string> maps;
  std::string data_path;
  std::string proxify_tools;
  HelperLink::Options link;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--helper-socket") socket_path = argv[i + 1];
    if (std::string(argv[i]) == "--pkexec") link.pkexec_program = argv[i + 1];
    if (std::string(argv[i]) == "--helper-program") link.helper_program = argv[i + 1];
    if (std::string(argv[i]) == "--start-retry-ms") {
      link.start_retry = std::chrono::milliseconds(std::stoi(argv[i + 1]));
    }
    if (std::string(argv[i]) == "--map-destination") maps.push_back(argv[i + 1]);
    if (std::string(argv[i]) == "--log") Log::instance()->add_file_writer(argv[i + 1], 0);
    if (std::string(argv[i]) == "--data") data_path = argv[i + 1];
    if (std::string(argv[i]) == "--proxify-tools") proxify_tools = argv[i + 1];
  }
  if (socket_path.empty()) {
    say("error no --helper-socket");
    return 2;
  }
  EchoPeers peers;
  auto testbed = mapped_testbed(peers, flow_test::kServerAddress, 7000, 7001);
  for (const std::string& map : maps) {
    testbed.extra_args.insert(testbed.extra_args.end(), {"--map-destination", map});
  }
  if (!data_path.empty()) testbed.data_path = data_path;
  link.socket_path = socket_path;
  auto core = std::make_unique<ProgramCore>(
      testbed,
      [&](Platform& platform) {
        // One link to the helper for both, as the program has.
        const auto helper = std::make_shared<HelperLink>(link);
        platform.flow_divert =
            std::make_shared<LinuxFlowDivert>(helper, LinuxFlowDivert::Options{});
        platform.socket_tables = std::make_shared<LinuxSocketTables>(helper);
        // The shaper's classes are the executables of this system's processes.
        platform.process_table = std::make_unique<LinuxProcessTable>();
      },
      [&](CoreOptions& options) { options.proxify_tools = QString::fromStdString(proxify_tools); });
  std::string why = core->start();
  if (why.empty()) why = core->enable_game();
  if (!why.empty()) {
    say("error " + one_line(why));
    return 1;
  }
  say("ready");
  PacketNotes packets;

  std::thread reader([&] {
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
      std::string answer;
      QMetaObject::invokeMethod(
          &application,
          [&] {
            if (line == "received") {
              answer = std::to_string(peers.tcp_bytes()) + " " + std::to_string(peers.udp_bytes());
            } else if (line == "setups") {
              answer = one_line(core->testbed().bridge_control("setups").body);
            } else if (line == "notifications") {
              for (const std::string& each : core->notifications()) {
                answer += (answer.empty() ? "" : " || ") + each;
              }
            } else if (line == "enable") {
              answer = core->enable_game();
              if (answer.empty()) answer = "ok";
            } else if (line == "disable") {
              core->disable_game();
              answer = core->game()->is_enabled() ? "error still enabled" : "ok";
            } else if (line == "apply") {
              answer = apply_routes(*core);
            } else if (line == "routing") {
              answer = one_line(core->core().routingInterruption().toStdString());
            } else if (line == "watch on" || line == "watch off") {
              answer = packets.switch_on(*core, line == "watch on");
            } else if (line == "watched") {
              answer = packets.seen();
            } else if (line == "watch refusal") {
              answer = packets.refusal(*core);
            } else if (line.rfind("shape ", 0) == 0) {
              answer = shape(*core, line.substr(6));
            } else {
              answer = "error unknown";
            }
          },
          Qt::BlockingQueuedConnection);
      say(answer);
    }
    QMetaObject::invokeMethod(&application, [] { QCoreApplication::quit(); });
  });
  application.exec();
  reader.join();
  core.reset();
  return 0;
}
