#pragma once

#include <QObject>
#include <QVariantMap>

// Stand-in of the usage-event tracker until the telemetry issue lands it: takes the reports the
// widget kit sends and logs them. Replaced whole by the real tracker.
class TrackManager : public QObject {
  Q_OBJECT

 public:
  explicit TrackManager(QObject* parent = nullptr);

  Q_INVOKABLE void track(int event, const QVariantMap& properties = {});
};
