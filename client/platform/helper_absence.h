#pragma once

// What keeps the facilities of the program's privileged helper (process routing, the memory
// cleanups) from this system, as far as it can tell without asking the user anything.
enum class HelperAbsence {
  // Nothing: the helper listens, or can be started, and has what it needs.
  none,
  // No helper listens, and none is installed to be started.
  not_installed,
  // No cgroup v2 file system is mounted where the program runs (a container or a mount namespace
  // may hide the system's): the helper has nowhere to put a game's processes.
  no_cgroup2,
  // The system does not say (one without such a helper).
  unknown,
};

// In words for the log; empty for none and unknown.
inline const char* helper_absence_text(HelperAbsence absence) {
  switch (absence) {
    case HelperAbsence::not_installed:
      return "the privileged helper (velquor-helper) is not installed";
    case HelperAbsence::no_cgroup2:
      return "no cgroup v2 file system is mounted where the program runs";
    case HelperAbsence::none:
    case HelperAbsence::unknown:
      break;
  }
  return "";
}
