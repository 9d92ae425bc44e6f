#include "client/platform/linux/helper_ip_watch.h"

#include <unistd.h>

#include <QCoreApplication>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/ip_packet_watcher.h"

namespace vh = velquor_helper;

namespace {

// The texts for the user, translated as the helper watch's.
class WatchTexts {
  Q_DECLARE_TR_FUNCTIONS(HelperIpWatch)
};

// How long a watch the helper could not start waits before it is asked again.
constexpr auto kWatchRetry = std::chrono::seconds(3);

std::string watch_text(const QString& translated) { return translated.toStdString(); }

std::string helper_ended() {
  return watch_text(WatchTexts::tr(
      "Velquor's helper (velquor-helper) has ended: they are watched again once a helper runs"));
}

}  // namespace

HelperIpWatch::HelperIpWatch(std::shared_ptr<HelperLink> link) : link_(std::move(link)) {}

HelperIpWatch::~HelperIpWatch() {
  std::unique_ptr<IpPacketWatcher> gone;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    handler_ = nullptr;
    gone = std::move(watcher_);
  }
  changed_.notify_all();
  gone.reset();
  join_thread(thread_);
}

void HelperIpWatch::watch(FlowIpEventHandler* handler) {
  std::unique_ptr<IpPacketWatcher> gone;
  {
    std::lock_guard lock(mutex_);
    if (handler == handler_) {
      if (handler && !refusal_.empty()) handler->ip_events_changed(refusal_);
      return;
    }
    handler_ = handler;
    ++generation_;
    refusal_.clear();
    next_try_ = {};
    gone = std::move(watcher_);
    if (handler && !thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
  // Its calls end here; closing the relay ends the helper's watch.
  gone.reset();
}

FlowIpEventHandler* HelperIpWatch::handler() const {
  std::lock_guard lock(mutex_);
  return handler_;
}

std::string HelperIpWatch::refusal() const {
  std::lock_guard lock(mutex_);
  return refusal_;
}

void HelperIpWatch::set_refusal(const std::string& refusal) {
  if (refusal == refusal_) return;
  refusal_ = refusal;
  if (!refusal.empty() && log_exists()) {
    log_warning("[FlowDivert] The IP packets of this user's sockets are not watched: " + refusal);
  }
  if (handler_) handler_->ip_events_changed(refusal);
}

void HelperIpWatch::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (watcher_ && watcher_->ended()) {
      std::unique_ptr<IpPacketWatcher> gone = std::move(watcher_);
      set_refusal(helper_ended());
      // The link learns of the helper's end meanwhile.
      next_try_ = std::chrono::steady_clock::now() + kWatchRetry;
      lock.unlock();
      gone.reset();
      lock.lock();
      continue;
    }
    if (!handler_ || watcher_) {
      changed_.wait(lock);
      continue;
    }
    if (std::chrono::steady_clock::now() < next_try_) {
      changed_.wait_until(lock, next_try_);
      continue;
    }
    const std::uint64_t asked = generation_;
    FlowIpEventHandler* handler = handler_;
    lock.unlock();
    Answer answer = ask_helper();
    lock.lock();
    if (stopping_ || asked != generation_) {
      if (answer.fd >= 0) ::close(answer.fd);
      continue;
    }
    if (answer.fd >= 0) {
      watcher_ = IpPacketWatcher::relay(*handler, answer.fd, [this] {
        { std::lock_guard woken(mutex_); }
        changed_.notify_all();
      });
      if (watcher_) {
        if (log_exists())
          log_info("[FlowDivert] The helper watches the IP packets of this user's own sockets");
        set_refusal({});
        continue;
      }
      answer.refusal =
          watch_text(WatchTexts::tr("the packets the helper relays cannot be read here"));
    }
    set_refusal(answer.refusal);
    next_try_ = std::chrono::steady_clock::now() + kWatchRetry;
  }
}

HelperIpWatch::Answer HelperIpWatch::ask_helper() {
  Answer answer;
  if (!link_ || (!link_->connected() && link_->absence() == HelperAbsence::not_installed)) {
    answer.refusal = watch_text(WatchTexts::tr(
        "only a program with CAP_NET_RAW may read the packets of its connections here, and "
        "Velquor's helper (velquor-helper), which reads those of your own programs for it, is not "
        "installed"));
    return answer;
  }
  // Only a helper that runs: nobody asked for a password for this.
  if (std::string why = link_->connect_to_running(); !why.empty()) {
    answer.refusal = watch_text(
        WatchTexts::tr("only a program with CAP_NET_RAW may read the packets of its connections "
                       "here, and Velquor's helper (velquor-helper), which reads those of your "
                       "own programs for it, cannot be reached: %1")
            .arg(QString::fromStdString(why)));
    return answer;
  }
  if ((link_->helper_features() & vh::kFeaturePacketWatch) == 0) {
    answer.refusal = watch_text(
        WatchTexts::tr("the helper that runs (velquor-helper) is of an older version that cannot "
                       "watch them: restart it, or install Velquor's helper again"));
    return answer;
  }
  vh::WatchBody on;
  on.on = 1;
  HelperLink::Result result = link_->call(vh::Command::watch_packets, vh::bytes_of(on));
  if (result.ok() && result.fds.size() == 1) {
    answer.fd = result.fds.front();
    return answer;
  }
  for (int fd : result.fds) ::close(fd);
  if (!link_->connected()) {
    answer.refusal = helper_ended();
    return answer;
  }
  const QString why = result.ok() ? WatchTexts::tr("its answer carried no relay")
                                  : QString::fromStdString(HelperLink::explain(result));
  answer.refusal = watch_text(
      WatchTexts::tr("Velquor's helper (velquor-helper) could not watch them: %1").arg(why));
  return answer;
}
