#pragma once

// The usage-event tracker and its event catalogue, in the module "velquor".
void register_http_qml_types();
