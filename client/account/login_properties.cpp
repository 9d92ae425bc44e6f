#include "client/account/login_properties.h"

#include "libvelquor/core/authentication_result.h"

namespace {

QString text(const std::string& value) {
  return value.empty() ? QString() : QString::fromUtf8(value.data(), qsizetype(value.size()));
}

}  // namespace

void copy_authentication_result(const libvelquor::AuthenticationResult& source,
                                LoginProperties& target) {
  target.authentication_error = text(source.message_id);
  target.user_id = source.user_id;
  target.email = text(source.email);
  target.location = IpInfoTexts{
      text(source.ip),   text(source.region), text(source.country_code), text(source.country),
      text(source.city), text(source.asn),    text(source.isp)};
  target.vip_days = source.vip;
  target.account_document = text(source.whmcs_http_response_body);
  target.session_id = text(source.authentication_session_id);
  target.authentication_token = text(source.authentication_token);
  target.isp_contract_name = text(source.isp_contract_name);
  target.isp_contract_image_url = text(source.isp_contract_image);
  if (source.ping_rule.present) {
    PingRule rule;
    rule.use_icmp = source.ping_rule.use_icmp;
    rule.use_tcp = source.ping_rule.use_tcp;
    rule.use_udp = source.ping_rule.use_udp;
    rule.use_ipv4 = source.ping_rule.use_ipv4;
    rule.use_ipv6 = source.ping_rule.use_ipv6;
    rule.rate_limit = source.ping_rule.rate_limit;
    rule.threads_min = source.ping_rule.threads_min;
    rule.threads_max = source.ping_rule.threads_max;
    target.ping_rule = rule;
  }
}
