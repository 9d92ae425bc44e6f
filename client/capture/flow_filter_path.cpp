// The flow-filter back-end, in its least form: its driver is never there.
#include "client/capture/winpkfilter_thread.h"
#include "client/log/log.h"

bool WinpkFilterThread::start_netfilter() {
  emit specific_error_occurred(ProxyErrorCode::DriverNotLoaded);
  return false;
}

void WinpkFilterThread::stop_netfilter() { log_debug("Nfsdk stopped"); }

void WinpkFilterThread::on_flow_filter_app_status_changed(App*) {}
