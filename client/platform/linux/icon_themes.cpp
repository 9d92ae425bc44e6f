#include "client/platform/linux/icon_themes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace {

const char* const kIconSuffixes[] = {"png", "svg", "xpm"};
const QString kFallbackTheme = QStringLiteral("hicolor");

// The groups of an index.theme file, or of a settings file of the same form: group name -> key
// -> value (later keys overwrite).
std::map<QString, std::map<QString, QString>> read_groups(const QByteArray& text) {
  std::map<QString, std::map<QString, QString>> groups;
  QTextStream stream(text);
  std::map<QString, QString>* group = nullptr;
  while (!stream.atEnd()) {
    const QString line = stream.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      group = &groups[line.mid(1, line.size() - 2)];
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (!group || equals <= 0) continue;
    (*group)[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
  }
  return groups;
}

// The whole file; empty when it cannot be read.
QByteArray read_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QStringList comma_list(const QString& value) {
  QStringList items;
  for (const QString& item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    if (!item.trimmed().isEmpty()) items << item.trimmed();
  }
  return items;
}

// A theme is one folder below each base folder: a name that could lead elsewhere is none.
bool is_theme_name(const QString& name) {
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         name != QLatin1String(".") && name != QLatin1String("..");
}

}  // namespace

bool IconThemes::SizeFolder::matches(int wanted) const {
  if (scale != 1) return false;
  switch (kind) {
    case Kind::fixed:
      return size == wanted;
    case Kind::scalable:
      return min_size <= wanted && wanted <= max_size;
    case Kind::threshold:
      return size - threshold <= wanted && wanted <= size + threshold;
  }
  return false;
}

qint64 IconThemes::SizeFolder::distance(int wanted) const {
  qint64 low = qint64(size) * scale;
  qint64 high = low;
  if (kind == Kind::scalable) {
    low = qint64(min_size) * scale;
    high = qint64(max_size) * scale;
  } else if (kind == Kind::threshold) {
    low = qint64(size - threshold) * scale;
    high = qint64(size + threshold) * scale;
  }
  if (wanted < low) return low - wanted;
  if (wanted > high) return wanted - high;
  return 0;
}

IconThemes::Index IconThemes::read_index(const QByteArray& text) {
  Index index;
  const auto groups = read_groups(text);
  const auto main = groups.find(QStringLiteral("Icon Theme"));
  if (main == groups.end()) return index;
  index.is_theme = true;
  const auto value = [](const std::map<QString, QString>& group, const char* key) {
    const auto it = group.find(QString::fromLatin1(key));
    return it == group.end() ? QString() : it->second;
  };
  index.inherits = comma_list(value(main->second, "Inherits"));
  QStringList folders = comma_list(value(main->second, "Directories"));
  folders << comma_list(value(main->second, "ScaledDirectories"));
  folders.removeDuplicates();
  for (const QString& folder : folders) {
    const auto group = groups.find(folder);
    if (group == groups.end()) continue;
    const auto number = [&](const char* key, int fallback) {
      bool read = false;
      const int n = value(group->second, key).toInt(&read);
      return read ? n : fallback;
    };
    SizeFolder entry;
    entry.path = folder;
    entry.size = number("Size", 0);
    entry.scale = std::max(1, number("Scale", 1));
    if (entry.size <= 0 || entry.size > kMaxIconSize || entry.scale > kMaxIconScale) continue;
    // Limits beyond the bounds mean "any size": the bounds serve as well.
    entry.min_size = std::clamp(number("MinSize", entry.size), 0, kMaxIconSize);
    entry.max_size = std::clamp(number("MaxSize", entry.size), 0, kMaxIconSize);
    entry.threshold = std::clamp(number("Threshold", 2), 0, kMaxIconSize);
    const QString type = value(group->second, "Type");
    if (type == QLatin1String("Fixed")) {
      entry.kind = SizeFolder::Kind::fixed;
    } else if (type == QLatin1String("Scalable")) {
      entry.kind = SizeFolder::Kind::scalable;
    }
    index.folders.push_back(entry);
  }
  return index;
}

QString IconThemes::setting_value(const QByteArray& text, const QString& group,
                                  const QString& key) {
  const auto groups = read_groups(text);
  const auto found = groups.find(group);
  if (found == groups.end()) return {};
  const auto value = found->second.find(key);
  if (value == found->second.end()) return {};
  QString setting = value->second;
  if (setting.size() >= 2 && setting.front() == setting.back() &&
      (setting.front() == QLatin1Char('"') || setting.front() == QLatin1Char('\''))) {
    setting = setting.mid(1, setting.size() - 2).trimmed();
  }
  return setting;
}

// One theme: the folders where it is installed and what its index says.
struct IconThemes::Theme {
  QStringList roots;  // <base>/<theme name> folders that exist
  Index index;
};

