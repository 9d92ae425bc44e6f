#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

// Icon files by icon name, looked up the way the desktop's icon themes are: the folders of a
// theme whose size matches the one asked for first, else the nearest size; then the themes it
// inherits, then "hicolor" (where programs install their icons), then the loose picture folders.
class IconThemes {
 public:
  // The largest icon size and scale a theme's folder may give (its index is anyone's to write):
  // a folder beyond them is left out, and every size computation stays far inside an int.
  static constexpr int kMaxIconSize = 16384;
  static constexpr int kMaxIconScale = 16;

  // One size folder of a theme, as its index describes it: sizes within 0..kMaxIconSize, the
  // scale within 1..kMaxIconScale.
  struct SizeFolder {
    enum class Kind { fixed, scalable, threshold };
    QString path;  // below the theme's folder
    int size = 0;
    int scale = 1;
    Kind kind = Kind::threshold;
    int min_size = 0;
    int max_size = 0;
    int threshold = 2;

    // Whether its pictures serve `wanted` pixels as they are.
    bool matches(int wanted) const;
    // How many pixels its pictures lie from `wanted`; 0 for every size they serve.
    qint64 distance(int wanted) const;
  };

  // What a theme's index.theme says: the themes it inherits and its size folders (those with
  // sizes out of bounds left out). `is_theme` is false without an "Icon Theme" group.
  struct Index {
    bool is_theme = false;
    QStringList inherits;
    std::vector<SizeFolder> folders;
  };
  static Index read_index(const QByteArray& text);

  // The value of `key` in the group `group` of a settings file in the form of an index.theme
  // (KDE's kdeglobals, GTK's settings.ini), without the quotes a hand-written file may put
  // around it; empty when absent.
  static QString setting_value(const QByteArray& text, const QString& group, const QString& key);

  // `base_dirs`: folders that hold themes, most important first; `themes`: the themes to search
  // before "hicolor", the user's first; `pixmap_dirs`: folders of loose pictures.
  IconThemes(QStringList base_dirs, QStringList themes, QStringList pixmap_dirs);

  // The file of the icon `name` nearest `size` pixels; empty when no theme has it. A name that
  // ends in a picture suffix is looked up without it.
  QString find(const QString& name, int size);

  // The icon theme the user chose in the desktop's settings, read from the configuration folders
  // `config_dirs` (the user's first; the first folder that names a theme holds): KDE's
  // "kdeglobals" ([Icons] Theme) and GTK's "gtk-4.0/settings.ini", then "gtk-3.0/settings.ini"
  // ([Settings] gtk-icon-theme-name), KDE's first when `desktop` (XDG_CURRENT_DESKTOP, a
  // colon-separated list) names KDE, GTK's first otherwise. Empty when none names a theme that
  // can be a theme folder's name.
  static QString configured_theme(const QStringList& config_dirs, const QString& desktop);

 private:
  struct Theme;

  const Theme* theme(const QString& name);
  QString find_in(const Theme& theme, const QString& name, int size) const;

  QStringList base_dirs_;
  QStringList themes_;
  QStringList pixmap_dirs_;
  // Themes read so far, by name (a missing theme is kept as null). Guarded: image requests may
  // come from any thread.
  std::mutex mutex_;
  QHash<QString, std::shared_ptr<const Theme>> loaded_;
};
