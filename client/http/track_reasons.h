#pragma once

#include <QObject>

// Stand-in of the usage-event catalogue until the telemetry issue lands it: the events the
// widget kit reports, with their catalogue numbers.
class TrackReasons : public QObject {
  Q_OBJECT

 public:
  enum Event {
    TOPBAR_CLOSE_CLICKED = 160,
    TOPBAR_MINIMIZE_CLICKED = 162,
  };
  Q_ENUM(Event)
};
