// The request form's suite on this system's flow-filter driver: the test singleton "WatchTest"
// (module WatchTest 1.0) puts the Linux driver over a real velquor-helper in a network namespace
// of the suite's own in the place of the simulated one, before the program's proxy starts. The
// runner has no CAP_NET_RAW from its start (a user's program has none), so no packet socket is
// given to it, and the helper must watch the connections for it.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <memory>
#include <string>

#include "client/app/client_context.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/linux_flow_divert.h"
#include "client/settings/disk_storage.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"
#include "tests/support/helper_process.h"
#include "tests/support/test_netns.h"
#include "tools/helper/nft_ruleset.h"

namespace {

// Before any thread: every thread of the runner starts without it, as a user's program's do. Its
// children (the testbed, the helper) are started as root and have it again.
struct WithoutRawSockets {
  WithoutRawSockets() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    const unsigned bit = 1u << (CAP_NET_RAW % 32);
    data[CAP_NET_RAW / 32].effective &= ~bit;
    data[CAP_NET_RAW / 32].permitted &= ~bit;
    ::syscall(SYS_capset, &header, data);
  }
} without_raw_sockets;

// The suite's namespace and helper, for the whole run: they outlive the program under test.
struct Host {
  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<velquor_test::HelperProcess> helper;
};
Host& host() {
  static Host the_host;
  return the_host;
}

class WatchTest : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString unavailable READ unavailable CONSTANT)
  Q_PROPERTY(bool required READ required CONSTANT)

 public:
  // Empty where the suite can run; else why not (network namespaces need root).
  QString unavailable() const { return QString::fromStdString(testns::unavailable_reason()); }
  bool required() const { return testns::required(); }

  // The helper in a namespace of the suite's own, the program connected to it from there, and
  // this system's flow-filter driver over it as the program's, the program preferring it (the
  // simulated system has the driver installed). Empty on success, else what did not happen.
  Q_INVOKABLE QString useHelpersFlowFilter() {
    ProgramUnderTest* program = program_under_test();
    if (!program || !program->context().storage()) return QStringLiteral("no program");
    ClientContext& context = program->context();
    std::string error;
    Host& h = host();
    h.ns = testns::Namespace::create(error);
    if (!h.ns) return QString::fromStdString(error);
    h.helper = velquor_test::HelperProcess::start(*h.ns, error);
    if (!h.helper) return QString::fromStdString(error);
    HelperLink::Options options;
    options.socket_path = h.helper->socket_path();
    auto link = std::make_shared<HelperLink>(options);
    // The helper serves the programs of its own namespace: the connection is made there.
    h.ns->run([&] { error = link->connect_to_running(); });
    if (!error.empty()) return QString::fromStdString(error);
    context.platform().flow_divert = std::make_shared<LinuxFlowDivert>(link);

    context.storage()->packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
    return {};
  }

  // Whether the helper watches the packets of the program's user: its table is in the kernel.
  Q_INVOKABLE bool helperWatches() const {
    const Host& h = host();
    if (!h.ns) return false;
    std::string listing, error;
    h.ns->run([&] {
      velquor_helper::NftRuleset nft;
      nft.query("list tables", listing, error);
    });
    return listing.find("velquor_watch_") != std::string::npos;
  }

  Q_INVOKABLE void killHelper() {
    if (host().helper) host().helper->kill_hard();
  }
};

void register_watch_test() {
  qmlRegisterSingletonType<WatchTest>(
      "WatchTest", 1, 0, "WatchTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new WatchTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(register_watch_test)

#include "helper_watch_test_support.moc"
