#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/account/login_core.h"
#include "client/account/user_password.h"
#include "client/host/library_command_line.h"

class Account;
class DiskStorage;
class ErrorInterface;
class MachineIdentity;
class NetworkInformation;
class QTimer;
class SecretStore;
class RecaptchaFlow;
class SsoFlow;
class Remote2FAService;
struct InitialData;
struct LoginProperties;
struct LoginStart;
namespace libvelquor {
class RsaPublicKey;
}  // namespace libvelquor

// The services of the program the login controller uses besides the core.
struct LoginServices {
  DiskStorage& storage;
  MachineIdentity& machine;
  ErrorInterface& errors;
  // Whether the connection is metered; null where the system offers no backend.
  NetworkInformation* network = nullptr;
  LibraryCommandLine command_line;
  // "minimized" on the command line.
  bool start_minimized = false;
  // What seals the saved login: its refusal is the reason a login is not saved. May be null.
  SecretStore* secrets = nullptr;
};

// The login screens' way in: starts a login (typed, saved, single sign-on, repeated after a
// captcha or two-factor step) through the routing library's start on the core's host, follows its
// progress, and reports success with the login's catalogue or failure with a reason. Keeps the
// saved credentials for automatic login. GUI thread; the start itself runs on the host's I/O
// thread and the progress is read from a pool thread.
class LoginController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString loginStatus READ loginStatus NOTIFY loginStatusChanged)
  Q_PROPERTY(int loginProgress READ loginProgress NOTIFY loginProgressChanged)

 public:
  enum LoginFailureReason {
    TokenNotFound = 0,
    EmailNotApproved = 2,
    EmailConfirmationRequired = 3,
    SocialAccountEmailRequired = 4,
    SocialAccountEmailAlreadyLinked = 5,
    CbtNotAllowed = 6,
    InternalError = 7,
    AuthServerChanged = 8,
    PasswordExpired = 9,
    TwoFactorAuthRequired = 10,
    TwoFactorCodeInvalid = 11,
    TwoFactorChallengeExpired = 12,
    RecaptchaRequired = 13,
    RecaptchaRequiredClick = 14,
    RecaptchaInvalid = 15,
    RecaptchaExpired = 16,
    InvalidEmail = 17,
    Other = 18,
    RateLimited = 19,
  };
  Q_ENUM(LoginFailureReason)

  enum TwoFactorResendError {
    None = 0,
    OnCooldown = 1,
    SendFailed = 2,
    ChallengeExpired = 3,
    CodeInvalid = 4,
    InternalFailure = 5,
    Unknown = 6,
  };
  Q_ENUM(TwoFactorResendError)

  // The reason of a refusal text of the service (an empty text: InternalError).
  static LoginFailureReason failureReasonOf(const QString& text);
  // The message that goes with `reason`: the linked provider's word for
  // SocialAccountEmailAlreadyLinked, the start's own error for InternalError, else `text`.
  static QString failureMessageOf(LoginFailureReason reason, const QString& text,
                                  const QString& startError);

  LoginController(LoginCore& core, LoginServices services, QObject* parent = nullptr);
  ~LoginController() override;

  DiskStorage& storage() const { return services_.storage; }
  NetworkInformation* networkInformation() const { return services_.network; }
  // Reports a usage event through the core.
  void track(const QString& event, const QVariantMap& properties) {
    core_.login_track(event, properties);
  }

  QString loginStatus() const { return loginStatus_; }
  int loginProgress() const { return loginProgress_; }

  // A typed e-mail and password. False when the core has no host, a login runs, or the
  // password is empty.
  Q_INVOKABLE bool startLogin(const QString& email, const QString& password, bool save_credentials);
  Q_INVOKABLE bool isLoginInProgress() const { return progressTimer_ != nullptr; }
  // The saved token, else the saved e-mail and encrypted password.
  Q_INVOKABLE bool startAutoLogin();
  Q_INVOKABLE bool hasSavedCredentials() const;

  Q_INVOKABLE void onCloseRequested(bool minimizeToTray = false);
  Q_INVOKABLE void proceedWithClose();
  Q_INVOKABLE void logout(bool flush_credentials);
  Q_INVOKABLE void mainScreenShown();
  Q_INVOKABLE bool shouldStartMinimized() const { return services_.start_minimized; }
  Q_INVOKABLE bool isDevMode() const { return false; }

  // The captcha step: the local page (`recaptchaStarted` with its address), and its end.
  Q_INVOKABLE bool startRecaptcha();
  Q_INVOKABLE void stopRecaptcha();
  // The two-factor step: submit the e-mailed code, or ask for a new one.
  Q_INVOKABLE void verifyTwoFactor(const QString& code);
  Q_INVOKABLE void resendTwoFactorCode();

  // Changes the expired password on the service's portal; `passwordChangeSucceeded` (the saved
  // credentials then follow) or `passwordChangeFailed`.
  Q_INVOKABLE void changePassword(const QString& oldPassword, const QString& newPassword,
                                  const QString& email, bool rememberCredentials);

  // Single sign-on: false while a login runs or when the flow cannot start. A sign-on that ends
  // without a login starting (refused here, or by the provider, or not answered in time) ends with
  // `ssoEnded`.
  Q_INVOKABLE bool startGoogleAuth();
  Q_INVOKABLE bool startDiscordAuth();
  Q_INVOKABLE void stopOAuth2Flow();
  // Opens the portal where a single-sign-on account is linked.
  Q_INVOKABLE void startLinkSSOAccount();

  RecaptchaFlow* recaptchaFlow() const { return recaptchaFlow_; }
  SsoFlow* ssoFlow() const { return ssoFlow_; }

  // Replaces the saved credentials after a change of password: with `remember` false all of
  // them are erased; otherwise the new password is encrypted with the service's key of the last
  // login.
  void updateCredentials(const QString& email, const QString& password, bool remember);

  // The account of the current attempt or session; empty before the first login and after a
  // logout.
  std::shared_ptr<Account> account() const { return account_; }

 public slots:
  // The core's status: the loading steps after the login become 80 % and 90 %.
  void onApplicationStatusChanged(int status);
  // The core has dropped the account during a logout.
  void onApplicationLogout();
  // The core's logout has ended.
  void onApplicationLoggedOut(bool closing);
  // The service reported the password as expired.
  void onPasswordExpired();

 signals:
  void loginStatusChanged(QString value);
  void loginProgressChanged(int value);
  void appStarted();
  void checkUpdates(bool done);
  void recaptchaStarted(QString url);
  void loginStarted();
  // The account of a successful login is complete; comes right before loginSuccessful, so that
  // what reads the account (the profile) is current for every handler of loginSuccessful.
  void accountReady();
  void loginSuccessful(QSharedPointer<InitialData> initial_data);
  void loginFailed(LoginController::LoginFailureReason reason, QString message);
  void twoFactorResendResult(bool success, LoginController::TwoFactorResendError error);
  void loggedOut(bool creds_flushed, bool about_to_quit);
  void startNetworkMapAfterLogin();
  void passwordChangeSucceeded();
  void passwordChangeFailed();
  // A single sign-on has ended without a login starting: why, in words for the user.
  void ssoEnded(QString reason);
  // No browser opened the sign-on's page: its address, for the user to open by hand.
  void ssoBrowserNotOpened(QString address);

  // Requests for the core, wired by the program.
  void logoutRequested(bool flush_credentials);
  void closeRequested(bool force, bool minimizeToTray);
  void mainScreenWasShown();

 private:
  friend struct LoginStart;
  // What a kind of login stores or erases at its success.
  struct Persistence {
    bool save_credentials = false;
    bool flush_credentials = false;
    bool save_token = false;
  };

  bool beginLogin(const QString& email, const UserPassword& credentials, Persistence persistence);
  void onClientBaseStartedUi(uint64_t attempt, const std::string& error,
                             std::shared_ptr<InitialData> data, const LoginProperties& properties);
  void onLoginSucceeded(std::shared_ptr<InitialData> data, const LoginProperties& properties);
  void onLoginFailed(const std::string& error, const LoginProperties& properties);
  void restartProgressUpdater();
  void pollProgress();
  void onProgressRead();
  void stopProgressUpdater();
  void startUserContinentStep();
  void onContinentRead();
  void endPoolReads();
  void updateIspContract(const LoginProperties* properties, Account& info);
  void saveAtSuccess();
  // A user who has logged in has finished the first-start onboarding, whichever way it was left:
  // it is not shown again.
  void finishOnboarding();
  QByteArray readSecret(bool is_token);
  void showStorageError(const QString& text);
  void showErrorDialog(const QString& name, const QString& title, const QString& message);
  bool startSso(int provider);
  static QString loginUnderWay();
  void onSsoFinished(int provider, const QString& token);
  // Starts the login with a provider's token: empty once it has begun, else why not.
  QString loginWithAccessToken(int provider, const QString& accessToken);
  void onRecaptchaFinished(const QString& token);
  void onRecaptchaError(const QString& error);
  void onTrustResult(bool success, int error);
  void onResendResult(bool success, int error);
  void setLoginStatus(const QString& text);
  void setLoginProgress(int value);

  LoginCore& core_;
  LoginServices services_;
  QString loginStatus_;
  int loginProgress_ = 0;
  SsoFlow* ssoFlow_ = nullptr;
  RecaptchaFlow* recaptchaFlow_ = nullptr;
  Remote2FAService* twoFactorService_ = nullptr;
  QString captchaUrl_;
  QTimer* progressTimer_ = nullptr;
  QString lastProgressText_;
  QString googleAccessToken_;
  bool saveCredentials_ = false;
  bool flushCredentials_ = false;
  bool saveToken_ = false;
  // The start's progress as one poll read it on a pool thread; none once the start is over or
  // the host stops.
  struct ProgressReading {
    int percent = 0;
    QString text;
  };
  // The pool reads of the library report through watchers (children): their results arrive on
  // the GUI thread only while the controller lives, and nothing is chained onto their futures.
  QFutureWatcher<std::optional<ProgressReading>>* progressPoll_ = nullptr;
  QFutureWatcher<std::optional<uint8_t>>* continentRead_ = nullptr;
  std::weak_ptr<Account> continentAccount_;
  QByteArray encryptedPassword_;
  std::shared_ptr<libvelquor::RsaPublicKey> publicKey_;
  QString pendingEmail_;
  UserPassword pendingCredentials_;
  std::shared_ptr<Account> account_;
  // Numbers the attempts, so that the end of an earlier one changes nothing.
  uint64_t attempt_ = 0;
  bool endpointsReceived_ = false;
};
