/*
 * Reads the card's controls as text, works out new values and writes them back as text through one
 * helper, write(), which hands on the caller's wait. initialize() has to succeed first: it opens
 * the card and decides whether the clock table is used at all, and apply() and reset() return
 * false without it. apply() runs two independent steps and succeeds when either was taken, while
 * reset() succeeds only when every part was. Both empty failure_ at their start and gather the
 * reasons of their failed steps in it.
 */
#include "client/tweaks/amdgpu_gpu_optimization.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "client/log/log.h"

namespace {

using File = AmdgpuCard::File;
constexpr char kAmdgpuTag[] = "[AmdgpuGpuOptimization] ";

void amd_info(const std::string& text) { log_info(kAmdgpuTag + text); }
void amd_warning(const std::string& text) { log_warning(kAmdgpuTag + text); }

// Takes the leading number and ignores what follows, such as a line break: "250000000\n" gives
// 250000000. Text without a number, or a number too large for 64 bits, gives nothing.
std::optional<std::uint64_t> number_in(const std::string& text) {
  std::istringstream in(text);
  std::uint64_t value = 0;
  if (!(in >> value)) return std::nullopt;
  return value;
}

// Whole watts for the log, rounded down: 250500000 gives "250". The values written to the card
// stay in microwatts.
std::string watts(std::uint64_t microwatts) { return std::to_string(microwatts / 1000000); }

}  // namespace

std::optional<AmdgpuGpuOptimization::ClockTable> AmdgpuGpuOptimization::parse_clock_table(
    const std::string& text) {
  // The table as the helper reads it to check the program's edits.
  return velquor_helper::parse_amdgpu_clock_table(text);
}

AmdgpuGpuOptimization::AmdgpuGpuOptimization(std::shared_ptr<GpuLibraries> libraries,
                                             SystemWait wait)
    : libraries_(std::move(libraries)), wait_(std::move(wait)) {}

AmdgpuGpuOptimization::~AmdgpuGpuOptimization() { release(); }

// name_ is left alone, so info() goes on giving the last name read.
void AmdgpuGpuOptimization::release() {
  card_.reset();
  initialized_ = false;
  overdrive_ = false;
}

// Reasons are joined by a space, so an apply() whose two steps both fail reports both in one text.
void AmdgpuGpuOptimization::fail(const std::string& text) {
  amd_warning(text);
  failure_ += (failure_.empty() ? "" : " ") + text;
}

bool AmdgpuGpuOptimization::write(File file, const std::string& value, std::string& error) {
  return card_->write(file, value, wait_, error);
}

bool AmdgpuGpuOptimization::initialize() {
  // A repeated call starts from nothing, and a failure below leaves the object uninitialized
  // rather than with the earlier card.
  release();
  std::string reason;
  card_ = libraries_ ? libraries_->open_amdgpu(&reason) : nullptr;
  if (!card_) {
    // A machine without a card of the driver: a fact of this machine, not a fault.
    log_info(std::string(kAmdgpuTag) + "Driver not found (" + reason +
             "). Non-AMD GPU or missing driver.");
    return false;
  }
  std::string text;
  // Only whether both controls can be read counts here; their text is not parsed, so
  // raise_power_cap() checks the number again.
  const bool cap = card_->read(File::power_cap, text) && card_->read(File::power_cap_max, text);
  overdrive_ = card_->read(File::od_clock_table, text) && parse_clock_table(text).has_value();
  name_ = QByteArray::fromStdString(card_->name());
  // Either control is enough to go on; apply() skips the clock step when overdrive_ is false.
  if (!cap && !overdrive_) {
    amd_warning("The card " + card_->name() + " has neither a power cap nor overdrive to tune.");
    release();
    return false;
  }
  amd_info("Connected GPU: " + card_->name() +
           (overdrive_ ? " (overdrive)" : " (no overdrive: power cap only)"));
  initialized_ = true;
  return true;
}

bool AmdgpuGpuOptimization::raise_power_cap() {
  std::string text;
  const auto maximum = card_->read(File::power_cap_max, text) ? number_in(text) : std::nullopt;
  if (!maximum) {
    fail("Failed to read the highest power cap.");
    return false;
  }
  std::string error;
  if (!write(File::power_cap, std::to_string(*maximum), error)) {
    fail("Failed to raise the power cap: " + error);
    return false;
  }
  amd_info("Power Limit: MAX (" + watts(*maximum) + " W)");
  return true;
}

