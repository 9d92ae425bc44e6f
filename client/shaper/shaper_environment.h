#pragma once

#include <QString>

#include <cstdint>
#include <unordered_map>

// One running process: its id, its parent's and its executable's file name.
struct RunningProcess {
  std::uint32_t pid = 0;
  std::uint32_t parentPid = 0;
  QString exeName;
  // A kernel thread: no image, a system process.
  bool kernelThread = false;
};

using RunningProcesses = std::unordered_map<std::uint32_t, RunningProcess>;

// The packet-redirection back-end in use, as the shaper needs to know it.
enum class ShaperDriver { none, packet_filter, flow_filter };

// What the traffic shaper and its page read of the system and the program. The application
// implements it over the platform layer and the client core; every answer here is the neutral one
// of a machine with nothing running, which is where tests start. Any thread.
class ShaperEnvironment {
 public:
  virtual ~ShaperEnvironment() = default;

  // Every running process, by id; empty when the list cannot be taken.
  virtual RunningProcesses running_processes() { return {}; }
  // The full path of a process's executable; empty when unknown (and for ids 0 and 4).
  virtual QString process_image_path(std::uint32_t pid) {
    (void)pid;
    return {};
  }
  // The process that owns the shell's window; 0 when there is none.
  virtual std::uint32_t shell_process_id() { return 0; }
  // Whether `process`, met walking up from a process, starts the user's programs without being
  // one of them: the processes it starts head classes of their own. Windows' launchers by name.
  virtual bool is_grouping_boundary(const RunningProcess& process);
  // Whether processes are grouped while no shell process is known (Windows groups none then).
  virtual bool groups_without_shell() { return false; }
  // The root of the system drive, "C:\" where nothing better is known.
  virtual QString system_drive_root() { return QStringLiteral("C:\\"); }
  // The driver in use; the Dr.Web network filter is present (probed once per process).
  virtual ShaperDriver divert_driver() { return ShaperDriver::none; }
  virtual bool drweb_filter_present() { return false; }
  // Display helpers of the page: the product name of an executable file, the title of a
  // process's main window; empty when there is none.
  virtual QString file_product_name(const QString& path) {
    (void)path;
    return {};
  }
  virtual QString process_window_title(std::uint32_t pid) {
    (void)pid;
    return {};
  }
  // The picture of the application whose executable is at `path` where that file has none of its
  // own: its game's icon from the catalogue ("image://appicon/" and the game's id), for a game
  // that names the executable's file; empty otherwise. GUI thread.
  virtual QString catalogue_icon_url(const QString& path) {
    (void)path;
    return {};
  }
  // The program's own process id.
  virtual std::uint32_t own_process_id() { return 0; }
  // What the class of the system's own processes and of those whose executable cannot be read
  // ("@winapp") is called on the page, and its picture: Windows' processes where nothing else is
  // known.
  virtual QString system_class_name();
  virtual QString system_class_icon_url();
};
