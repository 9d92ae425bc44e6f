#pragma once

#include <QString>

class CommandRunner;

// Settings of the system read and changed through its command-line tools: the NTFS last-access
// update ("fsutil.exe") and the SuperFetch ("SysMain") and Windows Search ("WSearch") services
// ("sc.exe"). The tools are started by their full path in the system folder, each with its
// arguments as a list (no shell). Synchronous: a query waits at most 30 s for its tool, a service
// change up to 120 s, so they are never called on the window's thread.
struct SystemTools {
  CommandRunner& commands;
  // The system folder that holds the tools.
  QString system_folder;
};

// True when the tool reports the value 1 and not 0; false also without an answer.
bool is_ntfs_last_access_disabled(SystemTools& tools);
// True only when the tool confirms the new state.
bool set_ntfs_last_access_disabled(SystemTools& tools, bool disable);

// Running or starting, and not stopping; false without an answer.
bool is_superfetch_running(SystemTools& tools);
bool is_windows_search_running(SystemTools& tools);
// Disabling stops the service and sets its start type to disabled, also when it was already
// stopped; enabling sets the start type (automatic, respectively delayed automatic) and starts
// it. True when the start type was set and the service is in the asked state (already stopped,
// already running count).
bool set_superfetch_disabled(SystemTools& tools, bool disable);
bool set_windows_search_disabled(SystemTools& tools, bool disable);
