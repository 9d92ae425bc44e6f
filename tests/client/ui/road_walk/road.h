#pragma once

// The program as `make run` starts it (scripts/run-program without a display, so under its
// private Xvfb server, against velquor-testbed with the demo data and the demo game), seen
// through the accessibility bus and used through the display's pointer and keyboard.

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include "tests/client/ui/road_walk/screen_reader.h"

namespace road_walk {

// Which shown objects a step looks for.
struct Match {
  QString text;          // the name holds this text (empty: any name)
  bool exact = false;    // the name is this text, whole
  quint32 role = 0;      // this AT-SPI role (0: any)
  QRect within;          // inside this area of the screen (empty: anywhere)
  bool matches(const Shown& shown) const;
};

class Road {
 public:
  Road();
  ~Road();

  // Starts the run (its run folder kept across restarts, so the settings stay) and waits until
  // the window shows `first` (a text of the first page).
  bool start(const QString& first, QString* error);
  // Closes the program as a user's window close or Ctrl+C does; the run ends with it.
  void stop();

  QList<Shown> shown() const { return reader_.snapshot(); }
  // The first shown object that matches, waited for up to `ms`.
  std::optional<Shown> waitFor(const Match& match, int ms = 15000);
  // Waits until nothing shown matches.
  bool waitGone(const Match& match, int ms = 15000);
  std::optional<Shown> waitFor(const QString& text, int ms = 15000) {
    return waitFor(Match{text, false, 0, {}}, ms);
  }
  // Every shown name, one a line (what a failed step prints).
  QString describe() const;

  // A user's hands on the display.
  void click(const QPoint& at);
  void click(const Shown& shown) { click(shown.centre()); }
  void type(const QString& text);
  void key(const QString& name);
  // Several of velquor-screen-input's steps in one go ("key", "BackSpace", "click", "10", "20").
  void hands(const QStringList& steps);
  // Clicks a shown object that matches, once it is shown; false when it never is.
  bool clickOn(const Match& match, int ms = 15000);
  bool clickOn(const QString& text, int ms = 15000) { return clickOn(Match{text, false, 0, {}}, ms); }

  // The screen as it is now, into the page tour: build/test-artifacts/pages/<page>/walk-<state>.png.
  void picture(const QString& page, const QString& state);

  // The port of the run's testbed web API (empty before the testbed has said it is ready).
  QString testbedWebPort() const;
  // A POST to one of the run's testbed control resources (/testbed/<resource>); false when it
  // was not answered with 200.
  bool testbed(const QString& resource, const QByteArray& json);

  QString runFolder() const { return run_.path(); }
  QString logText() const;
  const ScreenReader& reader() const { return reader_; }
  qint64 programPid() const { return program_pid_; }

 private:
  QProcessEnvironment displayEnvironment() const;

  QTemporaryDir run_;
  QProcess runner_;
  ScreenReader reader_;
  qint64 program_pid_ = 0;
  QString display_;
  QString xauthority_;
  int starts_ = 0;
};

}  // namespace road_walk
