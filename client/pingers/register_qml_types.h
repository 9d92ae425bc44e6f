#pragma once

// PingForGamesModel and Pinger, for their enumerations.
void register_pingers_qml_types();
