// The general settings controller over a recorded environment and a real settings database:
// what each option stores and reads, where it goes (the hot key on the GUI thread, the logon
// entry), the packet-redirection switch with its checks and dialogs, the driver installation and
// the network reset.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QTranslator>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <memory>

#include "client/host/client_base.h"
#include "client/platform/linux/xdg_autostart.h"
#include "client/system/general_settings_controller.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/system/settings_environment.h"
#include "translations/translation_catalogues.h"

namespace {

// Gives each test its own recorded environment, settings database and log capture. The controller
// isn't built in SetUp: a test first sets the flags and stored values that the controller should
// find at construction, then calls make().
class GeneralSettingsTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, but gtest still calls TearDown, which
  // therefore has to cope with a controller that was never made.
  void SetUp() override {
    ASSERT_TRUE(env.open_error.isEmpty()) << env.open_error.toStdString();
    QCoreApplication::setApplicationName(QStringLiteral("velquor"));
  }
  // The controller goes while the environment it works on is still alive. The drain then runs what
  // was queued for other objects, and Qt drops calls queued to the destroyed controller itself.
  // The host is stopped last, and only if the test created one.
  void TearDown() override {
    controller.reset();
    drain_events();
    if (env.host) env.host->stop();
  }
  // The reference stays valid until TearDown or another make(). Changes to env after this call
  // still reach the controller, which several tests use to switch drivers off or refuse writes
  // half way through.
  GeneralSettingsController& make() {
    controller = std::make_unique<GeneralSettingsController>(env);
    return *controller;
  }
  ScopedCapturedLog log;
  RecordingSettingsEnvironment env;
  std::unique_ptr<GeneralSettingsController> controller;
};

TEST_F(GeneralSettingsTest, AFreshDatabaseReadsTheDocumentedValues) {
  auto& c = make();
  const std::vector<std::pair<const char*, QVariant>> expected{
      {"activateWhenStart", true},
      {"minimizeVelquor", true},
      {"serverUnavailableAlerts", true},
      {"smartOptimization", true},
      {"enableHighPriorityQoS", true},
      {"allowDualRoutes", true},
      {"enableHighUdpPorts", true},
      {"newFeatureAvailable", true},
      {"displayNotification", false},
      {"enableHighDPI", false},
      {"realTimeOptimization", false},
      {"hotkeyToStop", false},
      {"accuracyInRoute", "high"},
      {"upperProtocolForRoutes", "auto"},
      {"lowerProtocolForRoutes", "auto"},
      {"packetRedirectionMethod", "auto"},
      {"hotkeyToStopAllConnections", 0x06000051},
      {"startAutomatically", false},
  };
  // Reading by name goes through Qt's property system, as a QML page does. A misspelled or removed
  // property yields an invalid QVariant, which equals none of the expected values, so it fails
  // here instead of at compile time.
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(c.property(name), value) << name;
  }
}

TEST_F(GeneralSettingsTest, EveryBooleanOptionPersistsAndAnnouncesEachWrite) {
  auto& c = make();
  // Pairs a property with the setting that must back it. The setting is held by reference, so the
  // check reads the database object itself and not a copy taken before the write.
  struct Case {
    const char* property;
    Setting<bool>& setting;
  };
  DiskStorage& s = env.disk;
  const std::vector<Case> cases{
      {"activateWhenStart", s.general.activate_when_start},
      {"minimizeVelquor", s.general.minimize_on_close},
      {"displayNotification", s.general.display_notifications},
      {"serverUnavailableAlerts", s.general.server_unavailable_alerts},
      {"realTimeOptimization", s.routes.realtime_optimization},
      {"smartOptimization", s.routes.smart_optimization2},
      {"enableHighPriorityQoS", s.routes.high_qos},
      {"allowDualRoutes", s.routes.dual_bridge},
      {"enableHighUdpPorts", s.routes.high_udp_ports},
      {"hotkeyToStop", s.tunnel_kick.is_enabled},
  };
  for (const Case& test : cases) {
    const QMetaProperty property =
        c.metaObject()->property(c.metaObject()->indexOfProperty(test.property));
    // The notify signal is looked up from the property, so the table needs no signal column, and a
    // property that announces through the wrong signal leaves the spy empty.
    QSignalSpy spy(&c, property.notifySignal());
    // Writing the opposite of the current value guarantees a real change whatever the default is:
    // minimizeVelquor starts true and is written false, displayNotification starts false and is
    // written true.
    const bool flipped = !c.property(test.property).toBool();
    ASSERT_TRUE(c.setProperty(test.property, flipped)) << test.property;
    EXPECT_EQ(test.setting.value(), flipped) << test.property;
    EXPECT_EQ(c.property(test.property).toBool(), flipped) << test.property;
    // The same value again changes nothing: the setting announces only changes.
    ASSERT_TRUE(c.setProperty(test.property, flipped));
    // Two writes have been made by now and only the first changed the value, hence one signal. The
    // ASSERT also protects the at(0) below.
    ASSERT_EQ(spy.count(), 1) << test.property;
    EXPECT_EQ(spy.at(0).at(0).toBool(), flipped);
  }
}

