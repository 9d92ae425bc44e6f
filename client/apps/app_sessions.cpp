// Enabling an app, its background-ping registration, its play sessions and their statistics.
#include <algorithm>

#include "client/apps/app.h"
#include "client/apps/app_environment.h"
#include "client/log/log.h"
#include "libvelquor/api/api.h"

using libvelquor::CommunityServerID;

// Both refusals come before the flag is touched, so a failed call changes no state. Calling it on
// an enabled app returns true without a second `enabled` signal.
bool App::enable() {
  if (!is_fs_defined()) {
    log_error_format(make_log_format("[App #%1%] Will not be enabled because FS is undefined") %
                     id_.value());
    return false;
  }
  const SelectedFsAnswer answer = selected_fs_answer();
  if (answer.unavailable) {
    log_error_format(
        make_log_format("[App #%1%] Will not be enabled because the selected FS is unavailable") %
        id_.value());
    return false;
  }
  // The exchange reads and sets the flag in one step, so of several callers only the one that
  // turned it on goes further.
  if (enabled_.exchange(true)) return true;
  // Without a current route answer the app is enabled now; the answer asked for decides later.
  enabled_unchecked_ = !answer.current;
  if (dns_redirections_.empty()) {
    emit enabled();
    return true;
  }
  // Cached answers would never pass the rewrite of the DNS redirections: the cache is flushed
  // before `enabled`, off this thread (the system's resolver may take seconds, or not answer),
  // and `enabled` follows unless the app was disabled, or enabled anew, meanwhile.
  const unsigned turn = ++enable_turn_;
  // Each call carries its own turn number. With enable (turn 1), disable (2) and enable (3), the
  // callback of turn 1 finds 3 and stays silent, and only the callback of turn 3 emits.
  environment_.flush_dns_cache(this, [this, turn] {
    if (turn == enable_turn_ && is_enabled()) emit enabled();
  });
  return true;
}

void App::disable() {
  // The turn advances before the early return, so every call outdates a flush that is still
  // pending. `disabled` is emitted before the session stops, so directly connected slots still
  // find the session there.
  ++enable_turn_;
  enabled_unchecked_ = false;
  if (!enabled_.exchange(false)) return;
  emit disabled();
  stop_session();
}

void App::update_background_ping_registration() {
  const auto filter = environment_.background_ping_filter();
  if (!filter) return;
  if (is_enabled()) {
    const libvelquor::Continents continents = selected_fs_continents();
    // The old registration is taken back before the new one is counted, so an app is never counted
    // twice. Going from continents 0 and 3 to 3 alone lowers both counters, then raises counter 3
    // again.
    withdraw_background_ping_registration();
    background_ping_registration_ = BackgroundPingRegistration{filter, continents};
    for (std::size_t i = 0; i < continents.size(); ++i) {
      if (continents[i]) filter->counts[i].fetch_add(1);
    }
  } else {
    withdraw_background_ping_registration();
  }
}

// Subtracts from the filter and continents remembered at registration, not from the current
// selection, which may have changed since. The reset at the end makes a second call do nothing.
void App::withdraw_background_ping_registration() {
  if (!background_ping_registration_) return;
  const BackgroundPingRegistration& registration = *background_ping_registration_;
  for (std::size_t i = 0; i < registration.continents.size(); ++i) {
    if (registration.continents[i]) registration.filter->counts[i].fetch_sub(1);
  }
  background_ping_registration_.reset();
}

void App::connection_opened(CommunityServerID community_server) {
  // Only the first open connection starts or resumes a session. The count rises even if
  // start_session refuses, so that opens and closes stay paired.
  if (active_connections_ == 0) start_session(community_server);
  ++active_connections_;
}

void App::connection_closed() {
  // A close without a matching open is ignored, which keeps the count from going below zero.
  if (active_connections_ == 0) return;
  if (--active_connections_ == 0) {
    pause_session();
    log_debug_format(make_log_format("App %1%: no more active connections") % id_.value());
  }
}

bool App::start_session(CommunityServerID community_server) {
  if (!is_enabled() || !is_fs_defined() || session_running_) return false;
  // An active stop timer means that the session is only paused. This has to be read before the
  // timer is stopped in the next step.
  const bool resumed = session_stop_timer_->isActive();
  session_stop_timer_->stop();
  // Only a new session starts from zero; a resumed one keeps the seconds of its earlier stretches.
  if (!session_active_) {
    session_total_seconds_ = 0;
    session_active_ = true;
  }
  session_start_ = environment_.now();
  session_running_ = true;
  emit session_started(session_start_, community_server);
  log_debug_format(make_log_format("[App session] %1%: %2% (#%3%)") %
                   (resumed ? "resume" : "start") % name_.toStdString() % id_.value());
  return true;
}

