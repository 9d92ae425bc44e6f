#pragma once

#include <QByteArray>
#include <QString>

#include "client/platform/logon_startup.h"

// Logon entries as XDG autostart desktop entries: "<name>.desktop" in the user's autostart
// folder ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart). An entry is written whole into
// a temporary file that then replaces the old one, so a failed write leaves the old entry. An
// entry is on as the desktop reads it: the desktop's own start-up tools switch one off inside
// its file (Hidden=true, X-GNOME-Autostart-enabled=false) rather than removing it.
class XdgAutostart : public LogonStartup {
 public:
  // `folder`: the autostart folder; empty: the user's.
  explicit XdgAutostart(QString folder = {});

  bool is_enabled(const QString& name) override;
  void enable(const QString& name, const LogonEntry& entry) override;
  void disable(const QString& name) override;

  // The file of an entry.
  QString entry_path(const QString& name) const;

  // Whether the session starts the program of the entry with this text at login.
  static bool starts_at_login(const QByteArray& entry);

  // One argument of an Exec line, quoted as the desktop-entry format wants it (and with the
  // escapes of its string values); throws std::invalid_argument for a line break or a
  // control character, which no Exec line can hold.
  static QString quote_exec_argument(const QString& argument);

 private:
  QString folder() const;

  QString folder_;
};