// The value read from a fresh database and the value a reset stores differ for this option: it
// reads false until it is written, while a reset writes true.
TEST_F(GeneralSettingsTest, ResettingHighDpiOnAFreshDatabaseTurnsItOn) {
  auto& c = make();
  QSignalSpy spy(&c, &GeneralSettingsController::enableHighDPIChanged);
  c.resetEnableHighDPI();
  EXPECT_TRUE(c.enableHighDPI());
  EXPECT_TRUE(env.disk.general.enable_high_dpi.value());
  // Application attributes and the rounding policy belong to the process, not to the fixture.
  // TearDown doesn't undo them, so they stay set for tests that run later in the same process.
  EXPECT_TRUE(QCoreApplication::testAttribute(static_cast<Qt::ApplicationAttribute>(20)));
  EXPECT_TRUE(QCoreApplication::testAttribute(static_cast<Qt::ApplicationAttribute>(13)));
  EXPECT_EQ(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
            Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  // The second reset finds the option already on and announces nothing, so the count stays at one.
  c.resetEnableHighDPI();
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(GeneralSettingsTest, HotKeyCombinationIsSplitStoredAndHandedToTheGuiThread) {
  auto& c = make();
  // One number carries both parts: 0x06000051 is stored as key 0x51 and modifiers 0x06000000, and
  // reading puts them together again.
  c.setHotkeyToStopAllConnections(0x06000051);
  EXPECT_EQ(env.disk.tunnel_kick.key_code.value(), 0x51);
  EXPECT_EQ(env.disk.tunnel_kick.modifiers.value(), 0x06000000);
  EXPECT_EQ(c.hotkeyToStopAllConnections(), 0x06000051);
  EXPECT_TRUE(env.hot_key_calls.isEmpty()) << "queued for the GUI thread, not run inline";
  drain_events();
  // The recorder writes both numbers in hexadecimal without prefix or leading zeros, so 0x06000000
  // appears as 6000000.
  EXPECT_EQ(env.hot_key_calls, QStringList{"keys 51 6000000"});

  env.hot_key_calls.clear();
  QSignalSpy spy(&c, &GeneralSettingsController::hotkeyToStopAllConnectionsChanged);
  // The first reset clears key and modifiers together and is announced as one change, not one for
  // each stored half. The second changes nothing, so it adds neither a signal nor a call on the
  // GUI thread.
  c.resetHotkeyToStopAllConnections();
  c.resetHotkeyToStopAllConnections();
  drain_events();
  EXPECT_EQ(env.disk.tunnel_kick.key_code.value(), 0);
  EXPECT_EQ(env.disk.tunnel_kick.modifiers.value(), 0);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(env.hot_key_calls, QStringList{"keys 0 0"});

  c.setHotkeyToStop(true);
  drain_events();
  EXPECT_EQ(env.hot_key_calls.last(), "enabled 1");
}

// The database keeps a number where the property is a boolean: 0 means the mark is shown, 1 that
// it is not. A fresh database therefore shows it.
TEST_F(GeneralSettingsTest, NewFeatureMarkIsStoredInverted) {
  auto& c = make();
  c.setNewFeatureAvailable(false);
  EXPECT_EQ(env.disk.general.new_feature_id.value(), 1);
  EXPECT_FALSE(c.newFeatureAvailable());
  c.setNewFeatureAvailable(true);
  EXPECT_EQ(env.disk.general.new_feature_id.value(), 0);
}

TEST_F(GeneralSettingsTest, AccuracyTakesOnlyItsThreeNames) {
  auto& c = make();
  QSignalSpy spy(&c, &GeneralSettingsController::accuracyInRouteChanged);
  // Names are matched with their case. "Medium" is dropped without a signal and leaves the fresh
  // value of 100.
  c.setAccuracyInRoute("Medium");
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(env.disk.routes.optimization_accuracy.value(), 100);
  c.setAccuracyInRoute("medium");
  EXPECT_EQ(env.disk.routes.optimization_accuracy.value(), 50);
  EXPECT_EQ(c.accuracyInRoute(), "medium");
  c.setAccuracyInRoute("low");
  EXPECT_EQ(env.disk.routes.optimization_accuracy.value(), 0);
  EXPECT_EQ(c.accuracyInRoute(), "low");
  // The names stand for 100, 50 and 0. A stored number that no name writes, such as 75, still has
  // to read as a valid choice and comes out as "high".
  env.disk.routes.optimization_accuracy.set_value(75);
  EXPECT_EQ(c.accuracyInRoute(), "high");
}

// --- packet redirection -------------------------------------------------------------------------

TEST_F(GeneralSettingsTest, AnUnavailableFlowFilterDriverShowsWhyAndPutsThePageBack) {
  // Only the flow filter is missing, so the packet filter remains as a usable driver. The method
  // is stored before make(), so the spy doesn't count that write.
  env.flow_filter_available = false;
  env.disk.packet_redirection.method2.set_value("winpkf");
  auto& c = make();
  QSignalSpy spy(&c, &GeneralSettingsController::packetRedirectionMethodChanged);
  c.setPacketRedirectionMethod("nfsdk");
  EXPECT_EQ(
      env.error_dialogs,
      QStringList{"Cannot change packet redirection method: Beta - WFP driver is not available"});
  EXPECT_EQ(spy.count(), 0) << "the page is put back after the current call";
  drain_events();
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toString(), "winpkf");
  EXPECT_EQ(env.disk.packet_redirection.method2.value(), "winpkf");
}

TEST_F(GeneralSettingsTest, APendingRestartOffersItForThePacketFilterDriver) {
  // This combination describes a driver that is installed but not usable yet: its device opens, a
  // restart is pending, and it isn't available for redirection. It leads to the restart offer
  // instead of a plain refusal.
  env.packet_filter_available = false;
  env.device_opens = true;
  env.reboot_required = true;
  auto& c = make();
  ASSERT_TRUE(c.ndisRequiresReboot());
  QSignalSpy shown(&env.error_interface, &ErrorInterface::displayDialog);
  QSignalSpy spy(&c, &GeneralSettingsController::packetRedirectionMethodChanged);

  c.setPacketRedirectionMethod("winpkf");
  ASSERT_EQ(shown.count(), 1);
  EXPECT_EQ(shown.at(0).at(0).toString(), "packet-filter-restart-needed");
  EXPECT_EQ(shown.at(0).at(1).toString(), "Restart needed");
  EXPECT_EQ(shown.at(0).at(5).toString(), "Restart");
  // The test plays the user by emitting the dialog's own signals: dismissed declines the offer,
  // rightButtonClicked accepts it.
  env.error_interface.dismissed();
  drain_events();
  ASSERT_EQ(spy.count(), 1);
  // The correction names the driver in use, not the stored method. The database says "auto", which
  // resolves to "nfsdk" while the packet filter is unavailable.
  EXPECT_EQ(spy.at(0).at(0).toString(), "nfsdk");
  EXPECT_EQ(env.disk.packet_redirection.method2.value(), "auto");

  c.setPacketRedirectionMethod("winpkf");
  env.error_interface.rightButtonClicked();
  drain_events();
  EXPECT_EQ(env.computer_restarts, 1);
  // Once the restart is under way the choice is stored although the driver can't be used yet, so
  // that it applies after the restart.
  EXPECT_EQ(env.disk.packet_redirection.method2.value(), "winpkf");
  // No correction once the restart was accepted: the page hears the stored choice.
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(1).at(0).toString(), "winpkf");
}

