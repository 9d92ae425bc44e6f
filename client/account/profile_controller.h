#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "client/common/service_hooks.h"

class Account;
class LoginController;
class NetworkInformation;

// Who is signed in, for the user interface: every property is read from the signed-in account
// when asked. Takes the account after each login, looks the public address up at start and
// whenever the network's medium changes or it comes online, and then announces every value
// anew. GUI thread.
class ProfileController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString email READ email NOTIFY emailChanged)
  Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
  Q_PROPERTY(QString affiliateId READ affiliateId NOTIFY affiliateIdChanged)
  Q_PROPERTY(QString clientId READ clientId NOTIFY clientIdChanged)
  Q_PROPERTY(
      bool passwordChangeRequired READ passwordChangeRequired NOTIFY passwordChangeRequiredChanged)
  Q_PROPERTY(QString billingCycle READ billingCycle NOTIFY billingCycleChanged)
  Q_PROPERTY(QString plan READ plan NOTIFY planChanged)
  Q_PROPERTY(QString previousPlan READ previousPlan NOTIFY previousPlanChanged)
  Q_PROPERTY(QString productName READ productName NOTIFY productNameChanged)
  Q_PROPERTY(QString productType READ productType NOTIFY productTypeChanged)
  Q_PROPERTY(bool isAutoRenew READ isAutoRenew NOTIFY isAutoRenewChanged)
  Q_PROPERTY(bool isDiscordPrepaid READ isDiscordPrepaid NOTIFY isDiscordPrepaidChanged)
  Q_PROPERTY(
      bool redeemedDiscordPrepaid READ redeemedDiscordPrepaid NOTIFY redeemedDiscordPrepaidChanged)
  Q_PROPERTY(qlonglong trialEndTimestamp READ trialEndTimestamp NOTIFY trialEndTimestampChanged)
  Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipAddressChanged)
  Q_PROPERTY(QString country READ country CONSTANT)
  Q_PROPERTY(QString countryName READ countryName CONSTANT)
  Q_PROPERTY(QString internetProvider READ internetProvider CONSTANT)
  Q_PROPERTY(QString ispContractName READ ispContractName NOTIFY ispContractNameChanged)
  Q_PROPERTY(QString ispContractImageUrl READ ispContractImageUrl NOTIFY ispContractImageUrlChanged)
  Q_PROPERTY(bool ispContractUpdated READ ispContractUpdated WRITE setIspContractUpdated NOTIFY
                 ispContractUpdatedChanged)

 public:
  // Starts one public-address lookup under `parent`; false when it cannot start. The lookup
  // reports through `done` (success and the texts) once.
  struct Lookup {
    std::function<bool(QObject* parent, std::function<void(bool, const QStringList&)> done)> start;
    // The hook above, for the check of the one who gives it.
    ServiceHooks hooks() const { return {{"start", bool(start)}}; }
  };

  // The account comes from `login` (now, and after every successful login); `network` may be
  // null (no lookups then).
  ProfileController(LoginController& login, NetworkInformation* network, Lookup lookup,
                    QObject* parent = nullptr);
  ~ProfileController() override;

  QString email() const;
  QString userId() const;
  QString affiliateId() const;
  QString clientId() const;
  bool passwordChangeRequired() const;
  QString billingCycle() const;
  // The account's plan name; empty before a login.
  QString plan() const;
  // The plan the account had before its current one, as the logins of this installation saw
  // it; empty until the plan changed once.
  QString previousPlan() const;
  QString productName() const;
  QString productType() const;
  bool isAutoRenew() const;
  bool isDiscordPrepaid() const;
  bool redeemedDiscordPrepaid() const;
  // When the account's trial ends, in Unix seconds; 0 without an account or a trial end.
  qlonglong trialEndTimestamp() const;
  QString ipAddress() const;
  QString country() const;
  QString countryName() const;
  QString internetProvider() const;
  QString ispContractName() const;
  QString ispContractImageUrl() const;
  bool ispContractUpdated() const;
  void setIspContractUpdated(bool value);

  // Starts a public-address lookup.
  void lookUpAddress();

 signals:
  void emailChanged(QString value);
  void userIdChanged(QString value);
  void affiliateIdChanged(QString value);
  void clientIdChanged(QString value);
  void passwordChangeRequiredChanged(bool value);
  void billingCycleChanged(QString value);
  void planChanged(QString value);
  void previousPlanChanged(QString value);
  void productNameChanged(QString value);
  void productTypeChanged(QString value);
  void isAutoRenewChanged(bool val);
  void isDiscordPrepaidChanged(bool val);
  void redeemedDiscordPrepaidChanged(bool val);
  void trialEndTimestampChanged(qlonglong value);
  void ipAddressChanged(QString ip);
  void ispContractNameChanged(QString value);
  void ispContractImageUrlChanged(QString value);
  void ispContractUpdatedChanged(bool value);

 private:
  void onLoggedIn();
  void announce();
  void rememberPlan();

  QPointer<LoginController> login_;
  Lookup lookup_;
  std::shared_ptr<Account> account_;
};
