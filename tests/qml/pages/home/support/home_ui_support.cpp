// Services of the home suite over the program's core: requests to the testbed's control
// resources, the simulated hardware's figures, and what the system monitor does.
#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QObject>
#include <QVariantMap>

#include "client/app/client_context.h"
#include "client/monitor/sys_mon_controller.h"
#include "client/platform/sim/sim_frame_telemetry.h"
#include "client/platform/sim/sim_performance_counters.h"
#include "client/platform/sim/sim_system_memory.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

class HomeUi : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // A request to the testbed: {status, body}.
  Q_INVOKABLE QVariantMap testbed(const QString& method, const QString& target,
                                  const QString& body = QString()) const {
    ProgramUnderTest* program = program_under_test();
    if (!program) return {};
    const auto answer =
        program->testbed().request(method.toStdString(), target.toStdString(), body.toStdString());
    return {{QStringLiteral("status"), answer.status},
            {QStringLiteral("body"), QString::fromStdString(answer.body)}};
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

  // Whether the monitor's sampling thread runs.
  Q_INVOKABLE bool monitorRunning(QObject* monitor) const {
    auto* controller = qobject_cast<SysMonController*>(monitor);
    return controller && controller->isRunning();
  }
};

void registerHomeUiTypes() {
  qmlRegisterSingletonType<HomeUi>("HomeUiTest", 1, 0, "HomeUi",
                                   [](QQmlEngine*, QJSEngine*) -> QObject* { return new HomeUi; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerHomeUiTypes)

#include "home_ui_support.moc"
