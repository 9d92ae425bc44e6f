#pragma once

// Reads a running program's window as assistive technology does: over the accessibility bus
// (AT-SPI on D-Bus) it walks the accessible objects the program shows, with their names, roles
// and places on the screen. Together with clicks and typing on the display (velquor-screen-input)
// a test sees and uses the window as a user does, from outside the program.

#include <QDBusConnection>
#include <QList>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace road_walk {

// One accessible object the window shows.
struct Shown {
  QString service;
  QString path;
  QString name;
  quint32 role = 0;
  QRect extents;  // screen coordinates
  bool checked = false;
  bool enabled = true;
  bool editable = false;
  QPoint centre() const { return extents.center(); }
};

class ScreenReader {
 public:
  // Connects to the accessibility bus of the session bus this process has. False (with `error`)
  // when there is none.
  bool connect(QString* error);
  // The application whose process is `pid`, once it has registered (waits up to `ms`).
  bool findApplication(qint64 pid, int ms, QString* error);
  // Everything the application shows now: the objects whose state says "showing", in tree order.
  QList<Shown> snapshot() const;
  // The editable text of an entry.
  QString textOf(const Shown& entry) const;

 private:
  std::optional<QDBusConnection> bus_;
  QString application_service_;
  QString application_path_;
  int connections_ = 0;
};

}  // namespace road_walk
