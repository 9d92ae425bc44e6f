#pragma once

// The connection models QML creates: AppConnectionsModel.
void register_proxy_qml_types();
