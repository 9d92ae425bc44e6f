#pragma once

#include <QHash>
#include <QObject>

class NetworkTables;
class QTimer;

// What the system's connection manager says of one interface's internet access.
struct InterfaceInternetConnectivity {
  bool ipv4Internet = false;
  bool ipv6Internet = false;
};

// Turns the system's network change events (links, addresses, routes) into one signal,
// connectivityChanged(), once a burst of events has been quiet for a second; on demand it tells
// per interface whether the connection manager sees IPv4 and IPv6 internet there. GUI thread.
class ConnectivityMonitor : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDefaultDebounceMs = 1000;

  // `tables` must outlive the monitor; `debounceMs` is the quiet time that ends a burst.
  ConnectivityMonitor(NetworkTables* tables, QObject* parent = nullptr,
                      int debounceMs = kDefaultDebounceMs);
  ~ConnectivityMonitor() override;

  // Subscribes to the change events; true when subscribed (also when it already was).
  bool start();
  void stop();
  bool isRunning() const { return running_; }
  // Empty while not running, and where no connection manager reports.
  QHash<int, InterfaceInternetConnectivity> interfaceConnectivity() const;

 signals:
  void connectivityChanged();

 private:
  void onSystemChange();

  NetworkTables* tables_;
  QTimer* debounce_;
  bool running_ = false;
};
