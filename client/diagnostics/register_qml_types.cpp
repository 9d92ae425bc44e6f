#include "client/diagnostics/register_qml_types.h"

#include "client/diagnostics/mtr.h"
#include "client/diagnostics/rtt_chart_controller.h"
#include "client/diagnostics/speedtest.h"
#include "client/ui/qml_registration.h"

void register_diagnostics_qml_types() {
  register_creatable_qml_type<RttChartController>("RttChartController");
  register_uncreatable_qml_type<Speedtest>("Speedtest", "Speedtest");
  register_uncreatable_qml_type<Mtr>("Mtr", "Mtr");
}
