#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>

class DialogCallback;

// Severity of a dialog or notice as the user interface knows it.
using DialogSeverity = std::int32_t;

inline constexpr DialogSeverity kDialogSeveritySuccess = 0;
inline constexpr DialogSeverity kDialogSeverityInfo = 1;
inline constexpr DialogSeverity kDialogSeverityWarning = 2;
inline constexpr DialogSeverity kDialogSeverityError = 3;

// "success", "info", "warning", "error"; empty for any other value.
QString severity_to_string(DialogSeverity severity);

struct QueuedDialog {
  QString name;  // the dialog's fixed name, as its caller gives it
  QString title;
  QString message;
  DialogSeverity severity = kDialogSeverityInfo;
  QString buttonLeftText;
  QString buttonRightText;
  bool leftButtonActive = false;
  QString subBodyText;
  DialogCallback* callback = nullptr;  // not owned: a child of the ErrorInterface
};

// The one channel through which core code asks the user interface for dialogs and notices.
// Dialogs are queued so only one is on screen at a time. GUI thread only.
class ErrorInterface : public QObject {
  Q_OBJECT

 public:
  static constexpr std::size_t kMaxQueuedDialogs = 5;

  explicit ErrorInterface(QObject* parent = nullptr);
  ~ErrorInterface() override;

  // `name`: the dialog's fixed name (kebab-case), by which the window and its tests know it.
  DialogCallback* showDialog(const QString& name, const QString& title, const QString& message,
                             DialogSeverity severity, const QString& buttonLeftText,
                             const QString& buttonRightText, bool leftButtonActive,
                             const QString& subBodyText = QString());

  Q_INVOKABLE void dismissed();
  Q_INVOKABLE void leftButtonClicked();
  Q_INVOKABLE void rightButtonClicked();

  // For tests and diagnostics: what is on screen and how many wait.
  bool isDialogShown() const { return currentCallback_ != nullptr; }
  std::size_t queuedDialogCount() const { return queue_.size(); }

 signals:
  void displayDialog(const QString& name, const QString& title, const QString& message,
                     const QString& severity, const QString& buttonLeftText,
                     const QString& buttonRightText, bool leftButtonActive,
                     const QString& subBodyText);
  void displayNotification(const QString& title, const QString& message, const QString& severity);
  void displayCsat(const QString& connection_id, const QString& app_name, const QString& app_icon,
                   int app_id, bool defer_when_backgrounded);
  void displayFsRemoved(int app_id, const QString& app_name, const QString& app_categ,
                        const QString& fs_name, const QString& fs_country_code);
  void displayFsUnavailable(int app_id, const QString& app_name, const QString& app_categ,
                            const QString& fs_name, const QString& fs_country_code);
  void displayCustomServerRemoved(int app_id, const QString& app_name, const QString& app_categ,
                                  const QString& cs_name);
  // `name`: the notice's fixed name, as the window's own callers give theirs.
  void displayToast(const QString& name, const QString& title, const QString& message,
                    const QString& severity);
  void displaySnackbar(const QString& name, const QString& title, const QString& message,
                       const QString& severity);
  void displayAsiaAutomaticFSDialog();
  void displaySubscriptionRenew();
  void reuseDetected();
  void trafficShaperDisabledForDrWebConfict();

 private:
  void display(const QueuedDialog& dialog);

  DialogCallback* currentCallback_ = nullptr;
  std::deque<QueuedDialog> queue_;
};
