#pragma once

#include <QObject>

// A speed test run; the scanner and QML read its states.
class Speedtest : public QObject {
  Q_OBJECT

 public:
  enum State {
    Ready = 0,
    FetchConfig = 1,
    FetchServers = 2,
    FindBestServer = 3,
    BufferbloatPreTest = 4,
    DownloadPreTest = 5,
    DownloadTest = 6,
    UploadPreTest = 7,
    UploadTest = 8,
    Done = 9,
  };
  Q_ENUM(State)

  explicit Speedtest(QObject* parent = nullptr);
  ~Speedtest() override;
};
