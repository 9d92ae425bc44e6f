#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ErrorInterface;

// A two-button question in the program's own dialog, for code that knows nothing of the user
// interface: it is handed to the error interface (which shows it or queues it) and answered by
// accepted() or rejected(), then dismissed(); closing it without a button counts as a
// rejection. Frees itself once dismissed; a dialog that is never shown is never dismissed (its
// creator deletes it). GUI thread only.
class MessageDialog : public QObject {
  Q_OBJECT

 public:
  // Body: `text`, an empty line, `details`; buttons "Yes" (accepts) and "No".
  static MessageDialog* question(ErrorInterface& errors, const QString& name, const QString& title,
                                 const QString& text, const QString& details);
  // The right button accepts, the left one rejects.
  static MessageDialog* questionWithButtons(ErrorInterface& errors, const QString& name,
                                            const QString& title, const QString& text,
                                            const QString& subBody, const QString& leftLabel,
                                            const QString& rightLabel, bool leftButtonActive);

  // Hands the dialog to the error interface; once only.
  void show();

  bool wasShown() const { return wasShown_; }
  const QString& message() const { return message_; }

 signals:
  void dismissed();
  void accepted();
  void rejected();

 private:
  explicit MessageDialog(ErrorInterface& errors);

  QPointer<ErrorInterface> errors_;
  bool wasShown_ = false;
  bool wasAccepted_ = false;
  bool wasRejected_ = false;
  QString name_;
  QString title_;
  QString message_;
  QString buttonLeftText_;
  QString buttonRightText_;
  bool leftButtonActive_ = true;
  QString subBodyText_;
  bool rightButtonAccepts_ = false;
};
