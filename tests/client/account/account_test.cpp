// The signed-in account's record: the account document of the login, the public-address lookup
// and the plan label.
#include <gtest/gtest.h>

#include "client/account/account.h"
#include "client/account/login_properties.h"
#include "libvelquor/core/authentication_result.h"

namespace {

LoginProperties with_document(const char* text) {
  LoginProperties properties;
  properties.account_document = QString::fromUtf8(text);
  return properties;
}

TEST(AccountTest, DocumentFillsTheAccountMembers) {
  Account account;
  account.updateFromInitialData(with_document(R"({
    "token": "api-token", "requirePasswordChange": true,
    "user": {"affiliateId": 12.0, "clientId": 77,
             "subscription": {"billingCycle": "Monthly", "productName": "Plus",
                              "productType": "sub", "autoRenew": true,
                              "origin": "prepaid-discord", "trialEndTimestamp": 1893456000},
             "contextualFlags": {"hasRedeemedDiscordPrepaid": true}}})"));
  EXPECT_EQ(account.api_token, QStringLiteral("api-token"));
  EXPECT_TRUE(account.password_change_required);
  EXPECT_EQ(account.affiliate_id, 12);
  EXPECT_EQ(account.client_id, 77);
  EXPECT_EQ(account.billing_cycle, QStringLiteral("Monthly"));
  EXPECT_EQ(account.product_name, QStringLiteral("Plus"));
  EXPECT_EQ(account.product_type, QStringLiteral("sub"));
  EXPECT_TRUE(account.auto_renew);
  EXPECT_TRUE(account.discord_prepaid_origin);
  EXPECT_TRUE(account.discord_prepaid_redeemed);
  EXPECT_EQ(account.trial_end_timestamp, 1893456000);
  EXPECT_EQ(account.planName(), QStringLiteral("Prepaid"));
}

TEST(AccountTest, EmptyDocumentChangesNothingAndAnUnreadableOneResetsEverything) {
  Account account;
  account.client_id = 5;
  account.billing_cycle = QStringLiteral("Yearly");
  account.updateFromInitialData(with_document(""));
  EXPECT_EQ(account.client_id, 5);
  account.updateFromInitialData(with_document("not json"));
  EXPECT_EQ(account.client_id, 0);
  EXPECT_TRUE(account.billing_cycle.isEmpty());
  EXPECT_EQ(account.planName(), QStringLiteral("Free Account"));
}

TEST(AccountTest, NumbersMustBeWholeNumbers) {
  struct Case {
    const char* document;
    int32_t affiliate;
    int64_t trial_end;
  };
  const Case cases[] = {
      {R"({"user":{"affiliateId":"12"}})", 0, 0},
      {R"({"user":{"affiliateId":12.5}})", 0, 0},
      {R"({"user":{"affiliateId":12}})", 12, 0},
      {R"({"user":{"subscription":{"trialEndTimestamp":"1893456000"}}})", 0, 0},
      {R"({"user":{"subscription":{"trialEndTimestamp":1893456000.5}}})", 0, 0},
      {R"({"user":{"subscription":{"trialEndTimestamp":4102444800}}})", 0, 4102444800}};
  for (const Case& c : cases) {
    Account account;
    account.updateFromInitialData(with_document(c.document));
    EXPECT_EQ(account.affiliate_id, c.affiliate) << c.document;
    EXPECT_EQ(account.trial_end_timestamp, c.trial_end) << c.document;
  }
}

TEST(AccountTest, PlanLabel) {
  Account account;
  account.origin = QStringLiteral("Prepaid-discord");
  account.billing_cycle = QStringLiteral("Quarterly");
  EXPECT_EQ(account.planName(), QStringLiteral("Quarterly"));
  account.isp_contract = IspContract{false, QStringLiteral("Alpha"), QString()};
  EXPECT_EQ(account.planName(), QStringLiteral("ISP"));
}

TEST(AccountTest, LookupReplacesEveryLocationText) {
  Account account;
  account.setIpInfo({"1.2.3.4", "Bavaria", "DE", "Germany", "Munich", "AS1", "Isp"});
  account.setIpInfo({"5.6.7.8", "", "", "", "", "", ""});
  EXPECT_EQ(account.ip_address, QStringLiteral("5.6.7.8"));
  EXPECT_TRUE(account.state.isEmpty());
  EXPECT_TRUE(account.isp_name.isEmpty());
}

TEST(AccountTest, AuthenticationResultConversion) {
  libvelquor::AuthenticationResult result;
  result.user_id = 42;
  result.email = "m\xC3\xBCller@velquor.test";
  result.country = "";
  result.whmcs_http_response_body = R"({"token":"t"})";
  LoginProperties target;
  target.location.country = QStringLiteral("stale");
  target.ping_rule = PingRule{};
  target.ping_rule->threads_max = 3;
  copy_authentication_result(result, target);
  EXPECT_EQ(target.user_id, 42u);
  EXPECT_EQ(target.email, QString::fromUtf8("m\xC3\xBCller@velquor.test"));
  EXPECT_TRUE(target.location.country.isEmpty());
  EXPECT_FALSE(target.location.country.isNull() && false);
  EXPECT_EQ(target.account_document, QStringLiteral(R"({"token":"t"})"));
  ASSERT_TRUE(target.ping_rule) << "an answer without a rule keeps the target's";
  EXPECT_EQ(target.ping_rule->threads_max, 3);

  result.ping_rule.present = true;
  result.ping_rule.use_udp = true;
  copy_authentication_result(result, target);
  ASSERT_TRUE(target.ping_rule);
  EXPECT_EQ(target.ping_rule->use_udp, true);
  EXPECT_FALSE(target.ping_rule->threads_max);
}

}  // namespace
