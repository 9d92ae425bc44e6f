// Test-only services of the login screens' suite: the controllers the screens call, registered
// under their module names as recording doubles that a test drives by emitting their signals,
// and a web view that reports loads when a test tells it to. The enumerations repeat the login
// controller's, checked against it at compile time.
#include <QtQml/qqml.h>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include "client/account/login_controller.h"
#include "client/http/track_reasons.h"

namespace {

// Every call a double is asked to make, in order: {"name": ..., "args": [...]}.
class CallRecord : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)

 public:
  using QObject::QObject;
  QVariantList calls() const { return calls_; }
  // The calls of one name, each as its argument list.
  Q_INVOKABLE QVariantList callsOf(const QString& name) const {
    // Each match adds its whole argument list as one element, so the result stays nested. After
    // `logout(true)` and `stopRecaptcha()`, `callsOf("logout")` is `[[true]]` and
    // `callsOf("stopRecaptcha")` is `[[]]`. A name that was not called gives an empty list.
    QVariantList found;
    for (const QVariant& call : calls_) {
      const QVariantMap entry = call.toMap();
      if (entry.value(QStringLiteral("name")).toString() == name)
        found.append(entry.value(QStringLiteral("args")));
    }
    return found;
  }
  // Calls without arguments count too, because each leaves an empty list in the result of
  // `callsOf`.
  Q_INVOKABLE int count(const QString& name) const { return int(callsOf(name).size()); }
  // Empties the record of this one double. Its other state, such as an accept flag or a language,
  // stays as the test last set it.
  Q_INVOKABLE void clearCalls() {
    calls_.clear();
    emit callsChanged();
  }

 signals:
  void callsChanged();

 protected:
  void record(const QString& name, const QVariantList& args = {}) {
    // The entry is in the list before the signal goes out, so a handler of `callsChanged` already
    // sees the new call.
    calls_.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("args"), args}});
    emit callsChanged();
  }

 private:
  QVariantList calls_;
};

// Holds no login logic. A method records its call and returns at once; the outcome comes when the
// test emits the matching signal, such as `loginFailed` or `twoFactorResendResult`. `loginStarted`
// is the exception, as `startLogin` emits it itself.
class TestLoginController : public CallRecord {
  Q_OBJECT
  Q_PROPERTY(QString loginStatus MEMBER loginStatus_ NOTIFY loginStatusChanged)
  Q_PROPERTY(int loginProgress MEMBER loginProgress_ NOTIFY loginProgressChanged)
  // Whether startLogin accepts (and so emits loginStarted at once, as the controller does).
  Q_PROPERTY(bool acceptLogins MEMBER acceptLogins_)

 public:
  // No name here has the value 1. Both enumerations are unscoped, so their names share the class's
  // scope and must differ from each other, as `InternalError` and `InternalFailure` do. The checks
  // below rely on this to reach every name through the class alone.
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
  // Puts the names in the meta-object, so that QML can read them through the registered singleton,
  // for example `LoginController.RateLimited`.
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

  using CallRecord::CallRecord;

  Q_INVOKABLE bool startLogin(const QString& email, const QString& password, bool save) {
    // Recorded before the decision, so a refused login is in the record as well.
    record(QStringLiteral("startLogin"), {email, password, save});
    if (!acceptLogins_) return false;
    // Directly connected handlers run inside this call, so the screen handles `loginStarted`
    // before it gets the return value `true`.
    emit loginStarted();
    return true;
  }
  Q_INVOKABLE bool startAutoLogin() {
    record(QStringLiteral("startAutoLogin"));
    // The call is recorded but never accepted, so a screen under test always goes on to the login
    // by hand.
    return false;
  }
  // These three queries give fixed answers and leave nothing in the record, so
  // `count("isDevMode")` stays 0 however often a screen asks.
  Q_INVOKABLE bool hasSavedCredentials() const { return false; }
  Q_INVOKABLE bool isLoginInProgress() const { return false; }
  Q_INVOKABLE bool isDevMode() const { return false; }
  Q_INVOKABLE bool startGoogleAuth() {
    record(QStringLiteral("startGoogleAuth"));
    return true;
  }
  Q_INVOKABLE bool startDiscordAuth() {
    record(QStringLiteral("startDiscordAuth"));
    return true;
  }
  Q_INVOKABLE void stopOAuth2Flow() { record(QStringLiteral("stopOAuth2Flow")); }
  Q_INVOKABLE bool startRecaptcha() {
    record(QStringLiteral("startRecaptcha"));
    return true;
  }
  Q_INVOKABLE void stopRecaptcha() { record(QStringLiteral("stopRecaptcha")); }
  Q_INVOKABLE void startLinkSSOAccount() { record(QStringLiteral("startLinkSSOAccount")); }
  Q_INVOKABLE void verifyTwoFactor(const QString& code) {
    record(QStringLiteral("verifyTwoFactor"), {code});
  }
  Q_INVOKABLE void resendTwoFactorCode() { record(QStringLiteral("resendTwoFactorCode")); }
  // The arguments are recorded in the order of the parameters: old password, new password, email,
  // remember. The result comes from the test through `passwordChangeSucceeded` or
  // `passwordChangeFailed`.
  Q_INVOKABLE void changePassword(const QString& oldPassword, const QString& newPassword,
                                  const QString& email, bool remember) {
    record(QStringLiteral("changePassword"), {oldPassword, newPassword, email, remember});
  }
  Q_INVOKABLE void logout(bool flush) { record(QStringLiteral("logout"), {flush}); }

