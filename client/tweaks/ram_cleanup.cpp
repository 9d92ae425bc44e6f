#include "client/tweaks/ram_cleanup.h"

#include <QCoreApplication>
#include <QString>

#include "client/common/hidden_literals.h"
#include "client/log/log.h"
#include "client/platform/system_memory.h"

namespace {

// The programs whose memory is never trimmed: the system's own processes and the desktop's
// essentials (on the games' system and on this one), one executable file name per line.
HiddenDataBlock ram_whitelist_block(
    hide_literal("System\nRegistry\nMemory Compression\nsmss.exe\ncsrss.exe\nwininit.exe\n"
                 "winlogon.exe\nservices.exe\nlsass.exe\nsvchost.exe\nfontdrvhost.exe\n"
                 "dwm.exe\nexplorer.exe\nsihost.exe\nctfmon.exe\naudiodg.exe\nMsMpEng.exe\n"
                 "Velquor.exe\nsystemd\nkthreadd\ndbus-daemon\nXorg\nXwayland\npipewire\n"
                 "pulseaudio\nVelquor",
                 0x3d91c4e7a05b2f68ULL),
    0x3d91c4e7a05b2f68ULL);

// The low byte of every character: how names are compared and logged.
std::string narrowed_name(const std::wstring& name) {
  std::string result;
  result.reserve(name.size());
  for (const wchar_t c : name) result.push_back(static_cast<char>(c & 0xFF));
  return result;
}

}  // namespace

RamCleanup::RamCleanup(SystemMemory& memory) : memory_(memory) {
  switch (memory_.prepare_cleanups()) {
    case SystemMemory::CleanupAccess::no_system_call:
      log_warning("[RamCleanup] API unavailable");
      break;
    case SystemMemory::CleanupAccess::no_quota_right:
      log_warning("[RamCleanup] Quota privilege unavailable");
      break;
    case SystemMemory::CleanupAccess::no_profiling_right:
      log_warning("[RamCleanup] Profiling privilege unavailable");
      break;
    case SystemMemory::CleanupAccess::ready:
      available_ = true;
      break;
  }
}

void RamCleanup::loadWhitelist() {
  const std::string text = ram_whitelist_block.text();
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    const std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) whitelist_.insert(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  log_debug_format(make_log_format("[RamCleanup] Whitelist: %1% items") % whitelist_.size());
}

std::string RamCleanup::noteFailure() {
  std::string words = memory_.cleanup_failure();
  if (!words.empty() && failure_.isEmpty()) failure_ = QString::fromStdString(words);
  return words;
}

bool RamCleanup::optimizeProcessesWorkingSet(const std::unordered_set<std::string>& exceptions,
                                             const std::atomic<bool>* abort) {
  failure_.clear();
  if (!available_) return false;
  log_debug("[RamCleanup] Optimizing processes working set");
  if (!memory_.can_empty_working_sets()) {
    log_warning("[RamCleanup] Trimming process working sets: not available on this system");
    failure_ = QCoreApplication::translate(
        "RamCleanup", "Emptying the memory of processes is not available on this system.");
    return false;
  }
  if (whitelist_.empty()) loadWhitelist();
  uint32_t error = 0;
  const auto entries = memory_.processes(&error);
  if (!entries) {
    log_error("[RamCleanup] Getting processes list failed");
    failure_ =
        QCoreApplication::translate("RamCleanup", "The list of processes could not be read.");
    return false;
  }
  const uint32_t own = memory_.current_process_id();
  int optimized = 0, whitelisted = 0, excepted = 0;
  for (const SystemMemory::ProcessEntry& entry : *entries) {
    if (abort && abort->load()) return false;
    const std::string name = narrowed_name(entry.exe_name);
    // A process whose memory is not this user's (a kernel thread, another user's) is not opened:
    // nothing of it could be given back.
    if (whitelist_.count(name) || entry.pid == 0 || entry.pid == own || !entry.trimmable) {
      ++whitelisted;
      continue;
    }
    // The system's words where it has them, else its code.
    const auto failed = [&](uint32_t code) {
      const std::string words = noteFailure();
      if (words.empty()) {
        log_warning_format(
            make_log_format("[RamCleanup] Optimizing process %1% (%2%) failed: %3%") % name %
            entry.pid % code);
      } else {
        log_warning_format(
            make_log_format("[RamCleanup] Optimizing process %1% (%2%) failed: %3%") % name %
            entry.pid % words);
      }
    };
    const auto process = memory_.open_process(entry.pid, &error);
    if (!process) {
      failed(error);
      continue;
    }
    std::wstring path;
    if (const uint32_t code = process->image_path(&path)) {
      log_debug_format(
          make_log_format("[RamCleanup] The process's executable path cannot be read (%1%)") %
          code);
      failed(code);
      continue;
    }
    if (exceptions.count(QString::fromStdWString(path).toStdString())) {
      ++excepted;
      continue;
    }
    if (const uint32_t code = process->empty_working_set()) {
      failed(code);
      continue;
    }
    ++optimized;
  }
  log_debug_format(make_log_format("[RamCleanup] %1% optimized, %2% whitelisted, %3% exceptions") %
                   optimized % whitelisted % excepted);
  if (optimized == 0 && failure_.isEmpty()) {
    failure_ =
        QCoreApplication::translate("RamCleanup", "No process's memory could be given back.");
  }
  return optimized > 0;
}

bool RamCleanup::report(const char* what, int32_t status) {
  if (status == 0) return true;
  if (status == SystemMemory::kStatusNotSupported) {
    log_warning_format(make_log_format("[RamCleanup] %1%: not available on this system") % what);
  } else if (const std::string words = noteFailure(); !words.empty()) {
    log_error_format(make_log_format("[RamCleanup] %1% failed: %2%") % what % words);
  } else {
    log_error_format(make_log_format("[RamCleanup] Error: %1%") % status);
  }
  return false;
}

bool RamCleanup::optimizeSystemWorkingSet() {
  if (!available_) return false;
  log_debug("[RamCleanup] Optimizing system working set");
  return report("Trimming the system working set", memory_.trim_system_working_set());
}

bool RamCleanup::flushModifiedPageList() {
  log_debug("[RamCleanup] Flushing the modified pages list");
  return report("Flushing the modified page list", memory_.flush_modified_page_list());
}

bool RamCleanup::combinePages() {
  log_debug("[RamCleanup] Combining pages");
  return report("Combining pages", memory_.combine_pages());
}

uint64_t RamCleanup::totalWorkingSetSize() const {
  if (const auto total = memory_.total_working_set()) return *total;
  uint32_t error = 0;
  const auto entries = memory_.processes(&error);
  if (!entries) {
    log_error("[RamCleanup] Getting processes list failed");
    return 0;
  }
  uint64_t total = 0;
  for (const SystemMemory::ProcessEntry& entry : *entries) {
    if (const auto process = memory_.open_process(entry.pid, &error)) {
      if (const auto size = process->working_set_size()) total += *size;
    }
  }
  return total;
}