// "Restart" that does not restart the computer stores nothing: the chosen driver stays unusable,
// so the stored method and the page keep the driver in use.
TEST_F(GeneralSettingsTest, ARestartThatDoesNotStartStoresNoMethod) {
  env.packet_filter_available = false;
  env.device_opens = true;
  env.reboot_required = true;
  env.restart_starts = false;
  auto& c = make();
  QSignalSpy spy(&c, &GeneralSettingsController::packetRedirectionMethodChanged);
  c.setPacketRedirectionMethod("winpkf");
  env.error_interface.rightButtonClicked();
  drain_events();
  // The environment counts the request even when restart_starts makes it fail, so this shows that
  // the restart was tried and not skipped.
  EXPECT_EQ(env.computer_restarts, 1);
  EXPECT_EQ(env.disk.packet_redirection.method2.value(), "auto");
  // How often the page is told is left open; only the last value it hears matters.
  ASSERT_GE(spy.count(), 1);
  EXPECT_EQ(spy.back().at(0).toString(), "nfsdk") << "the page shows the driver in use again";
}

// The refusals and the restart offer speak the user's language: each catalogue translates them.
TEST_F(GeneralSettingsTest, TheRefusalsAndTheRestartOfferAreTranslatedInEveryLanguage) {
  env.device_opens = true;
  env.reboot_required = true;
  auto& c = make();
  QSignalSpy shown(&env.error_interface, &ErrorInterface::displayDialog);
  const std::string refusal =
      "Cannot change packet redirection method: Beta - WFP driver is not available";
  for (const QString& locale : translation_catalogue_locales()) {
    // The source texts are English, so the comparison below would fail for this locale.
    if (locale == QLatin1String("en_US")) continue;
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/translations/velquor_%1.qm").arg(locale)));
    QCoreApplication::installTranslator(&translator);
    env.error_dialogs.clear();
    shown.clear();
    // Each pass provokes both messages by swapping which driver is missing: "nfsdk" without the
    // flow filter gives the refusal, and "winpkf" without the packet filter gives the restart
    // offer.
    env.flow_filter_available = false;
    env.packet_filter_available = true;
    c.setPacketRedirectionMethod("nfsdk");
    env.flow_filter_available = true;
    env.packet_filter_available = false;
    c.setPacketRedirectionMethod("winpkf");
    // Declining keeps the stored method at "auto", so the next language starts from the same
    // state.
    env.error_interface.dismissed();
    drain_events();
    // The recorded texts were translated when the dialogs were raised, so the translator can go
    // before the checks. An ASSERT that returns early then leaves no language installed.
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(env.error_dialogs.size(), 1) << locale.toStdString();
    EXPECT_NE(env.error_dialogs.front().toStdString(), refusal) << locale.toStdString();
    ASSERT_EQ(shown.count(), 1) << locale.toStdString();
    const std::vector<std::pair<int, std::string>> english{
        {1, "Restart needed"},
        {2, "Please restart the system to use the NDIS driver"},
        {4, "Cancel"},
        {5, "Restart"}};
    // The numbers are argument positions in displayDialog: title, message, left and right button.
    // The check proves only that a text differs from the English one, so a correct translation
    // that happens to be spelled the same would fail it.
    for (const auto& [argument, text] : english) {
      EXPECT_NE(shown.at(0).at(argument).toString().toStdString(), text) << locale.toStdString();
    }
  }
}

