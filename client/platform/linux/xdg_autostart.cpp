#include "client/platform/linux/xdg_autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>
#include <stdexcept>

namespace {

// File names keep to a plain set of characters, so a name can never leave the folder.
QString file_stem(const QString& name) {
  QString stem;
  for (const QChar c : name) {
    const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                       (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                       (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
                       c == QLatin1Char('_') || c == QLatin1Char('.');
    stem += plain ? c : QLatin1Char('_');
  }
  if (stem.isEmpty() || stem.startsWith(QLatin1Char('.'))) stem.prepend(QLatin1Char('_'));
  return stem;
}

// A value of a desktop entry's key: no line breaks, backslashes escaped.
QString string_value(const QString& text) {
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) {
      throw std::invalid_argument("a control character cannot be part of a logon entry");
    }
  }
  QString value = text;
  value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  return value;
}

// Letters, digits and "-_=./,:" need no quotes on an Exec line.
bool is_plain_argument(const QString& argument) {
  if (argument.isEmpty()) return false;
  for (const QChar c : argument) {
    const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                       (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                       (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                       QStringLiteral("-_=./,:").contains(c);
    if (!plain) return false;
  }
  return true;
}

}  // namespace

XdgAutostart::XdgAutostart(QString folder) : folder_(std::move(folder)) {}

QString XdgAutostart::folder() const {
  if (!folder_.isEmpty()) return folder_;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart");
}

QString XdgAutostart::entry_path(const QString& name) const {
  return folder() + QLatin1Char('/') + file_stem(name) + QStringLiteral(".desktop");
}

QString XdgAutostart::quote_exec_argument(const QString& argument) {
  // Inside double quotes the characters " ` $ and \ are escaped with a backslash; "%" starts a
  // field code and is doubled. The string-value escape of the backslashes comes on top.
  QString quoted;
  for (const QChar c : argument) {
    if (c.category() == QChar::Other_Control) {
      throw std::invalid_argument("a control character cannot be part of a logon entry");
    }
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
        c == QLatin1Char('\\')) {
      quoted += QLatin1Char('\\');
    } else if (c == QLatin1Char('%')) {
      quoted += QLatin1Char('%');
    }
    quoted += c;
  }
  return string_value(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

bool XdgAutostart::is_enabled(const QString& name) {
  QFile file(entry_path(name));
  if (!file.open(QIODevice::ReadOnly)) return false;
  return starts_at_login(file.readAll());
}

bool XdgAutostart::starts_at_login(const QByteArray& entry) {
  // The keys of the entry's main group as the session reads them: the last of each key counts,
  // localised variants and comments do not.
  bool in_group = false;
  bool has_group = false;
  std::optional<bool> hidden;
  std::optional<bool> gnome_enabled;
  const auto boolean = [](const QByteArray& value) -> std::optional<bool> {
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return std::nullopt;
  };
  for (const QByteArray& raw : entry.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (line.startsWith('[')) {
      in_group = line == "[Desktop Entry]";
      has_group = has_group || in_group;
      continue;
    }
    if (!in_group) continue;
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0) continue;
    const QByteArray key = line.left(equals).trimmed();
    const QByteArray value = line.mid(equals + 1).trimmed();
    if (key == "Hidden") hidden = boolean(value);
    if (key == "X-GNOME-Autostart-enabled") gnome_enabled = boolean(value);
  }
  // A file without the group is no entry; a hidden one counts as deleted, and GNOME's switch off
  // leaves the file in place.
  return has_group && !hidden.value_or(false) && gnome_enabled.value_or(true);
}

void XdgAutostart::enable(const QString& name, const LogonEntry& entry) {
  if (!QFileInfo(entry.program).isAbsolute()) {
    throw std::runtime_error("The program of a logon entry must be given by absolute path");
  }
  QString exec = quote_exec_argument(entry.program);
  for (const QString& argument : entry.arguments) {
    exec +=
        QLatin1Char(' ') + (is_plain_argument(argument) ? argument : quote_exec_argument(argument));
  }

  QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
  text += QStringLiteral("Name=") + string_value(name) + QLatin1Char('\n');
  text += QStringLiteral("Exec=") + exec + QLatin1Char('\n');
  if (!entry.working_directory.isEmpty()) {
    text += QStringLiteral("Path=") + string_value(entry.working_directory) + QLatin1Char('\n');
  }
  text += QStringLiteral("Terminal=false\nX-GNOME-Autostart-enabled=true\n");

  const QString dir = folder();
  if (!QDir().mkpath(dir)) {
    throw std::runtime_error("Cannot create the autostart folder " + dir.toStdString());
  }
  QSaveFile file(entry_path(name));
  if (!file.open(QIODevice::WriteOnly)) {
    throw std::runtime_error("Cannot save the logon entry: " + file.errorString().toStdString());
  }
  file.write(text.toUtf8());
  if (!file.commit()) {
    throw std::runtime_error("Cannot save the logon entry: " + file.errorString().toStdString());
  }
}

void XdgAutostart::disable(const QString& name) {
  QFile file(entry_path(name));
  if (!file.exists()) return;
  if (!file.remove()) {
    throw std::runtime_error("Cannot remove the logon entry: " + file.errorString().toStdString());
  }
}
