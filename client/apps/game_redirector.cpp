#include "client/apps/game_redirector.h"

#include <cstring>
#include <utility>

GameRedirector::GameRedirector(std::string app_name, std::string source_name,
                               std::string target_name)
    : app_name_(std::move(app_name)),
      source_name_(std::move(source_name)),
      target_name_(std::move(target_name)) {}

void GameRedirector::start(const std::shared_ptr<DomainNameRegistry>& domain_names) {
  if (started_.exchange(true)) return;
  if (!domain_names) return;
  auto source = domain_names->add_domain_name(source_name_);
  if (!source) return;
  {
    std::lock_guard lock(source_mutex_);
    source_record_ = std::move(source);
  }
  auto target = domain_names->resolve_domain_name(target_name_);
  std::lock_guard lock(target_mutex_);
  target_record_ = std::move(target);
}

bool GameRedirector::get_redirect_address(uint32_t address, uint32_t& out) const {
  {
    std::lock_guard lock(source_mutex_);
    if (!source_record_) return false;
    boost::asio::ip::address_v4::bytes_type bytes;
    std::memcpy(bytes.data(), &address, 4);
    if (!source_record_->has_ipv4(boost::asio::ip::address_v4(bytes))) return false;
  }
  std::lock_guard lock(target_mutex_);
  if (!target_record_) return false;
  std::lock_guard record_lock(target_record_->mutex);
  if (!target_record_->resolved) return false;
  const auto bytes = target_record_->resolved->address.to_bytes();
  std::memcpy(&out, bytes.data(), 4);
  return true;
}
