// The DNS override on the packet path, in its least form: the override's target is followed and
// the filter table is rebuilt when it changes, but no DNS query is redirected.
#include "client/capture/winpkfilter_thread.h"
#include "client/dns/dns_override.h"
#include "client/log/log.h"

void WinpkFilterThread::on_dns_override_changed(bool) {
  log_debug("[Proxy] DnsOverride changed");
  if (DnsOverride* dns_override = services_.dns_override.data()) {
    dns_override_target_ = dns_override->redirect_address();
  }
  // The capture thread rebuilds its filter table before its next wait.
  dns_override_changed_ = true;
}

void WinpkFilterThread::reset_dns_override_tables(bool) {}

bool WinpkFilterThread::pass_outbound_frame(PacketDivert&, CapturedFrame&) { return false; }

bool WinpkFilterThread::pass_inbound_dns_answer(PacketDivert&, CapturedFrame&) { return false; }
