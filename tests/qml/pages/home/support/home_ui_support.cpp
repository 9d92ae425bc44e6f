// Services of the home suite over the program's core: pictures stored on the testbed, the
// simulated hardware's figures and connectivity, what the system monitor does, and the web
// addresses the program hands to the system (recorded here: no browser starts).
#include <QtQml/qqml.h>
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>

#include <memory>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/http/track_manager.h"
#include "client/log/console_log.h"
#include "client/monitor/register_qml_types.h"
#include "client/monitor/sys_mon_controller.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/platform/linux/udev_memory_modules.h"
#include "client/platform/sim/sim_frame_telemetry.h"
#include "client/platform/sim/sim_network_tables.h"
#include "client/platform/sim/sim_performance_counters.h"
#include "client/platform/sim/sim_system_memory.h"
#include "client/settings/disk_storage.h"
#include "client/ui/qml_registration.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

class HomeUi : public QObject {
  Q_OBJECT

 public:
  HomeUi() {
    if (qEnvironmentVariableIsSet("VQ_TEST_CONSOLE_LOG")) {
      Log::instance()->add_writer(std::make_shared<ConsoleLog>());
    }
    for (const char* scheme : {"http", "https"}) {
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "recordUrl");
    }
    TrackManager::setObserver([this](TrackReasons::Event event, const QVariantMap& properties) {
      events_.append(QVariantMap{{QStringLiteral("event"), static_cast<int>(event)},
                                 {QStringLiteral("properties"), properties}});
    });
  }
  ~HomeUi() override {
    TrackManager::setObserver({});
    for (const char* scheme : {"http", "https"}) {
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
  }

  // The addresses handed to the system since the last clearOpenedUrls(), in order.
  Q_INVOKABLE QStringList openedUrls() const { return opened_; }
  Q_INVOKABLE void clearOpenedUrls() { opened_.clear(); }

  // The usage events reported so far, oldest first: [{event, properties}].
  Q_INVOKABLE QVariantList trackedEvents() const { return events_; }

  // Stores a `width` x `height` picture of one colour as the testbed's picture NAME and answers
  // its address.
  Q_INVOKABLE QString storePicture(const QString& name, int width, int height) const {
    ProgramUnderTest* program = program_under_test();
    if (!program) return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(64, 131, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const std::string target = "/testbed/picture/" + name.toStdString();
    if (program->testbed().request("POST", target, bytes.toStdString()).status != 200) return {};
    return QStringLiteral("https://localhost:%1%2")
        .arg(program->testbedPort())
        .arg(QString::fromStdString(target));
  }

  // Connectivity as the system's tables report it: an adapter without an internet route
  // (offline), or with a default route the system reports reaching the internet (online). The
  // program's discovery reads the tables at once, and its later checks find what this one found.
  Q_INVOKABLE bool setOnline(bool online) const {
    ProgramUnderTest* program = program_under_test();
    return program && set_simulated_machine_online(program->app().core(),
                                                   program->context().platform(), online);
  }

  // The simulated machine's figures: the processor's load and clock and the graphics
  // adapter's clock (telemetry), the whole system's graphics load (performance counters of one
  // engine) and the memory (total and available, in MiB). Before the monitor's run starts.
  Q_INVOKABLE bool setHardware(int cpuUsage, int cpuFreq, int gpuFreq, int gpuUsage, int totalMiB,
                               int availableMiB) const {
    ProgramUnderTest* program = program_under_test();
    if (!program) return false;
    Platform& platform = program->context().platform();
    auto* telemetry = dynamic_cast<SimFrameTelemetry*>(platform.frame_telemetry.get());
    auto* memory = dynamic_cast<SimSystemMemory*>(platform.system_memory.get());
    auto* counters = dynamic_cast<SimPerformanceCounters*>(platform.performance_counters.get());
    if (!telemetry || !memory || !counters) return false;
    telemetry->set_value(FrameTelemetry::kCpuUtilization, cpuUsage);
    telemetry->set_value(FrameTelemetry::kCpuFrequency, cpuFreq);
    telemetry->set_value(FrameTelemetry::kGpuFrequency, gpuFreq);
    counters->set_counter(L"GPU Engine", L"Utilization Percentage",
                          {{L"pid_1_luid_0x00000000_0x00000001_phys_0_eng_0_engtype_3D",
                            static_cast<double>(gpuUsage)}},
                          true);
    std::lock_guard lock(memory->mutex);
    memory->total = static_cast<uint64_t>(totalMiB) << 20;
    memory->available = static_cast<uint64_t>(availableMiB) << 20;
    return true;
  }

  // The statistics request's headers (a JSON object of texts) as a deployment stores them; before
  // the run's first login.
  Q_INVOKABLE void setStatsHeaders(const QString& json) const {
    if (ProgramUnderTest* program = program_under_test()) {
      program->context().storage()->state.stats_request_headers.set_value(json);
    }
  }

  // The memory modules as this system's device manager records them, from udev's record of the
  // DMI device with the text `record` (none when empty). Before the monitor is made.
  Q_INVOKABLE bool useMemoryRecord(const QString& record) {
    ProgramUnderTest* program = program_under_test();
    if (!program || !udev_.isValid()) return false;
    QFile::remove(udev_.filePath(QStringLiteral("+dmi:id")));
    if (!record.isEmpty()) {
      QFile file(udev_.filePath(QStringLiteral("+dmi:id")));
      if (!file.open(QIODevice::WriteOnly)) return false;
      file.write(record.toUtf8());
    }
    Platform& platform = program->context().platform();
    platform.memory_modules = std::make_unique<UdevMemoryModules>(udev_.path());
    SysMonController::Environment monitor = QmlServicesSource<SysMonController::Environment>::get();
    monitor.memory_modules = platform.memory_modules.get();
    register_monitor_qml_types([monitor] { return monitor; });
    return true;
  }

  // Whether the monitor's sampling thread runs.
  Q_INVOKABLE bool monitorRunning(QObject* monitor) const {
    auto* controller = qobject_cast<SysMonController*>(monitor);
    return controller && controller->isRunning();
  }

 public slots:
  void recordUrl(const QUrl& url) { opened_.append(url.toString()); }

 private:
  QTemporaryDir udev_;
  QStringList opened_;
  QVariantList events_;
};

void registerHomeUiTypes() {
  qmlRegisterSingletonType<HomeUi>("HomeUiTest", 1, 0, "HomeUi",
                                   [](QQmlEngine*, QJSEngine*) -> QObject* { return new HomeUi; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerHomeUiTypes)

#include "home_ui_support.moc"
