#pragma once

#include <QPointer>

#include <memory>

#include "client/shaper/shaper_environment.h"
#include "client/shaper/shaper_host.h"
#include "client/system/process_utilities.h"

class ClientContext;
class ClientCore;
class DiskStorage;
class VezuveRoru;
struct Platform;

// The traffic shaper's view of this system: processes and windows from the platform layer, the
// driver in use from the client core, Dr.Web's filter from the conflicting-driver probe, the
// catalogue's game icons from the core's session. Made by the core; each shaper it makes shares
// it. Process questions: any thread; the driver and icon questions: GUI thread.
class ProgramShaperEnvironment : public ShaperEnvironment {
 public:
  ProgramShaperEnvironment(Platform& platform, ClientCore* core);

  RunningProcesses running_processes() override;
  QString process_image_path(std::uint32_t pid) override;
  std::uint32_t shell_process_id() override;
  bool is_grouping_boundary(const RunningProcess& process) override;
  bool groups_without_shell() override;
  QString system_drive_root() override;
  ShaperDriver divert_driver() override;
  bool drweb_filter_present() override;
  QString file_product_name(const QString& path) override;
  QString process_window_title(std::uint32_t pid) override;
  QString catalogue_icon_url(const QString& path) override;
  std::uint32_t own_process_id() override;
  QString system_class_name() override;
  QString system_class_icon_url() override;

 private:
  Platform& platform_;
  ProcessUtilities utilities_;
  QPointer<ClientCore> core_;
};

// The traffic-shaper page's view of the program: the core's current shaper, the settings, the
// core's shaper environment, and the core's announcements of a new shaper and a driver change.
// Lives past the QML engine; without a core it is the neutral host.
class ProgramShaperHost : public ShaperHost {
  Q_OBJECT

 public:
  ProgramShaperHost(ClientCore* core, DiskStorage* storage, QObject* parent = nullptr);

  std::shared_ptr<TrafficShaper> traffic_shaper() const override;
  DiskStorage* storage() const override;
  ShaperEnvironment& environment() override;

 private:
  QPointer<ClientCore> core_;
  DiskStorage* storage_;
};

// The tunnel kick of this run: made anew after each login with the stored key and switch (a
// failure to set it up is logged and the program goes on); the general settings change it.
// GUI thread.
class ProgramTunnelKick : public QObject {
  Q_OBJECT

 public:
  ProgramTunnelKick(ClientContext& context, ClientCore* core, QObject* parent = nullptr);
  ~ProgramTunnelKick() override;

  // Null before the first login.
  VezuveRoru* feature() const { return feature_.get(); }
  void create();

 private:
  ClientContext& context_;
  std::unique_ptr<VezuveRoru> feature_;
};
