#pragma once

#include <functional>

class ShaperHost;

// The program's shaper host; it must outlive the QML engine.
using ShaperQmlServicesSource = std::function<ShaperHost*()>;

// GradientBrushHelper (creatable), TrafficShaperModel (enumerations only) and
// TrafficShaperController, as the singleton and as a creatable element, over the host `source`
// gives (a neutral one without), read when the engine makes one (a later call replaces the source).
void register_shaper_qml_types(ShaperQmlServicesSource source = {});

// The host that source gives now, or the neutral one.
ShaperHost& qml_shaper_host();
