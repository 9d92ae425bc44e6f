#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileAccess;

// One INI document of a game's configuration, changed only where a key already exists: every
// line that is not changed is written back as it was read, byte for byte (its spacing, comments,
// repeated keys, line end and a byte-order mark included). Section and key names are compared
// without regard to case; a key that appears more than once is read and changed where it appears
// last, where it takes effect. A changed line is written as "key=value" with its own line end.
class IniPatcher {
 public:
  // Reads `text`. A text that does not read as INI throughout (a section header without its
  // closing bracket, which leaves the following keys without a section, or a NUL byte) gives a
  // document without keys that writes `text` back unchanged, and a Warning.
  explicit IniPatcher(std::string text);

  // Whether every line of the text was understood; false: nothing can be read or changed.
  bool readable() const { return readable_; }
  // The whole document.
  std::string to_string() const;
  // The value of an existing key (an empty value counts as existing).
  std::optional<std::string> get_value(const std::string& section, const std::string& key) const;
  // Replaces the value of an existing key; false, changing nothing, when the key is missing or the
  // value holds a line break or NUL (it would write lines of its own). A value equal to the one
  // the key has leaves its line as it is.
  bool set_existing_value(const std::string& section, const std::string& key,
                          const std::string& value);

 private:
  struct Line {
    std::string text;    // without its line end
    std::string ending;  // "\r\n", "\n", "\r", or nothing for a last line without one
    // Set for a "key=value" line: the key as written (trimmed), its section and value (trimmed).
    bool is_key = false;
    std::size_t section = 0;
    std::string key;
    std::string value;
  };
  // The line where `key` of `section` takes effect; none when the document lacks it.
  std::optional<std::size_t> find(const std::string& section, const std::string& key) const;

  std::string original_;
  bool readable_ = true;
  std::string byte_order_mark_;
  // Section names in the order read; the first is the unnamed one above the first header.
  std::vector<std::string> sections_{std::string()};
  std::vector<Line> lines_;
};

// Whether two section or key names are the same name to the INI document: without regard to the
// case of ASCII letters.
bool same_ini_name(std::string_view a, std::string_view b);

// The whole file, or nothing when it cannot be opened; an empty file gives an empty string.
std::optional<std::string> read_text_file(const std::filesystem::path& path);
// Replaces the file's content through the temporary file beside it (the path with
// ".velquor-tmp" appended); true when the file now holds exactly `bytes`.
bool write_file_atomically(FileAccess& files, const std::filesystem::path& path,
                           const std::string& bytes);
std::string path_to_utf8(const std::filesystem::path& path);

// The suffix of the temporary file beside a written file.
inline constexpr char kTemporaryFileSuffix[] = ".velquor-tmp";