IconThemes::IconThemes(QStringList base_dirs, QStringList themes, QStringList pixmap_dirs)
    : base_dirs_(std::move(base_dirs)),
      themes_(std::move(themes)),
      pixmap_dirs_(std::move(pixmap_dirs)) {
  themes_.removeAll(kFallbackTheme);
  themes_ << kFallbackTheme;
}

const IconThemes::Theme* IconThemes::theme(const QString& name) {
  if (const auto it = loaded_.constFind(name); it != loaded_.constEnd()) return it->get();
  if (!is_theme_name(name)) {
    loaded_.insert(name, nullptr);
    return nullptr;
  }
  auto theme = std::make_shared<Theme>();
  for (const QString& base : base_dirs_) {
    const QString root = base + QLatin1Char('/') + name;
    if (!QFileInfo(root).isDir()) continue;
    theme->roots << root;
    // The first folder with a theme's index describes the theme.
    if (!theme->index.is_theme) {
      theme->index = read_index(read_file(root + QStringLiteral("/index.theme")));
    }
  }
  if (theme->roots.isEmpty() || !theme->index.is_theme) {
    loaded_.insert(name, nullptr);
    return nullptr;
  }
  loaded_.insert(name, theme);
  return theme.get();
}

QString IconThemes::find_in(const Theme& theme, const QString& name, int size) const {
  QString closest;
  qint64 closest_distance = std::numeric_limits<qint64>::max();
  for (const SizeFolder& folder : theme.index.folders) {
    const bool matches = folder.matches(size);
    const qint64 distance = folder.distance(size);
    if (!matches && distance >= closest_distance) continue;
    for (const QString& root : theme.roots) {
      for (const char* suffix : kIconSuffixes) {
        const QString file =
            QStringLiteral("%1/%2/%3.%4").arg(root, folder.path, name, QString::fromLatin1(suffix));
        if (!QFileInfo(file).isFile()) continue;
        if (matches) return file;
        if (distance < closest_distance) {
          closest = file;
          closest_distance = distance;
        }
      }
    }
  }
  return closest;
}

QString IconThemes::find(const QString& given, int size) {
  QString name = given;
  for (const char* suffix : kIconSuffixes) {
    const QString dotted = QLatin1Char('.') + QString::fromLatin1(suffix);
    if (name.endsWith(dotted)) name.chop(dotted.size());
  }
  // An icon name is one file name: anything that could leave the theme's folders is no icon.
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..")) return {};
  std::lock_guard lock(mutex_);
  QSet<QString> visited;
  // Depth first through each theme's parents, the fallback theme last of all.
  std::function<QString(const QString&)> search = [&](const QString& theme_name) -> QString {
    if (visited.contains(theme_name)) return {};
    visited.insert(theme_name);
    const Theme* found = theme(theme_name);
    if (!found) return {};
    QString file = find_in(*found, name, size);
    if (!file.isEmpty()) return file;
    for (const QString& parent : found->index.inherits) {
      if (parent == kFallbackTheme) continue;
      file = search(parent);
      if (!file.isEmpty()) return file;
    }
    return {};
  };
  for (const QString& theme_name : themes_) {
    const QString file = search(theme_name);
    if (!file.isEmpty()) return file;
  }
  for (const QString& folder : pixmap_dirs_) {
    for (const char* suffix : kIconSuffixes) {
      const QString file =
          QStringLiteral("%1/%2.%3").arg(folder, name, QString::fromLatin1(suffix));
      if (QFileInfo(file).isFile()) return file;
    }
  }
  return {};
}

QString IconThemes::configured_theme(const QStringList& config_dirs, const QString& desktop) {
  struct Source {
    QString file;
    QString group;
    QString key;
  };
  const Source kde{QStringLiteral("kdeglobals"), QStringLiteral("Icons"), QStringLiteral("Theme")};
  const QString gtk_key = QStringLiteral("gtk-icon-theme-name");
  const Source gtk4{QStringLiteral("gtk-4.0/settings.ini"), QStringLiteral("Settings"), gtk_key};
  const Source gtk3{QStringLiteral("gtk-3.0/settings.ini"), QStringLiteral("Settings"), gtk_key};
  bool on_kde = false;
  for (const QString& name : desktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    if (name.trimmed().compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0) on_kde = true;
  }
  const std::vector<Source> sources =
      on_kde ? std::vector<Source>{kde, gtk4, gtk3} : std::vector<Source>{gtk4, gtk3, kde};
  for (const Source& source : sources) {
    for (const QString& folder : config_dirs) {
      const QString name = setting_value(read_file(folder + QLatin1Char('/') + source.file),
                                         source.group, source.key);
      if (name.isEmpty()) continue;
      if (is_theme_name(name)) return name;
      // A value that is no theme's name does not hide the next folder's.
    }
  }
  return {};
}