void App::pause_session() {
  if (!session_running_) return;
  // Each stretch is cut to whole seconds before it is added: 10.9 s and 5.9 s of play make 15 s,
  // not 16.
  session_total_seconds_ +=
      std::chrono::duration_cast<std::chrono::seconds>(environment_.now() - session_start_).count();
  session_running_ = false;
  // Until this timer runs out, the next connection resumes the session instead of starting a new
  // one.
  session_stop_timer_->start(environment_.session_pause_timeout());
  log_debug_format(make_log_format("[App session] pause: %1% (#%2%)") % name_.toStdString() %
                   id_.value());
}

void App::stop_session() {
  if (!session_active_) return;
  // Taken before the flags are cleared, because total_session_seconds() returns 0 for an inactive
  // session.
  const int64_t seconds = total_session_seconds();
  // A summary exists only if add_connection_stats() recorded a measured connection. The
  // environment hears of the session's end below in either case.
  if (last_session_summary_) {
    last_session_summary_->duration_seconds = seconds;
    environment_.session_summary_ready(*last_session_summary_);
    last_session_summary_.reset();
  }
  environment_.app_session_ended(*this, seconds);
  log_debug_format(make_log_format("[App session] stop: %1% (#%2%) - duration: %3% sec") %
                   name_.toStdString() % id_.value() % seconds);
  session_running_ = false;
  session_active_ = false;
  session_stop_timer_->stop();
  emit session_stopped();
}

// A paused session reports just the stored seconds; a running one adds the current stretch, which
// pause_session() has not stored yet.
int64_t App::total_session_seconds() const {
  if (!session_active_) return 0;
  if (!session_running_) return session_total_seconds_;
  return std::chrono::duration_cast<std::chrono::seconds>(environment_.now() - session_start_)
             .count() +
         session_total_seconds_;
}

std::optional<std::chrono::steady_clock::time_point> App::session_start() const {
  if (!session_running_) return std::nullopt;
  return session_start_;
}

void App::add_connection_stats(const RttSummary& figures, std::optional<QString> connection_id) {
  // A connection without a sample has no figures; 0 ms of a measured one is a figure (loopback).
  if (!session_running_ || !figures.measured) return;
  if (!last_session_summary_) {
    last_session_summary_.emplace();
    last_session_summary_->app_id = id_;
  }
  SessionSummary& summary = *last_session_summary_;
  if (connection_id) summary.connection_id = std::move(*connection_id);
  // The first measured figures are taken as they are, since the `measured` flag and not a zero
  // marks an empty summary. After that, connections with 30 to 50 ms and 20 to 45 ms give a
  // minimum of 20 and a maximum of 50.
  if (!summary.measured || figures.min < summary.min_ping) summary.min_ping = figures.min;
  summary.max_ping = summary.measured ? std::max(summary.max_ping, figures.max) : figures.max;
  summary.measured = true;
  // Sum and count are kept instead of a finished mean, so each connection weighs the same:
  // averages of 40 and 60 are held as sum 100, count 2.
  ++summary.ping_average.count;
  summary.ping_average.sum += figures.average;
  ++summary.jitter_average.count;
  summary.jitter_average.sum += figures.jitter;
}

bool App::matches_quality_ports(int protocol, uint16_t port) const {
  if (!measure_quality_) return false;
  for (const QualityPortRule& rule : quality_ports_) {
    // Rules and callers number protocols differently: rule value 0 applies to protocol 2, value 1
    // to protocol 4, and any other value to every protocol.
    const bool applies = rule.protocol == 0   ? protocol == 2
                         : rule.protocol == 1 ? protocol == 4
                                              : true;
    if (!applies) continue;
    for (const auto& [first, last] : rule.ranges) {
      // Both ends belong to the range, so a single port is written with first equal to last.
      if (first <= port && port <= last) return true;
    }
  }
  log_debug_format(make_log_format("[QualityMeasurement] No rules matching app #%1% (%2%)") %
                   id_.value() % name_.toStdString());
  return false;
}
