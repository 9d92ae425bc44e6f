/*
 * Fills the signed-in user's record from the service's answer and derives the plan name from it.
 * Nested objects are read through toObject(), which gives an empty object for a missing or
 * mistyped part, so each field falls back to its default without a check of its own. The ISP
 * contract that planName() asks for first is set elsewhere, by the login controller.
 */
#include "client/account/account.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "client/account/login_properties.h"
#include "client/common/json_numbers.h"
#include "client/log/log.h"

namespace {

// A value of another type counts as missing: a JSON number 12 under the key gives an empty string,
// not "12".
QString text(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  return value.isString() ? value.toString() : QString();
}

bool flag(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  return value.isBool() && value.toBool();
}

}  // namespace

void Account::updateFromInitialData(const LoginProperties& properties) {
  if (properties.account_document.isEmpty()) return;
  const QJsonObject document =
      QJsonDocument::fromJson(properties.account_document.toUtf8()).object();
  const QJsonObject user = document.value(QLatin1String("user")).toObject();
  const QJsonObject subscription = user.value(QLatin1String("subscription")).toObject();
  const QJsonObject flags = user.value(QLatin1String("contextualFlags")).toObject();

  affiliate_id = whole_number<int32_t>(user.value(QLatin1String("affiliateId"))).value_or(0);
  client_id = whole_number<int32_t>(user.value(QLatin1String("clientId"))).value_or(0);
  billing_cycle = text(subscription, "billingCycle");
  api_token = text(document, "token");
  product_name = text(subscription, "productName");
  password_change_required = flag(document, "requirePasswordChange");
  product_type = text(subscription, "productType");
  auto_renew = flag(subscription, "autoRenew");
  origin = text(subscription, "origin");
  trial_end_timestamp =
      whole_number<int64_t>(subscription.value(QLatin1String("trialEndTimestamp"))).value_or(0);
  // Needs the exact text, while planName() accepts any origin that begins with "prepaid".
  discord_prepaid_origin = origin == QLatin1String("prepaid-discord");
  discord_prepaid_redeemed = flag(flags, "hasRedeemedDiscordPrepaid");

  if (log_exists()) {
    log_debug("[WebService] Billing cycle: " + billing_cycle.toStdString());
    log_debug("[WebService] Product name: " + product_name.toStdString());
  }
}

void Account::setIpInfo(const IpInfoTexts& info) {
  ip_address = info.ip;
  state = info.region;
  country_code = info.country_code;
  country_name = info.country;
  city = info.city;
  isp_asn = info.asn;
  isp_name = info.isp;
}

QString Account::planName() const {
  // The order is the precedence: an origin "prepaid-discord" with a billing cycle "monthly" gives
  // "Prepaid", and a contract overrides both.
  if (isp_contract) return QStringLiteral("ISP");
  if (origin.startsWith(QLatin1String("prepaid"))) return QStringLiteral("Prepaid");
  if (!billing_cycle.isEmpty()) return billing_cycle;
  return QStringLiteral("Free Account");
}
