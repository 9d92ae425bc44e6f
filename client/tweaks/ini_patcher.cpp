#include "client/tweaks/ini_patcher.h"

#include <QByteArray>
#include <QString>

// Narrow UTF-8 documents only (no wide-character conversion); the reader's code is compiled here,
// its one user.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "client/log/log.h"
#include "client/platform/file_access.h"

struct IniPatcher::Document {
  // UTF-8 text, one value per key, no multi-line values; case-insensitive names.
  CSimpleIniA ini{true, false, false};
};

namespace {

bool breaks_lines(const char* name) {
  for (; *name; ++name) {
    if (*name == '\r' || *name == '\n') return true;
  }
  return false;
}

// A section header without its closing bracket is read as a name that runs over the following
// lines; written back, such a name would read differently each time and the file would grow by
// a line per pass. Such a file counts as damaged.
bool has_broken_names(const CSimpleIniA& ini) {
  CSimpleIniA::TNamesDepend sections;
  ini.GetAllSections(sections);
  for (const auto& section : sections) {
    if (breaks_lines(section.pItem)) return true;
    CSimpleIniA::TNamesDepend keys;
    ini.GetAllKeys(section.pItem, keys);
    for (const auto& key : keys) {
      if (breaks_lines(key.pItem)) return true;
    }
  }
  return false;
}

}  // namespace

IniPatcher::IniPatcher(const std::string& text) : document_(std::make_unique<Document>()) {
  document_->ini.SetSpaces(false);
  if (document_->ini.LoadData(text.data(), text.size()) < 0 || has_broken_names(document_->ini)) {
    log_warning("[IniPatcher] Failed to parse ini content, starting from an empty document");
    document_->ini.Reset();
  }
}

IniPatcher::~IniPatcher() = default;

std::string IniPatcher::to_string() const {
  std::string written;
  document_->ini.Save(written, false);
  // The reader writes this system's line ends; the games' files have CR LF.
  std::string text;
  text.reserve(written.size() + written.size() / 16);
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '\n' && (i == 0 || written[i - 1] != '\r')) text += '\r';
    text += written[i];
  }
  return text;
}

std::optional<std::string> IniPatcher::get_value(const std::string& section,
                                                 const std::string& key) const {
  const char* value = document_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  if (!value) return std::nullopt;
  return std::string(value);
}

bool IniPatcher::set_existing_value(const std::string& section, const std::string& key,
                                    const std::string& value) {
  if (!get_value(section, key)) return false;
  if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return false;
  return document_->ini.SetValue(section.c_str(), key.c_str(), value.c_str(), nullptr, false) >= 0;
}

std::optional<std::string> read_text_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool write_file_atomically(FileAccess& files, const std::filesystem::path& path,
                           const std::string& bytes) {
  std::filesystem::path temporary = path;
  temporary += kTemporaryFileSuffix;
  return files.replace_file(QString::fromStdString(path_to_utf8(path)),
                            QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                            QString::fromStdString(path_to_utf8(temporary)));
}

std::string path_to_utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
