#pragma once

// The applications list view QML creates: AppsModel.
void register_apps_qml_types();
