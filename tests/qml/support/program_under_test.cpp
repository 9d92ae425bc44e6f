#include "tests/qml/support/program_under_test.h"

#include <unistd.h>

#include <QtQuickTest/quicktest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QtTest/QTest>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/command_line.h"
#include "client/app/qml_services_wiring.h"
#include "client/app/qml_setup.h"
#include "client/app/service_targets.h"
#include "client/app/settings_environment.h"
#include "client/app/shaper_wiring.h"
#include "client/app/velquor_app.h"
#include "client/common/command_line_options.h"
#include "client/common/window_waits.h"
#include "client/host/client_base.h"
#include "client/http/tls_trust.h"
#include "client/log/log.h"
#include "client/log/qml_console_log.h"
#include "client/platform/make_platform.h"
#include "client/settings/data_folder.h"
#include "client/settings/disk_storage.h"
#include "client/ui/font_substitutions.h"
#include "client/ui/qml_engine.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/frame_wait.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

// The calls that waited on the window's thread in this run.
std::atomic<int> window_waits_found{0};

// A call that waits on the window's thread fails the test function that made it (the run, where
// none runs: the program's start or end), naming the call and its call site.
void fail_on_window_waits() {
  window_waits::set_finding_handler([](const window_waits::Finding& finding) {
    ++window_waits_found;
    const std::string text = finding.text();
    std::fprintf(stderr, "FAIL! window thread: %s\n", text.c_str());
    if (QTest::currentTestFunction()) {
      QTest::qFail(text.c_str(), finding.site.file, finding.site.line);
    }
  });
}

