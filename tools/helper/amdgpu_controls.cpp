/*
 * Finds graphics cards in sysfs, judges whether a control would take a value, and writes it. A
 * caller first has the card's folders filled in, which succeeds only for a card bound to amdgpu,
 * then passes them with the value to the refusal check, and writes only if that returns an empty
 * string; the write itself checks no value. Clock edits and power caps are judged against files
 * read anew at each call, so the limits are those of the moment. No state is kept between calls.
 */
#include "tools/helper/amdgpu_controls.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <sstream>

namespace velquor_helper {

namespace {

// A folder that cannot be opened looks like an empty one, and "." and ".." are in the list, so
// callers filter by prefix. The order is by characters: hwmon10 comes before hwmon2.
std::vector<std::string> entries_of(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// A decimal number of digits alone (no sign, no space), at most `max`.
std::optional<std::uint64_t> decimal(const std::string& text, std::uint64_t max) {
  // Twelve digits fit easily in 64 bits, so the value cannot overflow before it is compared with
  // `max`.
  if (text.empty() || text.size() > 12) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

// The trailing newline has to go first, since decimal() takes nothing but digits.
std::optional<std::uint64_t> file_number(const std::string& path) {
  std::string text;
  if (!read_card_file(path, text)) return std::nullopt;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return decimal(text, UINT64_MAX);
}

// The name of the driver a device folder's "driver" link points to; empty without one.
std::string driver_of(const std::string& device_folder) {
  char target[PATH_MAX] = {};
  // readlink adds no terminator, so the string is built from the returned size. A target of
  // ../../bus/pci/drivers/amdgpu gives "amdgpu".
  const ssize_t size = ::readlink((device_folder + "/driver").c_str(), target, sizeof(target) - 1);
  if (size <= 0) return {};
  const std::string driver(target, static_cast<std::size_t>(size));
  const std::size_t slash = driver.rfind('/');
  return driver.substr(slash == std::string::npos ? 0 : slash + 1);
}

std::string trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

std::string without_hex_prefix(std::string text) {
  if (text.rfind("0x", 0) == 0) text.erase(0, 2);
  return text;
}

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

std::vector<unsigned> drm_card_numbers(const std::string& sys_root) {
  std::vector<unsigned> numbers;
  for (const std::string& name : entries_of(sys_root + "/class/drm")) {
    if (name.size() <= 4 || name.compare(0, 4, "card") != 0) continue;
    if (const auto number = decimal(name.substr(4), 4095)) {
      numbers.push_back(static_cast<unsigned>(*number));
    }
  }
  // Sorted again by value, as the names came in character order, with card10 before card2.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string drm_card_name(const std::string& device_folder) {
  const std::string driver = driver_of(device_folder);
  std::string vendor;
  std::string device;
  read_card_file(device_folder + "/vendor", vendor);
  read_card_file(device_folder + "/device", device);
  vendor = without_hex_prefix(trimmed(vendor));
  device = without_hex_prefix(trimmed(device));
  std::string name = driver.empty() ? "GPU" : driver;
  if (!vendor.empty()) name += " " + vendor + ":" + device;
  return name;
}

bool amdgpu_card_folders(const std::string& sys_root, unsigned number, AmdgpuCardFolders& folders) {
  folders = {};
  const std::string device = sys_root + "/class/drm/card" + std::to_string(number) + "/device";
  if (driver_of(device) != "amdgpu") return false;
  folders.device = device;
  for (const std::string& name : entries_of(device + "/hwmon")) {
    if (name.compare(0, 5, "hwmon") != 0) continue;
    const std::string hwmon = device + "/hwmon/" + name;
    // The first hwmon folder with a cap file wins. With none the card still counts, and only its
    // power cap is unavailable.
    if (exists(hwmon + "/power1_cap")) {
      folders.hwmon = hwmon;
      break;
    }
  }
  return true;
}

std::string amdgpu_control_path(const AmdgpuCardFolders& folders, AmdgpuControl control) {
  switch (control) {
    case AmdgpuControl::performance_level:
      return folders.device + "/power_dpm_force_performance_level";
    case AmdgpuControl::od_clock_table:
      return folders.device + "/pp_od_clk_voltage";
    case AmdgpuControl::power_cap:
      // An empty path means that the card lacks this control; write_amdgpu_control() answers it
      // with ENOENT.
      return folders.hwmon.empty() ? std::string() : folders.hwmon + "/power1_cap";
  }
  return {};
}

bool read_card_file(const std::string& path, std::string& text) {
  text.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[4096];
  bool ok = true;
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof(buffer));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    // Reading stops once more than 64 KiB is held, so the text never exceeds 65536 + 4096 bytes; a
    // file cut off this way still counts as read.
    if (got <= 0 || text.size() > 65536) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return ok;
}

// Goes line by line: a lone word ending in a colon opens a section, and the lines under it are
// read by that section's rules, with unknown sections passed over. "OD_SCLK:" followed by "0:
// 500Mhz" and "1: 2100Mhz" gives two levels, both with mv 0.
std::optional<AmdgpuClockTable> parse_amdgpu_clock_table(const std::string& text) {
  // "500Mhz" or "750mV" with its unit, in any letter case.
  const auto value_in = [](const std::string& word, const std::string& unit) -> std::optional<int> {
    std::string low = word;
    std::transform(low.begin(), low.end(), low.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (low.size() <= unit.size() || low.compare(low.size() - unit.size(), unit.size(), unit)) {
      return std::nullopt;
    }
    const auto number = decimal(low.substr(0, low.size() - unit.size()), 999999);
    if (!number) return std::nullopt;
    return static_cast<int>(*number);
  };
  AmdgpuClockTable table;
  std::istringstream lines(text);
  std::string section;
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> words = words_of(line);
    if (words.empty()) continue;
    if (words.size() == 1 && words[0].size() > 1 && words[0].back() == ':') {
      section = words[0];
      continue;
    }
    if (section == "OD_SCLK:" && words.size() >= 2 && words[0].back() == ':') {
      const std::string index = words[0].substr(0, words[0].size() - 1);
      const auto mhz = value_in(words[1], "mhz");
      // A level's number has to equal its place in the vector, because clock_edit_refusal()
      // indexes `engine` with it. A gap or an unreadable clock voids the whole table rather than
      // shifting the levels.
      if (index != std::to_string(table.engine.size()) || !mhz) return std::nullopt;
      table.engine.push_back({*mhz, words.size() >= 3 ? value_in(words[2], "mv").value_or(0) : 0});
    } else if (section == "OD_RANGE:" && words.size() >= 3 && words[0] == "SCLK:") {
      const auto low = value_in(words[1], "mhz");
      const auto high = value_in(words[2], "mhz");
      // A range that cannot be read or runs backwards is left out, and an edit is then bounded by
      // the top level's clock alone.
      if (low && high && *low <= *high) table.engine_range = std::pair(*low, *high);
    }
  }
  if (table.engine.empty()) return std::nullopt;
  return table;
}

namespace {

// Why the clock table does not take the edit `words` ("s LEVEL MHZ [MV]", read as numbers
// already) now: the card's table as the driver shows it at this command.
std::string clock_edit_refusal(const AmdgpuCardFolders& folders, std::uint64_t level,
                               std::uint64_t mhz, std::optional<std::uint64_t> mv) {
  std::string text;
  if (folders.device.empty() ||
      !read_card_file(amdgpu_control_path(folders, AmdgpuControl::od_clock_table), text)) {
    return "the card's clock table cannot be read";
  }
  const std::optional<AmdgpuClockTable> table = parse_amdgpu_clock_table(text);
  if (!table) return "the card's clock table lists no engine clock levels";
  // The parser returns no table without levels, so this cannot wrap. With a single level `top` is
  // 0 and every edit is refused.
  const std::size_t top = table->engine.size() - 1;
  if (level >= top) {
    return "level " + std::to_string(level) + " is not below the top level " + std::to_string(top);
  }
  const int top_mhz = table->engine[top].mhz;
  if (mhz > static_cast<std::uint64_t>(top_mhz)) {
    return std::to_string(mhz) + " MHz is above the top clock " + std::to_string(top_mhz) + " MHz";
  }
  if (table->engine_range && (mhz < static_cast<std::uint64_t>(table->engine_range->first) ||
                              mhz > static_cast<std::uint64_t>(table->engine_range->second))) {
    return std::to_string(mhz) + " MHz is outside the card's range " +
           std::to_string(table->engine_range->first) + ".." +
           std::to_string(table->engine_range->second) + " MHz";
  }
  const int level_mv = table->engine[level].mv;
  if (level_mv == 0 && mv) {
    return "the table lists no voltage for level " + std::to_string(level);
  }
  // An optional without a value compares unequal to any number, so leaving out a listed voltage is
  // refused just as changing it is.
  if (level_mv != 0 && mv != static_cast<std::uint64_t>(level_mv)) {
    return "level " + std::to_string(level) + " keeps its voltage of " + std::to_string(level_mv) +
           " mV";
  }
  return {};
}

}  // namespace

std::string amdgpu_value_refusal(const AmdgpuCardFolders& folders, AmdgpuControl control,
                                 const std::string& value) {
  switch (control) {
    case AmdgpuControl::performance_level:
      return value == "auto" || value == "manual" ? std::string()
                                                  : "a performance level other than auto or manual";
    case AmdgpuControl::od_clock_table: {
      if (value == "r" || value == "c") return {};
      const std::vector<std::string> words = words_of(value);
      // One space between the words, as the driver's parser wants them.
      std::string joined;
      for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
      // Rebuilding the line from its words catches doubled spaces, tabs and line breaks: "s  0
      // 800" comes back as "s 0 800" and does not match.
      if (joined != value || (words.size() != 3 && words.size() != 4) || words[0] != "s") {
        return "no edit of an engine clock level (\"s LEVEL MHZ [MV]\"), \"r\" or \"c\"";
      }
      const auto level = decimal(words[1], 31);
      const auto mhz = decimal(words[2], 99999);
      const auto mv = words.size() == 4 ? decimal(words[3], 9999) : std::nullopt;
      // An empty `mv` stands for both a three-word edit and an unreadable voltage; the word count
      // tells them apart.
      if (!level || !mhz || *mhz == 0 || (words.size() == 4 && (!mv || *mv == 0))) {
        return "a level, clock or voltage that is no number the driver takes";
      }
      return clock_edit_refusal(folders, *level, *mhz, mv);
    }
    case AmdgpuControl::power_cap: {
      if (folders.hwmon.empty()) return "the card has no power cap";
      const auto cap = decimal(value, 100000000000ull);
      const auto max = file_number(folders.hwmon + "/power1_cap_max");
      const auto min = file_number(folders.hwmon + "/power1_cap_min");
      // The highest cap must be known, while a missing lowest one counts as 0. With a maximum of
      // 300000000, 250000000 passes, but 300000001 and 0 are refused.
      if (!max) return "the card names no highest power cap";
      if (!cap || *cap == 0 || *cap > *max || *cap < min.value_or(0)) {
        return "a power cap outside the card's " + std::to_string(min.value_or(0)) + ".." +
               std::to_string(*max) + " microwatts";
      }
      return {};
    }
  }
  // Reached only by a control outside the cases above; the text is not empty, so it counts as a
  // refusal.
  return "no control of the card";
}

int write_amdgpu_control(const AmdgpuCardFolders& folders, AmdgpuControl control,
                         const std::string& value) {
  const std::string path = amdgpu_control_path(folders, control);
  if (path.empty()) return ENOENT;
  // Without O_CREAT a missing control gives ENOENT instead of a new file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return errno;
  const std::string line = value + "\n";
  ssize_t written = -1;
  do {
    // The line goes out in one call because sysfs hands each write to the driver as a command of
    // its own; a short count becomes EIO rather than a second write with the rest.
    written = ::write(fd, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  // Taken before close(), which may overwrite errno.
  const int error =
      written < 0 ? errno : (static_cast<std::size_t>(written) == line.size() ? 0 : EIO);
  ::close(fd);
  return error;
}

}  // namespace velquor_helper
