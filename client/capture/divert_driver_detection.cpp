#include "client/capture/divert_driver_detection.h"

#include <atomic>
#include <mutex>

#include "client/log/log.h"
#include "client/platform/divert_driver_probes.h"

namespace {

std::mutex g_detection_mutex;
std::atomic<bool> g_detected{false};
std::atomic<bool> g_winpkfilter{false};
std::atomic<bool> g_nfsdk{false};

const char* yes_no(bool value) { return value ? "yes" : "no"; }

}  // namespace

void detect_divert_drivers(DivertDriverProbes& probes,
                           const std::function<bool()>& reboot_pending) {
  std::lock_guard lock(g_detection_mutex);
  if (g_detected) return;
  probes.start_flow_filter_service();
  g_winpkfilter = probes.packet_filter_device_opens() && !(reboot_pending && reboot_pending());
  g_nfsdk = probes.flow_filter_service_running();
  if (log_exists()) {
    log_debug_format(make_log_format("Packet capture available? %1%") % yes_no(g_winpkfilter));
    log_debug_format(make_log_format("Process routing available? %1%") % yes_no(g_nfsdk));
  }
  g_detected = true;
}

bool is_divert_driver_available(DivertDriver driver) {
  switch (driver) {
    case DivertDriver::WinpkFilter:
      return g_winpkfilter;
    case DivertDriver::NetFilterSdk:
      return g_nfsdk;
  }
  return false;
}

void forget_divert_driver_detection_for_testing() {
  std::lock_guard lock(g_detection_mutex);
  g_detected = false;
  g_winpkfilter = false;
  g_nfsdk = false;
}