TEST_F(GeneralSettingsTest, ChoosingAMethodRestartsTheProxyOnlyWhenTheDriverChanges) {
  env.proxy = true;
  auto& c = make();
  // "auto" is the stored method already and leaves the driver alone. "winpkf" moves the proxy to
  // the other driver and costs one restart, and choosing it again costs none.
  c.setPacketRedirectionMethod("auto");
  EXPECT_EQ(env.disk.packet_redirection.method2.value(), "auto");
  EXPECT_EQ(env.proxy_restarts, 0);
  c.setPacketRedirectionMethod("winpkf");
  EXPECT_EQ(env.proxy_restarts, 1);
  ASSERT_FALSE(env.announced.empty());
  EXPECT_EQ(env.announced.back(), DivertDriver::WinpkFilter);
  c.setPacketRedirectionMethod("winpkf");
  EXPECT_EQ(env.proxy_restarts, 1);

  QSignalSpy spy(&c, &GeneralSettingsController::packetRedirectionMethodChanged);
  // Names are case-sensitive and limited to the known methods, so "WFP" is ignored without a
  // dialog or signal being needed.
  c.setPacketRedirectionMethod("WFP");
  // With neither driver available there is none to put the page back to, so unlike the refusal
  // with one driver left, no correction is sent and the stored method stays.
  env.packet_filter_available = env.flow_filter_available = false;
  c.setPacketRedirectionMethod("nfsdk");
  drain_events();
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(env.disk.packet_redirection.method2.value(), "winpkf");
}

