#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class FileAccess;

// One INI document of a game's configuration, changed only where a key already exists: sections,
// keys, comments and their order stay as the game wrote them. Section and key names are
// compared without regard to case; several values per key and multi-line values are off, and
// lines are written as "key=value" with CR LF ends.
class IniPatcher {
 public:
  // Loads `text`; text the reader cannot take gives an empty document and a Warning.
  explicit IniPatcher(const std::string& text);
  ~IniPatcher();
  IniPatcher(const IniPatcher&) = delete;
  IniPatcher& operator=(const IniPatcher&) = delete;

  // The whole document, without a byte-order mark.
  std::string to_string() const;
  // The value of an existing key (an empty value counts as existing).
  std::optional<std::string> get_value(const std::string& section, const std::string& key) const;
  // Replaces the value of an existing key; false, changing nothing, when the key is missing or the
  // value holds a line break or NUL (it would write lines of its own).
  bool set_existing_value(const std::string& section, const std::string& key,
                          const std::string& value);

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

// The whole file, or nothing when it cannot be opened; an empty file gives an empty string.
std::optional<std::string> read_text_file(const std::filesystem::path& path);
// Replaces the file's content through the temporary file beside it (the path with
// ".velquor-tmp" appended); true when the file now holds exactly `bytes`.
bool write_file_atomically(FileAccess& files, const std::filesystem::path& path,
                           const std::string& bytes);
std::string path_to_utf8(const std::filesystem::path& path);

// The suffix of the temporary file beside a written file.
inline constexpr char kTemporaryFileSuffix[] = ".velquor-tmp";
