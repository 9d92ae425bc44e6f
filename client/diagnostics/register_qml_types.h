#pragma once

// RttChartController (creatable); Speedtest and Mtr, for their enumerations.
void register_diagnostics_qml_types();
