/*
 * Steps that main-level code runs around the event loop: closing on a termination request,
 * restoring the power plan, the proxy-rule check and stopping a host that is left over. They share
 * no state of their own and work on the context or app handed to them.
 */
#include "client/app/lifecycle_wiring.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/apps/verify_proxy_rule_file.h"
#include "client/diagnostics/diagnostics.h"
#include "client/host/client_base.h"
#include "client/log/log.h"
#include "client/platform/termination_requests.h"
#include "client/settings/disk_storage.h"
#include "client/system/power_config.h"

void watch_termination_requests(ClientContext& context, VelquorApp& app) {
  context.platform().termination_requests->watch(&app, [&app] {
    if (log_exists()) log_info("Termination requested");
    // A start-up step that waits in a dialog of its own ends first.
    if (const auto diagnostics = Diagnostics::existing()) diagnostics->cancelConnect();
    app.requestClose();
  });
}

void apply_saved_power_plan(ClientContext& context) {
  PowerConfig& powerConfig = context.power_config();
  powerConfig.setSavedPlanSetting(&context.storage()->fps_boost.saved_power_scheme);
  // The held profile is taken again by the PC boost controller, once the daemon has answered.
  powerConfig.setHeldProfileSetting(&context.storage()->fps_boost.performance_profile_held);
  // The plan's settings are applied only if power control is available and the ultimate plan is
  // already active; this function does not switch plans.
  if (powerConfig.isAvailable() && powerConfig.isUltimatePlanActive()) {
    powerConfig.applyPlanSettings();
  }
}

int run_proxy_rule_check(const std::string& path) {
  const std::string report = verify_proxy_rule_file(path);
  const int status = proxy_rule_report_is_success(report) ? 0 : 1;
  std::fprintf(stdout, "%s\n", report.c_str());
  // Flushed before the message box, whose exec() blocks until it is closed; a reader on a pipe
  // would otherwise wait that long for the report.
  std::fflush(stdout);
  if (log_exists()) log_info(report);
  const QString screen = QGuiApplication::platformName();
  // These two Qt platforms draw on no real screen, so the box is left out there and the exit
  // status comes back without waiting for anyone.
  if (screen != QLatin1String("offscreen") && screen != QLatin1String("minimal")) {
    QMessageBox box(QMessageBox::Warning, QObject::tr("Verify proxy rule file"),
                    QString::fromStdString(report), QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
  }
  return status;
}

// Does nothing when the app has no core or the core has no host, so it can also be called after a
// start-up that ended early.
void stop_remaining_host(VelquorApp& app) {
  ClientCore* core = app.core();
  if (!core) return;
  if (core->clientBase()) {
    if (log_exists()) log_info("Stopping client base (main)");
    core->stopRemainingHost();
  }
}
