#include "client/shaper/register_qml_types.h"

#include "client/shaper/gradient_brush_helper.h"
#include "client/shaper/shaper_host.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "client/shaper/traffic_shaper_model.h"
#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<ShaperHost*>;

// A program without its services: no shaper ever loads.
ShaperHost& neutral_host() {
  static ShaperHost* neutral = new ShaperHost;
  return *neutral;
}

}  // namespace

ShaperHost& qml_shaper_host() {
  ShaperHost* host = Services::get();
  return host ? *host : neutral_host();
}

void register_shaper_qml_types(ShaperQmlServicesSource source) {
  Services::set(std::move(source), [] {
    register_creatable_qml_type<GradientBrushHelper>("GradientBrushHelper");
    register_uncreatable_qml_type<TrafficShaperModel>("TrafficShaperModel", "TrafficShaperModel");
    register_creatable_qml_type<TrafficShaperController>("TrafficShaperController");
    // Made by the engine on first use, without a parent, over the program's shaper host.
    qmlRegisterSingletonType<TrafficShaperController>(
        "velquor", 1, 0, "TrafficShaperController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new TrafficShaperController; });
  });
}
