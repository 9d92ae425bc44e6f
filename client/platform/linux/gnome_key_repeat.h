#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "client/platform/filter_keys.h"

class CommandRunner;

// The key repeat of a GNOME session on Wayland: its compositor repeats held keys for every
// program as the user's settings say (org.gnome.desktop.peripherals.keyboard: "repeat",
// "delay" and "repeat-interval", in milliseconds) and applies a change of them at once. They are
// the user's stored settings, kept across sessions: set() writes them (persistent()). Read and
// written with GIO's tool (gsettings); answers kNotSupported where the schema is not installed.
class GnomeKeyRepeat : public FilterKeys {
 public:
  static inline const QString kSchema = QStringLiteral("org.gnome.desktop.peripherals.keyboard");
  // The file of gsettings-desktop-schemas that holds it.
  static inline const QString kSchemaFile =
      QStringLiteral("org.gnome.desktop.peripherals.gschema.xml");

  struct Places {
    QString gsettings = QStringLiteral("/usr/bin/gsettings");
    QString env = QStringLiteral("/usr/bin/env");
    // Variables the tool runs with ("GSETTINGS_BACKEND=keyfile", ...); none: the session's.
    QStringList environment;
    // The system's data folders, where the schemas are installed.
    QStringList data_dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  };

  GnomeKeyRepeat(CommandRunner& commands, Places places);

  std::uint32_t get(FilterKeysSettings* settings) override;
  std::uint32_t set(const FilterKeysSettings& settings) override;
  Absence absence() override;
  bool persistent() override { return true; }

 private:
  // The tool's answer, or nothing (its failure's code in `error`).
  std::optional<QString> run(const QStringList& arguments, std::uint32_t* error);

  CommandRunner& commands_;
  Places places_;
};