 signals:
  void loginStatusChanged(QString value);
  void loginProgressChanged(int value);
  void appStarted();
  void checkUpdates(bool done);
  void recaptchaStarted(QString url);
  void loginStarted();
  // The login's data is opaque to the screens: any value stands for it here.
  void loginSuccessful(QVariant initialData);
  // `reason` travels as a plain number, for example 10 for `TwoFactorAuthRequired`.
  void loginFailed(int reason, QString message);
  void twoFactorResendResult(bool success, int error);
  void loggedOut(bool creds_flushed, bool about_to_quit);
  void startNetworkMapAfterLogin();
  void passwordChangeSucceeded();
  void passwordChangeFailed();
  void ssoEnded(QString reason);
  void ssoBrowserNotOpened(QString address);

 private:
  QString loginStatus_;
  int loginProgress_ = 0;
  bool acceptLogins_ = true;
};

// The screens compare the controller's numbers with these names: they must stay the same.
#define VQ_SAME_VALUE(name)                                                   \
  static_assert(int(TestLoginController::name) == int(LoginController::name), \
                #name " differs from the login controller's")
// Each line compares one name as an integer and stops the build on a difference: were the
// controller's `RateLimited` 20, then 19 == 20 would fail with that name in the message. Only
// names listed here are compared, so a name added to the enumeration above needs its own line.
VQ_SAME_VALUE(TokenNotFound);
VQ_SAME_VALUE(EmailNotApproved);
VQ_SAME_VALUE(EmailConfirmationRequired);
VQ_SAME_VALUE(SocialAccountEmailRequired);
VQ_SAME_VALUE(SocialAccountEmailAlreadyLinked);
VQ_SAME_VALUE(CbtNotAllowed);
VQ_SAME_VALUE(InternalError);
VQ_SAME_VALUE(AuthServerChanged);
VQ_SAME_VALUE(PasswordExpired);
VQ_SAME_VALUE(TwoFactorAuthRequired);
VQ_SAME_VALUE(TwoFactorCodeInvalid);
VQ_SAME_VALUE(TwoFactorChallengeExpired);
VQ_SAME_VALUE(RecaptchaRequired);
VQ_SAME_VALUE(RecaptchaRequiredClick);
VQ_SAME_VALUE(RecaptchaInvalid);
VQ_SAME_VALUE(RecaptchaExpired);
VQ_SAME_VALUE(InvalidEmail);
VQ_SAME_VALUE(Other);
VQ_SAME_VALUE(RateLimited);
VQ_SAME_VALUE(None);
VQ_SAME_VALUE(OnCooldown);
VQ_SAME_VALUE(SendFailed);
VQ_SAME_VALUE(ChallengeExpired);
VQ_SAME_VALUE(CodeInvalid);
VQ_SAME_VALUE(InternalFailure);
VQ_SAME_VALUE(Unknown);
#undef VQ_SAME_VALUE

class TestAppController : public CallRecord {
  Q_OBJECT
  Q_PROPERTY(QString applicationLanguage READ applicationLanguage WRITE setApplicationLanguage
                 NOTIFY applicationLanguageChanged)
  Q_PROPERTY(OnboardingState generalOnboardingState MEMBER state_ NOTIFY changed)
  Q_PROPERTY(bool generalOnboardingCreateAccountClicked MEMBER createAccountClicked_ NOTIFY changed)
  Q_PROPERTY(QString generalOnboardingSurvey MEMBER survey_ NOTIFY changed)

 public:
  enum OnboardingState { NotShown = 0, SurveyDone = 1, SurveySent = 2 };
  Q_ENUM(OnboardingState)

  using CallRecord::CallRecord;

  QString applicationLanguage() const { return language_; }
  void setApplicationLanguage(const QString& value) {
    // Recorded even when the language is already set: choosing "en_US" at the start leaves one
    // call in the record but emits no `applicationLanguageChanged`.
    record(QStringLiteral("setApplicationLanguage"), {value});
    if (value == language_) return;
    // Stored before the signal, so bindings that read the property again get the new language.
    language_ = value;
    emit applicationLanguageChanged(value);
  }
  Q_INVOKABLE void openUrl(const QString& url) { record(QStringLiteral("openUrl"), {url}); }

 signals:
  void applicationLanguageChanged(QString value);
  // Shared by the three onboarding properties: a change to one makes the bindings on all three
  // evaluate again.
  void changed();

 private:
  QString language_ = QStringLiteral("en_US");
  OnboardingState state_ = NotShown;
  bool createAccountClicked_ = false;
  QString survey_;
};

class TestProfileController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool passwordChangeRequired MEMBER required_ NOTIFY passwordChangeRequiredChanged)

 public:
  using QObject::QObject;

 signals:
  void passwordChangeRequiredChanged(bool value);

 private:
  bool required_ = false;
};