bool AmdgpuGpuOptimization::lock_engine_clock() {
  std::string text;
  const auto table =
      card_->read(File::od_clock_table, text) ? parse_clock_table(text) : std::nullopt;
  if (!table) {
    fail("Failed to read the clock table.");
    return false;
  }
  // The last level is taken as the top clock, so the table's order matters.
  const int top = table->engine.back().mhz;
  // A single level leaves nothing below the top that could be raised.
  if (table->engine.size() < 2 || top <= 0) {
    fail("No usable engine clock levels, skipping clock lock.");
    return false;
  }
  // A top clock of 2500 gives a floor of 2400. A range of 500 to 2300 brings it down to 2300; a
  // range starting at 2600 would lift it to 2600, and the min below brings it back to 2500.
  int floor = top > 100 ? top - 100 : top;
  if (table->engine_range) {
    floor = std::clamp(floor, table->engine_range->first, table->engine_range->second);
  }
  floor = std::min(floor, top);
  // Every level below the top one that runs slower than the floor is raised to it; the driver
  // takes the edits in its manual level, and once committed.
  std::string error;
  bool ok = write(File::performance_level, "manual", error);
  // The loop leaves out the top level and ends at the first refused write, so a partly edited
  // table is not committed.
  for (std::size_t i = 0; ok && i + 1 < table->engine.size(); ++i) {
    const ClockTable::Level& level = table->engine[i];
    if (level.mhz >= floor) continue;
    std::string edit = "s " + std::to_string(i) + " " + std::to_string(floor);
    // The level's voltage is repeated when the table gave one: level 0 at 750 mV with a floor of
    // 1900 becomes "s 0 1900 750", without a voltage "s 0 1900".
    if (level.mv > 0) edit += " " + std::to_string(level.mv);
    ok = write(File::od_clock_table, edit, error);
  }
  if (ok) ok = write(File::od_clock_table, "c", error);
  if (!ok) {
    fail("Failed to lock engine clock (" + std::to_string(floor) + ".." + std::to_string(top) +
         " MHz): " + error);
    return false;
  }
  amd_info("Engine Clock Locked: " + std::to_string(floor) + " MHz - " + std::to_string(top) +
           " MHz");
  return true;
}

bool AmdgpuGpuOptimization::apply() {
  if (!initialized_) return false;
  failure_.clear();
  amd_info("Applying Gaming Performance Profile...");
  const bool cap = raise_power_cap();
  // Computed apart from the power cap, so a refused cap does not keep the clock from being tried.
  const bool clock = overdrive_ && lock_engine_clock();
  // With one step failed the result is still true, and last_failure() holds that step's reason.
  if (cap || clock) {
    amd_info("Profile Applied.");
    return true;
  }
  fail("No performance optimization could be applied.");
  return false;
}

bool AmdgpuGpuOptimization::reset() {
  if (!initialized_) return false;
  failure_.clear();
  amd_info("Resetting to Default GPU Profile...");
  bool result = true;
  std::string text;
  std::string error;
  // The default comes from the card, not from a value remembered by apply(), so a reset works
  // without an apply() in this run.
  const auto fallback = card_->read(File::power_cap_default, text) ? number_in(text) : std::nullopt;
  if (!fallback) {
    fail("The card names no default power cap: its power cap stays as it is.");
    result = false;
  } else if (!write(File::power_cap, std::to_string(*fallback), error)) {
    fail("Failed to reset the power cap: " + error);
    result = false;
  } else {
    amd_info("Power Limit: DEFAULT (" + watts(*fallback) + " W)");
  }
  if (overdrive_) {
    // The table's defaults are taken in the manual level, and once committed; the driver then
    // chooses the clocks itself again.
    const bool ok = write(File::performance_level, "manual", error) &&
                    write(File::od_clock_table, "r", error) &&
                    write(File::od_clock_table, "c", error) &&
                    write(File::performance_level, "auto", error);
    // The chain above stops at its first refused write, whose text is what error holds here.
    if (ok) {
      amd_info("Engine Clock: DEFAULT");
    } else {
      fail("Failed to reset the engine clock: " + error);
      result = false;
    }
  }
  amd_info(result ? "Profile Reset Complete." : "Profile Reset incomplete.");
  return result;
}
