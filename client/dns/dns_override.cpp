#include "client/dns/dns_override.h"

#include <QMetaObject>
#include <QPromise>
#include <QThreadPool>

#include <boost/asio/ip/address.hpp>

#include <cstring>
#include <exception>
#include <memory>
#include <optional>

#include "client/common/job_waits.h"
#include "client/log/log.h"

DnsOverride::DnsOverride(Sources sources, QObject* parent)
    : QObject(parent), sources_(std::move(sources)) {
  load_remote_config();
  update_enabled();
}

DnsOverride::~DnsOverride() { wait_for_job(question_); }

void DnsOverride::load_remote_config() {
  if (!sources_.override_server) {
    log_error("[DnsOverride] Remote config is null");
    return;
  }
  const std::optional<QString> server = sources_.override_server();
  if (!server) {
    log_info("[DnsOverride] Disabled by country");
    return;
  }
  const std::string text = server->toStdString();
  boost::system::error_code error;
  const boost::asio::ip::address parsed = boost::asio::ip::make_address(text, error);
  if (error || !parsed.is_v4()) {
    log_error_format(make_log_format("[DnsOverride] Invalid IPv4: %1%") % text);
    return;
  }
  const auto bytes = parsed.to_v4().to_bytes();
  std::memcpy(&address_, bytes.data(), bytes.size());
  log_info_format(make_log_format("[DnsOverride] Redirect to %1%") % text);
}

void DnsOverride::update_enabled() {
  if (address_ == 0) {
    set_enabled(false);
    return;
  }
  if (asking_) {
    ask_again_ = true;
    return;
  }
  ask_optimizer();
}

void DnsOverride::ask_optimizer() {
  asking_ = true;
  auto asked = std::make_shared<QPromise<void>>();
  question_ = asked->future();
  asked->start();
  QThreadPool::globalInstance()->start([this, asked, ask = sources_.optimizer_in_use] {
    std::optional<bool> in_use;
    try {
      in_use = ask && ask();
    } catch (const std::exception& error) {
      log_error_format(
          make_log_format("[DnsOverride] Cannot tell whether the DNS optimizer is in use: %1%") %
          error.what());
    }
    // Queued to this object, which waits for the question before it goes.
    QMetaObject::invokeMethod(
        this, [this, in_use] { take_answer(in_use); }, Qt::QueuedConnection);
    asked->finish();
  });
}

void DnsOverride::take_answer(std::optional<bool> in_use) {
  asking_ = false;
  if (ask_again_) {
    ask_again_ = false;
    ask_optimizer();
    return;
  }
  if (!in_use) return;
  if (*in_use) {
    log_debug("[DnsOverride] Disabled because DnsOptimizer is in use");
    set_enabled(false);
  } else {
    log_debug("[DnsOverride] Enabled");
    set_enabled(true);
  }
}

void DnsOverride::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  emit enabledChanged(enabled);
}
