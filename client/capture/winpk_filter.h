#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "client/netbase/packet_headers.h"
#include "client/platform/packet_divert.h"

class WinpkFilter;

// One adapter that the capture thread works on: switched into diverting mode, with an event
// that the driver sets while frames of the adapter wait. Released (mode back to normal, queue
// flushed, event detached) when destroyed.
class WinpkFilterAdapter : public QObject {
  Q_OBJECT

 public:
  explicit WinpkFilterAdapter(WinpkFilter* parent);
  ~WinpkFilterAdapter() override;

  bool init(const MacAddress& mac, DivertAdapterHandle handle, std::uint32_t mode);
  void release();

  std::weak_ptr<PacketDivert> api;
  MacAddress mac_address{};
  QString last_error;
  DivertAdapterHandle handle = 0;
  std::shared_ptr<DivertEvent> packet_event;
  bool released = false;
};

// The packet-filter driver for one run of the capture thread: opens it and lists the adapters
// bound to the host's stack, each set up in tunnel mode.
class WinpkFilter : public QObject {
  Q_OBJECT

 public:
  explicit WinpkFilter(const std::shared_ptr<PacketDivertDevice>& device,
                       QObject* parent = nullptr);
  ~WinpkFilter() override;

  // Empty after close().
  std::shared_ptr<PacketDivert> api() const { return api_; }
  void close() { api_.reset(); }
  // New adapter objects (children of this one) for every adapter that could be set up, in the
  // driver's order; empty with last_error() set when the driver cannot list them.
  QList<WinpkFilterAdapter*> adapters();
  const QString& last_error() const { return last_error_; }

 private:
  QString last_error_;
  std::shared_ptr<PacketDivert> api_;
};
