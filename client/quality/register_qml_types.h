#pragma once

// The connection details QML creates: ConnectionDetailsModel.
void register_quality_qml_types();
