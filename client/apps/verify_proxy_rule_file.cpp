#include "client/apps/verify_proxy_rule_file.h"

#include <QString>
#include <QStringDecoder>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "client/apps/proxy_rule_parser.h"

namespace {

constexpr const char* kReadError = "Exception opening/reading file";
constexpr const char* kLineEnd = "\r\n";
// Rule files are small texts; anything larger is not one.
constexpr std::uintmax_t kMaxFileSize = 64u * 1024 * 1024;

bool read_file(const std::string& path, std::string& out) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // Only regular files: a directory, a device or a pipe could fail late or never end.
  if (error || !std::filesystem::is_regular_file(status)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileSize) return false;
  try {
    std::ifstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    std::ostringstream text;
    if (size != 0) text << file.rdbuf();
    out = text.str();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string position_text(const ParseDiagnostics& diagnostics) {
  if (diagnostics.failure_line == 0) return {};
  return " (line " + std::to_string(diagnostics.failure_line) + ", column " +
         std::to_string(diagnostics.failure_column) + ")";
}

}  // namespace

std::string verify_proxy_rule_file(const std::string& path) {
  std::string bytes;
  if (!read_file(path, bytes)) return kReadError;
  // Rule files are UTF-8 text: bytes that are not would be read as replacement characters and
  // could hide a broken name or pattern.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text =
      utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (utf8.hasError()) {
    const qsizetype bad = text.indexOf(QChar::ReplacementCharacter);
    std::string where;
    if (bad >= 0) {
      const QStringView before = QStringView(text).left(bad);
      where = " (line " + std::to_string(before.count(QLatin1Char('\n')) + 1) + ")";
    }
    return std::string("Error:") + kLineEnd + "The file is not UTF-8 text" + where + kLineEnd;
  }

  ParseDiagnostics diagnostics;
  ProxyRuleList rules;
  try {
    rules = parse_proxy_rules(text, std::make_shared<DatacenterTable>(),
                              std::make_shared<IpGroupTable>(), &diagnostics);
  } catch (const std::exception& e) {
    return std::string("Error:") + kLineEnd + e.what() + position_text(diagnostics) + kLineEnd;
  }

  std::string lines;
  bool default_seen = false;
  bool semi_auto_seen = false;
  for (const auto& rule : *rules) {
    if (rule->type == ProxyRule::Default && rule->defaults) {
      if (default_seen) lines.append("Allow only one default rule").append(kLineEnd);
      if (rule->defaults->semi_auto_fs && semi_auto_seen) {
        lines.append("Multiple definitions of value: semi automatic FS").append(kLineEnd);
      }
      default_seen = true;
      semi_auto_seen = semi_auto_seen || rule->defaults->semi_auto_fs.has_value();
    }
    if (rule->errors) {
      for (const std::string& error : *rule->errors) {
        lines += "Rule was not parsed or parsed incompletely: " + error + kLineEnd;
      }
    }
  }
  for (const std::string& warning : diagnostics.warnings) {
    lines += "Rule was not parsed or parsed incompletely: " + warning + kLineEnd;
  }
  if (lines.empty()) return "Success";
  return std::string("Error:") + kLineEnd + lines;
}
