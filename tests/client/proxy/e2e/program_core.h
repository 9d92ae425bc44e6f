#pragma once

// The program's core, headless (no QML), wired as the application object wires it: the
// program's context (the simulated platform, the settings, the error interface, game routing
// control's environment and the network-map controller), the client core over it and its login
// controller, with the flow-filter driver chosen. It logs in to a velquor-testbed of its own with
// the demo account; the data set is the core's, whose game "Relay Arena" (kGameId) proxies the
// flows of the executable its rules name (kGameExecutable). The test plays that game's process on
// the simulated flow driver; the core, its proxy, capture and local server do the rest.

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "client/app/client_core.h"
#include "tests/libvelquor/webservice/testbed_process.h"

class App;
struct Platform;
class ClientContext;
class CommandLineInterface;
class LocalServer;
class LoginController;
class SimFlowDivert;

namespace proxy_test {

class ProgramCore {
 public:
  static constexpr std::int32_t kGameId = 5003;
  static constexpr char kGameExecutable[] = "relayarena.exe";
  static constexpr std::int32_t kFinalServerId = 100;
  // The game's process on the simulated host.
  static constexpr std::uint32_t kGamePid = 4242;

  // `testbed` names the testbed's extra arguments (a destination map); its data set is the
  // core's unless it names another. `adjust` may put facilities of this system in place of
  // simulated ones (the real flow-filter driver) before the core is made; `choose` may set the
  // core's options as the command line would ("proxify-tools").
  explicit ProgramCore(velquor_test::TestbedProcess::Options testbed,
                       const std::function<void(Platform&)>& adjust = {},
                       const std::function<void(CoreOptions&)>& choose = {});
  ~ProgramCore();
  ProgramCore(const ProgramCore&) = delete;
  ProgramCore& operator=(const ProgramCore&) = delete;

  // Starts the core, logs in, waits for the first network map and starts the proxy on the
  // flow-filter driver. Empty on success, else what did not happen.
  std::string start();
  // start() up to the proxy's start, which is the caller's.
  std::string log_in();
  // Enables the game with the final server kFinalServerId, as the game page does, and waits for
  // the routes the enabling asks to measure. Empty on success, else what did not happen.
  std::string enable_game();
  void disable_game();

  // Runs `work` on a thread of its own while this (the GUI) thread goes on processing events,
  // as the program's event loop would; returns what `work` returned.
  template <typename Work>
  auto run(Work work) -> decltype(work()) {
    auto done = std::async(std::launch::async, std::move(work));
    while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done.get();
  }
  // Processes events until `done` holds; false after a generous limit (a hang guard).
  bool settle(const std::function<bool()>& done);

  ClientCore& core() { return *core_; }
  // The program's services the core runs over (what the program's QML objects read too).
  ClientContext& context() { return *context_; }
  App* game() const;
  // The simulated flow-filter driver (unless `adjust` put another in its place).
  SimFlowDivert& flow();
  velquor_test::TestbedProcess& testbed() { return testbed_; }
  // The local server of the running proxy (the one the core was told of); null before.
  std::shared_ptr<LocalServer> local_server() const { return local_server_; }
  // Connections the core was told of, and the notifications and dialogs it showed ("title |
  // message").
  int connections_created() const { return created_; }
  const std::vector<std::string>& notifications() const { return notifications_; }
  const std::vector<std::string>& dialogs() const { return dialogs_; }
  // Answers the dialogs on screen and waiting, as a user closes them, and forgets them.
  void dismiss_dialogs();

 private:
  const std::string data_path_;
  velquor_test::TestbedProcess testbed_;
  QTemporaryDir folder_;
  std::unique_ptr<CommandLineInterface> command_line_;
  std::unique_ptr<ClientContext> context_;
  CoreOptions options_;
  std::unique_ptr<ClientCore> core_;
  std::unique_ptr<LoginController> login_;
  std::shared_ptr<LocalServer> local_server_;
  int created_ = 0;
  std::vector<std::string> notifications_;
  std::vector<std::string> dialogs_;
};

}  // namespace proxy_test
