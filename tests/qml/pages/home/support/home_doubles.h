#pragma once

// Registers the controllers the home cards read as the recording doubles of doubles/ (QML
// singletons under the program's names, their Recorder in module HomeTest), and the program's own
// usage-event enumeration and games list type. Before the first engine.
void register_home_doubles();