TEST_F(GeneralSettingsTest, AProxyStartedOnTheOtherDriverShowsThatDriver) {
  env.disk.packet_redirection.method2.set_value("nfsdk");
  auto& c = make();
  QSignalSpy spy(&c, &GeneralSettingsController::packetRedirectionMethodChanged);
  // The stored choice is "nfsdk", but the proxy came up on the other driver. The page is told what
  // really runs.
  emit env.proxy_started(DivertDriver::WinpkFilter);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toString(), "winpkf");
  // A write from elsewhere reaches the page; with "auto" a started proxy changes nothing.
  env.disk.packet_redirection.method2.set_value("auto");
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(1).at(0).toString(), "auto");
  emit env.proxy_started(DivertDriver::WinpkFilter);
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(GeneralSettingsTest, DriverInstallationsEndAsTheirInstallerDid) {
  // The first four values after the name script the installer and the machine; the last three are
  // what the controller must report.
  struct Case {
    const char* name;
    bool started;
    int exit_code;
    bool device_opens_after;
    bool mark_reboot;
    bool success;
    bool installed;
    bool requires_reboot;
  };
  // Success needs both exit code 0 and a device that opens afterwards. A device that opens after
  // exit code 1 doesn't count as installed. Failing to mark the restart spoils nothing but the
  // restart flag, as the second row shows.
  const std::vector<Case> cases{
      {"installed, restart marked", true, 0, true, true, true, true, true},
      {"installed, marker did not start", true, 0, true, false, true, true, false},
      {"exit 0 but the device does not open", true, 0, false, true, true, false, false},
      {"installer failed", true, 1, true, true, false, false, false},
      {"installer could not start", false, -1, true, true, false, false, false},
  };
  for (const Case& test : cases) {
    RecordingSettingsEnvironment local;
    local.installer.result.started = test.started;
    local.installer.result.exit_code = test.exit_code;
    // The device must be closed at first, because an installation is refused when the driver is
    // already there. It changes state only while the installer runs. The captured objects outlive
    // the controller, which is declared after them.
    local.installer.on_install = [&local, &test] { local.device_opens = test.device_opens_after; };
    local.mark_reboot_answer = test.mark_reboot;
    GeneralSettingsController c(local);
    QSignalSpy finished(&c, &GeneralSettingsController::ndisInstallFinished);
    QSignalSpy progress(&c, &GeneralSettingsController::ndisInstallInProgressChanged);
    ASSERT_TRUE(c.installNdisDriver()) << test.name;
    EXPECT_TRUE(c.ndisInstallInProgress());
    // No events are handled between the first call and this one, so the first installation still
    // counts as running.
    EXPECT_FALSE(c.installNdisDriver()) << "one installation at a time";
    ASSERT_TRUE(wait_for([&] { return finished.count() == 1; })) << test.name;
    EXPECT_EQ(finished.at(0).at(0).toBool(), test.success) << test.name;
    EXPECT_EQ(c.ndisInstalled(), test.installed) << test.name;
    EXPECT_EQ(c.ndisRequiresReboot(), test.requires_reboot) << test.name;
    EXPECT_FALSE(c.ndisInstallInProgress());
    // One change when the installation starts and one when it ends; the refused second call adds
    // none. The single recorded installer call below confirms the same.
    EXPECT_EQ(progress.count(), 2);
    ASSERT_EQ(local.installer.calls.size(), 1);
    EXPECT_EQ(local.installer.calls[0],
              "/opt/velquor/snetcfg.exe -v -l /opt/velquor/drivers/ndvlquor_lwf.inf -c s -i "
              "nt_ndvlquor");
  }
}

TEST_F(GeneralSettingsTest, NoInstallationWhenTheDriverIsThere) {
  env.device_opens = true;
  auto& c = make();
  EXPECT_TRUE(c.ndisInstalled());
  EXPECT_FALSE(c.installNdisDriver());
}

// --- start with the system ----------------------------------------------------------------------