class TestNetworkMapController : public CallRecord {
  Q_OBJECT
  Q_PROPERTY(bool accept MEMBER accept_)

 public:
  using CallRecord::CallRecord;
  Q_INVOKABLE bool startNetworkMap(bool quick, const QVariant& data) {
    // A refused start is recorded too; `accept` decides only the return value.
    record(QStringLiteral("startNetworkMap"), {quick, data});
    return accept_;
  }

 private:
  bool accept_ = true;
};

class TestTrackManager : public CallRecord {
  Q_OBJECT

 public:
  using CallRecord::CallRecord;
  Q_INVOKABLE void track(int event, const QVariantMap& properties = {}) {
    // When the caller gives no properties, the second argument is recorded as an empty map, so the
    // argument list has two elements either way.
    record(QStringLiteral("track"), {event, properties});
  }
};

// The web view's interface without a browser: a test reports the loads it wants.
class TestWebView : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QUrl url MEMBER url_ NOTIFY urlChanged)
  Q_PROPERTY(QString userDataFolder MEMBER userDataFolder_ NOTIFY userDataFolderChanged)
  Q_PROPERTY(int layoutUpdates MEMBER layoutUpdates_ NOTIFY layoutUpdatesChanged)

 public:
  enum LoadStatus { LoadStartedStatus = 0, LoadSucceededStatus = 1, LoadFailedStatus = 2 };
  Q_ENUM(LoadStatus)

  using QQuickItem::QQuickItem;

  // Lays nothing out. The counter lets a test see how often the screen asked for it.
  Q_INVOKABLE void updateLayout() {
    ++layoutUpdates_;
    emit layoutUpdatesChanged();
  }
  Q_INVOKABLE void runJavaScript(const QString&) {}
  // What the browser would report.
  Q_INVOKABLE void report(int status, const QUrl& url) {
    emit loadingChanged(
        QVariantMap{{QStringLiteral("status"), status}, {QStringLiteral("url"), url}});
  }

 signals:
  void urlChanged();
  void userDataFolderChanged();
  void layoutUpdatesChanged();
  void loadingChanged(QVariant loadRequest);
  void navigationCompleted(bool success, QUrl url);

 private:
  QUrl url_;
  QString userDataFolder_;
  int layoutUpdates_ = 0;
};

template <typename T>
void register_singleton(const char* name) {
  // The callback runs when an engine first uses the singleton, and that engine owns the object.
  // Each engine therefore has its own doubles, with empty records at the start.
  qmlRegisterSingletonType<T>("velquor", 1, 0, name,
                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new T; });
}

void registerLoginTestTypes() {
  register_singleton<TestLoginController>("LoginController");
  register_singleton<TestAppController>("AppController");
  register_singleton<TestProfileController>("ProfileController");
  register_singleton<TestNetworkMapController>("NetworkMapController");
  register_singleton<TestTrackManager>("TrackManager");
  // The program's own type, not a double: QML can read its enumerations but cannot create an
  // object of it.
  qmlRegisterUncreatableType<TrackReasons>("velquor", 1, 0, "TrackReasons",
                                           QStringLiteral("TrackReasons is not creatable"));
  qmlRegisterType<TestWebView>("velquor", 1, 0, "VQWebView");
}

}  // namespace

// Runs while the QCoreApplication object is constructed, so the names are registered before an
// engine created afterwards loads a screen that imports them.
Q_COREAPP_STARTUP_FUNCTION(registerLoginTestTypes)

#include "login_test_support.moc"