// Before the application object: where the run keeps its settings and sockets, and what the
// engines need on this machine.
void prepare_environment(const QString& home, bool draws_as_the_program) {
  for (const char* sub : {"config", "runtime"}) QDir(home).mkpath(QString::fromLatin1(sub));
  QFile::setPermissions(home + QStringLiteral("/runtime"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/runtime")));
  qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
  // The suites make and drop the shell's windows again and again, with shader effects of many
  // shaders in them. Qt 6.4's basic render loop draws every window with one render context, whose
  // batch renderer keeps each material type's shader for as long as any window is left, while a
  // window that goes deletes the material types of its shader effects: a type made later at the
  // same address, for another shader, is drawn with the shader of the one that went, and its
  // uniforms are written past the end of that shader's uniform buffer (a corrupted heap, which
  // glibc's free reports later anywhere). The threaded loop, the program's, gives each window a
  // render context of its own, which goes with the window.
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "threaded");
  if (!draws_as_the_program) prepare_runner_rendering();
  // Qt WebEngine cannot use its sandbox as root.
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace

ProgramUnderTest::ProgramUnderTest(Options options) {
  prepare_environment(home_.path(), options.drawsAsTheProgram);

  velquor_test::TestbedProcess::Options testbed;
  testbed.data_path = options.dataset.toStdString();
  for (const QString& argument : options.testbedArguments)
    testbed.extra_args.push_back(argument.toStdString());
  testbed_ = std::make_unique<velquor_test::TestbedProcess>(testbed);

  // The usage events and reports go to the testbed too: a test reaches no public host.
  // "{testbed}" in an option stands for the testbed's "localhost:PORT".
  const QString testbedHost = QStringLiteral("localhost:%1").arg(testbed_->https_ports().front());
  argumentStore_ = {
      "velquor-ui-test",         "--platform-layer=sim", "--skip-update",          "--ws",
      testbedHost.toStdString(), "--eventservice",       testbedHost.toStdString()};
  for (QString argument : options.arguments)
    argumentStore_.push_back(
        argument.replace(QStringLiteral("{testbed}"), testbedHost).toStdString());
  for (std::string& argument : argumentStore_) argv_.push_back(argument.data());
  argv_.push_back(nullptr);
  argc_ = static_cast<int>(argumentStore_.size());

  options_ = std::make_unique<CommandLineInterface>(argc_, argv_.data());
  // The built-in public addresses that the command line points at the testbed, as start-up
  // arranges.
  apply_connectivity_probe_option(*options_);
  apply_service_host_option(*options_);
  app_ = std::make_unique<VelquorApp>(argc_, argv_.data(), *options_);
  fail_on_window_waits();
  // Qt's connections trust the testbed's CA as the routing library does, as start-up arranges.
  trust_ssl_cert_file_from_environment();

  QDir dataFolder = data_folder();
  dataFolder.mkpath(QStringLiteral("."));
  PlatformOptions platformOptions;
  platformOptions.data_folder = dataFolder.path();
  context_ =
      std::make_unique<ClientContext>(*options_, make_platform(PlatformKind::sim, platformOptions));
  app_->setContext(context_.get());
  QString error;
  if (!context_->open_storage(dataFolder, error)) {
    qFatal("Cannot open the test run's settings: %s", qPrintable(error));
  }
  // The game page's IPv6 test stays on this machine.
  context_->storage()->routes.ipv6_test_host.set_value(QStringLiteral("::1"));
  app_->init(context_->storage());
  settingsEnvironment_ = std::make_unique<ProgramSettingsEnvironment>(*context_, app_->core());
  shaperHost_ = std::make_unique<ProgramShaperHost>(app_->core(), context_->storage());
  tunnelKick_ = std::make_unique<ProgramTunnelKick>(*context_, app_->core());
  settingsEnvironment_->setTunnelKick(tunnelKick_.get());

  // The in-app console's writer, as start-up adds it for "debug-banners".
  if (has_command_line_option(command_line_option::debug_banners)) {
    auto console = std::make_shared<QmlConsoleLog>(app_.get());
    console->add_filter("[ImagesCache]");
    console->add_filter("BannerCarousel");
    console->add_filter("[RemoteConfig]");
    Log::instance()->add_writer(console);
  }

  install_font_substitutions();
  register_program_qml_types(
      program_qml_services(*app_, *context_, *settingsEnvironment_, *shaperHost_));
  register_ui_test_support(this);
}

ProgramUnderTest::~ProgramUnderTest() {
  if (ClientCore* core = app_->core()) {
    // As the program closes once its event loop has ended: the core stops its proxy and waits
    // for it, then the library's thread stops. A proxy still running keeps work on that
    // thread's queue, and the join below would wait for it for ever.
    core->onAboutToQuit();
    if (std::shared_ptr<ClientBase> clientBase = core->clientBase()) clientBase->stop();
  }
  tunnelKick_.reset();
  shaperHost_.reset();
  settingsEnvironment_.reset();
  app_->releaseCore();
  app_->setContext(nullptr);
  context_.reset();
  app_.reset();
  testbed_.reset();
  window_waits::set_finding_handler({});
}

quint16 ProgramUnderTest::testbedPort() const { return testbed_->https_ports().front(); }

void ProgramUnderTest::qmlEngineAvailable(QQmlEngine* engine) {
  engine->addImportPath(QString::fromLatin1(kQmlImportPath));
  engine->setNetworkAccessManagerFactory(&context_->network_guard());
  setup_program_qml_engine(*engine, app_.get(), *context_);
}

int run_ui_quick_test(int argc, char** argv, const char* name, const char* dir,
                      ProgramUnderTest::Options options) {
  int result = 0;
  {
    ProgramUnderTest program(std::move(options));
    register_frame_wait();
    result = quick_test_main_with_setup(argc, argv, name, dir, &program);
    // What the suites' engines let go on their way out (image responses that no item wants any
    // more) is deleted on this thread's events, which no event loop runs after the last suite:
    // before the program's services go.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // A wait found outside the test functions (the program's start or end) fails the run.
  if (result == 0 && window_waits_found.load() > 0) result = 1;
  return result;
}