TEST_F(GeneralSettingsTest, StartWithTheSystemWritesAndRemovesTheAutostartEntry) {
  XdgAutostart autostart;  // in the test's temporary home
  // The environment holds a pointer to a local that is gone before TearDown destroys the
  // controller, so nothing may ask for the start-up entry after the test body.
  env.startup = &autostart;
  env.program = "/opt/Velquor Games/Velquor";
  auto& c = make();
  EXPECT_FALSE(c.startAutomatically());
  c.setStartAutomatically(true);
  QFile entry(autostart.entry_path("velquor"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(entry.readAll());
  // The line breaks on both sides make this a match of the whole line. The blank in the folder
  // name shows that the path is quoted while the argument stays outside the quotes.
  EXPECT_TRUE(text.contains("\nExec=\"/opt/Velquor Games/Velquor\" --minimized\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("\nPath=/opt/velquor\n"));
  EXPECT_TRUE(c.startAutomatically());
  c.setStartAutomatically(false);
  EXPECT_FALSE(QFile::exists(autostart.entry_path("velquor")));
  // A new object has nothing remembered from the earlier calls, so it must find the answer in the
  // folder.
  EXPECT_FALSE(XdgAutostart().is_enabled("velquor"));
}

// The entry is read again when asked (the page opens): a switch off by the desktop's own tools
// since the last read reaches the page; a read that overlaps a change of the user's is dropped.
TEST_F(GeneralSettingsTest, ARereadFollowsTheDesktopsSwitchOff) {
  QTemporaryDir folder;
  XdgAutostart autostart(folder.path());
  env.startup = &autostart;
  auto& c = make();
  c.setStartAutomatically(true);
  QFile entry(autostart.entry_path("velquor"));
  // Appending works because the entry the program wrote ends inside its main group, so the new key
  // belongs to it.
  ASSERT_TRUE(entry.open(QIODevice::Append));
  entry.write("Hidden=true\n");
  entry.close();
  EXPECT_TRUE(c.startAutomatically()) << "the state last read";
  QSignalSpy spy(&c, &GeneralSettingsController::startAutomaticallyChanged);
  c.rereadStartAutomatically();
  ASSERT_TRUE(wait_for([&] { return spy.count() == 1; }));
  EXPECT_FALSE(spy.at(0).at(0).toBool());
  EXPECT_FALSE(c.startAutomatically());

  // The read is started first and the user's change follows at once, before the read's answer can
  // be delivered to this thread's event loop.
  c.rereadStartAutomatically();
  c.setStartAutomatically(true);
  drain_events();
  // Waiting for the pool makes sure the read has finished and its answer is queued; the second
  // drain delivers it. Without both, the test could pass simply because the late answer hadn't
  // arrived.
  QThreadPool::globalInstance()->waitForDone();
  drain_events();
  EXPECT_TRUE(c.startAutomatically()) << "the user's change wins over the read under way";
  // One signal came from the first reread and one from the user's change. A third would mean the
  // overtaken read was applied.
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(GeneralSettingsTest, FirstRunEnablesAutostartOnceAndAnUpgradeKeepsIt) {
  auto& c = make();
  QSignalSpy spy(&c, &GeneralSettingsController::startAutomaticallyChanged);
  c.enableAutostartByDefault();
  ASSERT_TRUE(env.sim_startup.entries.contains("velquor"));
  EXPECT_EQ(env.sim_startup.entries["velquor"].arguments, QStringList{"--minimized"});
  EXPECT_TRUE(env.disk.general.autostart_default_applied.value());
  ASSERT_EQ(spy.count(), 1);
  EXPECT_TRUE(spy.at(0).at(0).toBool());
  c.enableAutostartByDefault();
  EXPECT_EQ(spy.count(), 1);

  RecordingSettingsEnvironment upgraded;
  // A stored e-mail marks a database that has been used before. Such a user gets no new entry, yet
  // the default still counts as applied, so later starts don't add one either.
  upgraded.disk.user.email.set_value("player@example.com");
  GeneralSettingsController other(upgraded);
  other.enableAutostartByDefault();
  EXPECT_TRUE(upgraded.sim_startup.entries.isEmpty());
  EXPECT_TRUE(upgraded.disk.general.autostart_default_applied.value());
}

TEST_F(GeneralSettingsTest, ARefusedEntryIsAFailureAndKeepsWhatWasThere) {
  auto& c = make();
  c.setStartAutomatically(true);
  const LogonEntry before = env.sim_startup.entries["velquor"];
  env.sim_startup.refuse_writes = true;
  // A different program path makes a replaced entry recognisable: if the refused write had got
  // through, the stored program would no longer equal the earlier one.
  env.program = "/opt/other/Velquor";
  QSignalSpy spy(&c, &GeneralSettingsController::startAutomaticallyChanged);
  // From a worker, as the page writes it: the dialog still comes from the GUI thread.
  QtConcurrent::run([&c] { c.setStartAutomatically(true); }).waitForFinished();
  ASSERT_EQ(spy.count(), 1);
  // The signal reports the outcome of the write, so it carries false even though the old entry is
  // still in place and the getter keeps answering true.
  EXPECT_FALSE(spy.at(0).at(0).toBool());
  drain_events();
  ASSERT_EQ(env.error_dialogs.size(), 1);
  EXPECT_TRUE(env.error_dialogs[0].startsWith("Cannot modify startup: "));
  EXPECT_EQ(env.error_dialog_threads[0], QCoreApplication::instance()->thread());
  EXPECT_EQ(env.sim_startup.entries["velquor"].program, before.program);
  EXPECT_TRUE(c.startAutomatically()) << "the cached state stays";
}

TEST_F(GeneralSettingsTest, TheStateIsAskedForOnceAndKeptCurrentBySets) {
  env.sim_startup.entries.insert("velquor", LogonEntry{"/x", {}, {}});
  auto& c = make();
  EXPECT_TRUE(c.startAutomatically());
  EXPECT_TRUE(c.startAutomatically());
  c.setStartAutomatically(false);
  EXPECT_FALSE(c.startAutomatically());
  // Three reads cost one question to the store: the first asks, the second uses the remembered
  // answer, and the third uses what the set left behind. The filter leaves the recorded writes out
  // of the count.
  EXPECT_EQ(env.sim_startup.calls.filter("is_enabled").size(), 1);
  // A reset means on, although a machine without an entry reads as off.
  c.resetStartAutomatically();
  EXPECT_TRUE(env.sim_startup.entries.contains("velquor"));
}

TEST_F(GeneralSettingsTest, AnUnreachableStoreReadsOffAndIsAskedAgain) {
  env.sim_startup.unreachable = true;
  auto& c = make();
  EXPECT_FALSE(c.startAutomatically());
  EXPECT_FALSE(c.startAutomatically());
  // A failed question is not remembered as "off". Each read asks again, so the page recovers once
  // the store can be reached.
  EXPECT_EQ(env.sim_startup.calls.size(), 2);
}

// --- network reset ------------------------------------------------------------------------------

TEST_F(GeneralSettingsTest, NetworkResetPausesTheCheckAndReportsEveryStep) {
  auto& c = make();
  QSignalSpy progress(&c, &GeneralSettingsController::networkResetProgress);
  QSignalSpy success(&c, &GeneralSettingsController::networkResetSuccess);
  c.resetNetwork();
  // A second request while one is running starts no second reset, but it does ask for the pause
  // again, which is why two pauses stand against one start.
  c.resetNetwork();
  EXPECT_EQ(env.pauses, (std::vector<int>{10000, 10000}));
  EXPECT_EQ(env.reset->starts, 1);
  // Plays the recorded reset through 13 steps, reported as 0 to 12, and then its end.
  env.reset->run_to_end(13);
  ASSERT_EQ(progress.count(), 13);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(progress.at(i).at(0).toInt(), i);
  EXPECT_EQ(success.count(), 1);

  c.resetNetwork();
  c.stopResetNetwork();
  // The stopped reset is still played to its end, yet neither its steps nor its success may reach
  // the page, so both counts stay as they were.
  env.reset->run_to_end(13);
  EXPECT_EQ(progress.count(), 13);
  EXPECT_EQ(success.count(), 1);
}

// --- the autostart entry ------------------------------------------------------------------------

TEST(XdgAutostartTest, ExecArgumentsAreQuotedAndEscaped) {
  // Backslashes double twice because the value is read in two stages, first as a desktop-file
  // string and then as a quoted argument. One backslash becomes four in the file: four are read as
  // two, and two as one. A quote gets two backslashes in front, and a percent sign is doubled
  // because a single one starts a field code.
  const std::vector<std::pair<QString, QString>> cases{
      {"/opt/app", "\"/opt/app\""},         {"/opt/my app", "\"/opt/my app\""},
      {"/opt/a\"b", "\"/opt/a\\\\\"b\""},   {"/opt/$HOME`x`", "\"/opt/\\\\$HOME\\\\`x\\\\`\""},
      {"/opt/a\\b", "\"/opt/a\\\\\\\\b\""}, {"/opt/100%", "\"/opt/100%%\""},
  };
  for (const auto& [argument, quoted] : cases) {
    EXPECT_EQ(XdgAutostart::quote_exec_argument(argument), quoted) << argument.toStdString();
  }
  // A line break would end the Exec line and let the rest of the path stand as a key of its own,
  // so it is rejected instead of escaped.
  EXPECT_THROW(XdgAutostart::quote_exec_argument("/opt/a\nExec=/bin/evil"), std::invalid_argument);
}

TEST(XdgAutostartTest, AFailedWriteKeepsTheOldEntryAndNamesStayInTheFolder) {
  XdgAutostart autostart;
  autostart.enable("velquor", LogonEntry{"/opt/velquor/Velquor", {"--minimized"}, {}});
  QFile file(autostart.entry_path("velquor"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  // Two kinds of refusal: a character that can't be written is an invalid argument, a relative
  // program path a runtime error. Neither may touch the file from the first call.
  EXPECT_THROW(autostart.enable("velquor", LogonEntry{"/opt/velquor/Velquor\n", {}, {}}),
               std::invalid_argument);
  EXPECT_THROW(autostart.enable("velquor", LogonEntry{"relative/Velquor", {}, {}}),
               std::runtime_error);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  // Slashes become underscores and one more is put in front, so "../../evil" turns into the plain
  // file name "_.._.._evil.desktop" inside the folder.
  EXPECT_TRUE(autostart.entry_path("../../evil").endsWith("/autostart/_.._.._evil.desktop"))
      << autostart.entry_path("../../evil").toStdString();
  // Removing an entry that doesn't exist must pass quietly; an exception here would fail the test.
  autostart.disable("missing");
}

// The desktop's start-up tools switch an entry off inside its file; the entry reads as the
// session reads it, and switching it on again through the program writes a whole new entry.
TEST(XdgAutostartTest, AnEntryReadsAsTheDesktopReadsIt) {
  // The text ends with a line break and inside the main group, so whatever a case appends is a key
  // line of that group unless it opens another.
  const QByteArray head = "[Desktop Entry]\nType=Application\nName=Velquor\nExec=/opt/Velquor\n";
  struct Case {
    const char* name;
    QByteArray text;
    bool on;
  };
  // An entry is on unless its main group says otherwise. Of repeated keys the last one decides,
  // and blanks around key and value don't matter. Comments, localised keys and other groups are
  // ignored, and a file without the main group is off even when it says Hidden=false.
  const Case cases[] = {
      {"the program's own entry", head + "X-GNOME-Autostart-enabled=true\n", true},
      {"hidden", head + "Hidden=true\n", false},
      {"hidden, with blanks", head + "Hidden = true \n", false},
      {"not hidden", head + "Hidden=false\n", true},
      {"switched off in GNOME", head + "X-GNOME-Autostart-enabled=false\n", false},
      {"switched off, then on again",
       head + "X-GNOME-Autostart-enabled=false\n"
              "X-GNOME-Autostart-enabled=true\n",
       true},
      {"a comment", head + "#Hidden=true\n", true},
      {"a localised key", head + "Hidden[de]=true\n", true},
      {"a key of another group", head + "[Desktop Action Quit]\nHidden=true\n", true},
      {"no desktop entry", "Hidden=false\n", false},
      {"empty", "", false},
  };
  QTemporaryDir dir;
  XdgAutostart autostart(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile file(autostart.entry_path("Velquor"));
    // Truncating removes the previous case's text, which may be longer. Closing the file before
    // the check makes sure the text has been written out.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.text);
    file.close();
    EXPECT_EQ(autostart.is_enabled("Velquor"), c.on);
    if (!c.on) {
      autostart.enable("Velquor", LogonEntry{"/opt/Velquor", {"--minimized"}, {}});
      EXPECT_TRUE(autostart.is_enabled("Velquor")) << "switched on again";
    }
  }
  // The last case is an empty file that was switched on again, so there is a working entry here to
  // remove.
  autostart.disable("Velquor");
  EXPECT_FALSE(autostart.is_enabled("Velquor"));
}

}  // namespace
