#include "client/account/profile_controller.h"

#include "client/account/account.h"
#include "client/account/login_controller.h"
#include "client/log/log.h"
#include "client/netmap/initial_data.h"
#include "client/platform/network_information.h"
#include "client/settings/disk_storage.h"

ProfileController::ProfileController(LoginController& login, NetworkInformation* network,
                                     Lookup lookup, QObject* parent)
    : QObject(parent), login_(&login), lookup_(std::move(lookup)), account_(login.account()) {
  connect(&login, &LoginController::accountReady, this, &ProfileController::onLoggedIn);
  if (!network) {
    if (log_exists()) log_warning("[ProfileController] QNetworkInformation instance is null");
    return;
  }
  connect(network, &NetworkInformation::reachabilityChanged, this,
          [this](NetworkInformation::Reachability reachability) {
            if (reachability == NetworkInformation::Reachability::Online) lookUpAddress();
          });
  connect(network, &NetworkInformation::transportMediumChanged, this,
          &ProfileController::lookUpAddress);
  lookUpAddress();
}

ProfileController::~ProfileController() = default;

void ProfileController::onLoggedIn() {
  account_ = login_ ? login_->account() : nullptr;
  rememberPlan();
  if (account_) announce();
}

void ProfileController::lookUpAddress() {
  if (!lookup_.start) return;
  QPointer<ProfileController> self(this);
  lookup_.start(this, [self](bool success, const QStringList& texts) {
    if (!self || !success || !self->account_ || texts.size() < 7) return;
    self->account_->setIpInfo(
        IpInfoTexts{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]});
    self->announce();
  });
}

// A plan other than the one the last login saw becomes the current one, and that one the
// previous plan.
void ProfileController::rememberPlan() {
  if (!account_ || !login_) return;
  DiskStorage::State& state = login_->storage().state;
  const QString plan = account_->planName();
  const QString stored = state.current_plan.value();
  if (plan == stored) return;
  if (!stored.isEmpty()) state.previous_plan.set_value(stored);
  state.current_plan.set_value(plan);
}

void ProfileController::announce() {
  if (!account_) return;
  if (log_exists()) log_debug("[Profile] Update account info");
  emit emailChanged(email());
  emit passwordChangeRequiredChanged(passwordChangeRequired());
  emit userIdChanged(userId());
  emit affiliateIdChanged(affiliateId());
  emit billingCycleChanged(billingCycle());
  emit planChanged(plan());
  emit previousPlanChanged(previousPlan());
  emit ispContractUpdatedChanged(ispContractUpdated());
  emit ispContractNameChanged(ispContractName());
  emit ispContractImageUrlChanged(ispContractImageUrl());
  emit isAutoRenewChanged(isAutoRenew());
  emit ipAddressChanged(ipAddress());
  emit productNameChanged(productName());
  emit productTypeChanged(productType());
  emit isDiscordPrepaidChanged(isDiscordPrepaid());
  emit redeemedDiscordPrepaidChanged(redeemedDiscordPrepaid());
  emit trialEndTimestampChanged(trialEndTimestamp());
  emit clientIdChanged(clientId());
}

QString ProfileController::email() const { return account_ ? account_->email : QString(); }
QString ProfileController::userId() const {
  return account_ ? QString::number(account_->user_id) : QString();
}
QString ProfileController::affiliateId() const {
  return QString::number(account_ ? account_->affiliate_id : 0);
}
QString ProfileController::clientId() const {
  return QString::number(account_ ? account_->client_id : 0);
}
bool ProfileController::passwordChangeRequired() const {
  return account_ && account_->password_change_required;
}
QString ProfileController::billingCycle() const {
  return account_ ? account_->billing_cycle : QString();
}
QString ProfileController::plan() const { return account_ ? account_->planName() : QString(); }
QString ProfileController::previousPlan() const {
  return login_ ? login_->storage().state.previous_plan.value() : QString();
}
qlonglong ProfileController::trialEndTimestamp() const {
  return account_ ? account_->trial_end_timestamp : 0;
}
QString ProfileController::productName() const {
  return account_ ? account_->product_name : QString();
}
QString ProfileController::productType() const {
  return account_ ? account_->product_type : QString();
}
bool ProfileController::isAutoRenew() const { return account_ && account_->auto_renew; }
bool ProfileController::isDiscordPrepaid() const {
  return account_ && account_->discord_prepaid_origin;
}
bool ProfileController::redeemedDiscordPrepaid() const {
  return account_ && account_->discord_prepaid_redeemed;
}
QString ProfileController::ipAddress() const { return account_ ? account_->ip_address : QString(); }
QString ProfileController::country() const { return account_ ? account_->country_code : QString(); }
QString ProfileController::countryName() const {
  return account_ ? account_->country_name : QString();
}
QString ProfileController::internetProvider() const {
  return account_ ? account_->isp_name : QString();
}
QString ProfileController::ispContractName() const {
  return account_ && account_->isp_contract ? account_->isp_contract->name : QString();
}
QString ProfileController::ispContractImageUrl() const {
  return account_ && account_->isp_contract ? account_->isp_contract->image_url : QString();
}
bool ProfileController::ispContractUpdated() const {
  return account_ && account_->isp_contract && account_->isp_contract->updated;
}

void ProfileController::setIspContractUpdated(bool value) {
  if (!account_ || !account_->isp_contract || account_->isp_contract->updated == value) return;
  account_->isp_contract->updated = value;
  emit ispContractUpdatedChanged(value);
}
