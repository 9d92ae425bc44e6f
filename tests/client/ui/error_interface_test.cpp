/*
 * Checks how ErrorInterface shows one dialog at a time, queues the next ones and reports each
 * dialog's fate through the DialogCallback returned for it. The tests play the part of the page:
 * they watch displayDialog and call dismissed() or the button methods as a user's answer would.
 * Display and answers take effect inside the call, while the dismissal of a discarded dialog and
 * the removal of its callback need drain_events().
 */
#include <QPointer>
#include <QSignalSpy>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ui/dialog_callback.h"
#include "client/ui/error_interface.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// Records every signal of one callback in order.
struct CallbackEvents {
  // The lambdas hold a bare this and no context object, so nothing disconnects them when the
  // recorder goes. It has to stay in place, uncopied, until the callback has sent its last signal.
  explicit CallbackEvents(DialogCallback* callback) {
    QObject::connect(callback, &DialogCallback::shown, [this] { events.push_back("shown"); });
    QObject::connect(callback, &DialogCallback::dismissed,
                     [this] { events.push_back("dismissed"); });
    QObject::connect(callback, &DialogCallback::leftButtonClicked,
                     [this] { events.push_back("left"); });
    QObject::connect(callback, &DialogCallback::rightButtonClicked,
                     [this] { events.push_back("right"); });
  }
  std::vector<std::string> events;
};

// Builds all the texts from the title, so a displayed dialog can be traced to its call: "first"
// gives the name "first-dialog", the title "first" and the message "first text".
DialogCallback* show(ErrorInterface& errors, const QString& title, DialogSeverity severity = 1) {
  return errors.showDialog(title + "-dialog", title, title + " text", severity, "No", "Yes", true,
                           "sub");
}

TEST(UiErrorInterface, SeverityTexts) {
  // The values 4 and -1 lie just outside the known range 0 to 3 and give an empty text.
  const std::vector<std::pair<DialogSeverity, QString>> cases = {
      {0, "success"}, {1, "info"}, {2, "warning"}, {3, "error"}, {4, ""}, {-1, ""}};
  for (const auto& [severity, text] : cases) {
    EXPECT_EQ(severity_to_string(severity), text) << severity;
  }
}

TEST(UiErrorInterface, DisplaysFirstAtOnceWithAllTexts) {
  ErrorInterface errors;
  // The spy has to exist before showDialog, which emits displayDialog before it returns when no
  // other dialog is on screen.
  QSignalSpy display(&errors, &ErrorInterface::displayDialog);
  errors.showDialog("shown-dialog", "Title", "Message", kDialogSeverityWarning, "Left", "Right",
                    false, "Below");
  ASSERT_EQ(display.count(), 1);
  const QList<QVariant> args = display.takeFirst();
  EXPECT_EQ(args.at(0).toString(), "shown-dialog");
  EXPECT_EQ(args.at(1).toString(), "Title");
  EXPECT_EQ(args.at(2).toString(), "Message");
  EXPECT_EQ(args.at(3).toString(), "warning");
  EXPECT_EQ(args.at(4).toString(), "Left");
  EXPECT_EQ(args.at(5).toString(), "Right");
  EXPECT_FALSE(args.at(6).toBool());
  EXPECT_EQ(args.at(7).toString(), "Below");
}

TEST(UiErrorInterface, OutOfRangeSeverityShowsEmptyText) {
  ErrorInterface errors;
  QSignalSpy display(&errors, &ErrorInterface::displayDialog);
  show(errors, "odd", 4);
  ASSERT_EQ(display.count(), 1);
  EXPECT_EQ(display.at(0).at(3).toString(), "");
}

TEST(UiErrorInterface, QueuesFiveAndDiscardsTheSeventhWithLogAndDismissal) {
  ScopedCapturedLog log;
  ErrorInterface errors;
  QSignalSpy display(&errors, &ErrorInterface::displayDialog);
  // T1 goes on screen and T2 to T6 fill the queue, which makes one display and five waiting.
  for (int i = 1; i <= 6; ++i) show(errors, QString("T%1").arg(i));
  EXPECT_EQ(display.count(), 1);
  EXPECT_EQ(errors.queuedDialogCount(), 5u);

  DialogCallback* seventh = errors.showDialog("t7-dialog", "T7", "M7", 3, "a", "b", true);
  // The callback deletes itself once dismissed, so the raw pointer dangles after the drain and
  // only this guard may be asked.
  QPointer<DialogCallback> guard(seventh);
  // Connecting after showDialog has returned is early enough here, because the dismissal is still
  // waiting in the event loop.
  CallbackEvents events(seventh);
  EXPECT_TRUE(events.events.empty()) << "discard is reported from the event loop";
  EXPECT_EQ(errors.queuedDialogCount(), 5u);
  EXPECT_EQ(log.writer->count(LogLevel::Error,
                              "Max number of queued dialogs reached, discarding t7-dialog: T7 - M7"),
            1u);

  drain_events();
  EXPECT_EQ(events.events, std::vector<std::string>{"dismissed"});
  EXPECT_TRUE(guard.isNull()) << "a dismissed callback removes itself";
  EXPECT_EQ(display.count(), 1);
}

TEST(UiErrorInterface, DismissShowsOldestQueuedInOrder) {
  ErrorInterface errors;
  QSignalSpy display(&errors, &ErrorInterface::displayDialog);
  DialogCallback* first = show(errors, "first");
  DialogCallback* second = show(errors, "second");
  DialogCallback* third = show(errors, "third");
  // The first dialog was shown before its recorder was connected, so its list starts at
  // "dismissed"; the other two are still queued and can record "shown".
  CallbackEvents firstEvents(first), secondEvents(second), thirdEvents(third);

  // One call does both steps without the event loop: it ends the first dialog and displays the
  // second.
  errors.dismissed();
  ASSERT_EQ(display.count(), 2);
  // A queued dialog keeps its own name until it is shown.
  EXPECT_EQ(display.at(1).at(0).toString(), "second-dialog");
  EXPECT_EQ(display.at(1).at(1).toString(), "second");
  EXPECT_EQ(firstEvents.events, std::vector<std::string>{"dismissed"});
  EXPECT_EQ(secondEvents.events, std::vector<std::string>{"shown"});
  EXPECT_TRUE(thirdEvents.events.empty());

  errors.dismissed();
  ASSERT_EQ(display.count(), 3);
  EXPECT_EQ(display.at(2).at(0).toString(), "third-dialog");
  EXPECT_EQ(display.at(2).at(1).toString(), "third");
  errors.dismissed();
  EXPECT_FALSE(errors.isDialogShown());
  EXPECT_EQ(errors.queuedDialogCount(), 0u);
  // Runs what the dismissals left in the event loop while the interface and the recorders still
  // exist.
  drain_events();
}

TEST(UiErrorInterface, AnswersReachOnlyTheDialogOnScreen) {
  ErrorInterface errors;
  QSignalSpy display(&errors, &ErrorInterface::displayDialog);
  DialogCallback* first = show(errors, "first");
  DialogCallback* second = show(errors, "second");
  CallbackEvents firstEvents(first), secondEvents(second);

  errors.rightButtonClicked();
  EXPECT_EQ(display.count(), 1) << "a button press does not close the dialog";
  errors.dismissed();
  // By now the second dialog is on screen, so the same interface object passes this press to
  // another callback than the press before.
  errors.leftButtonClicked();
  errors.dismissed();

  EXPECT_EQ(firstEvents.events, (std::vector<std::string>{"right", "dismissed"}));
  EXPECT_EQ(secondEvents.events, (std::vector<std::string>{"shown", "left", "dismissed"}));
  drain_events();
}

TEST(UiErrorInterface, ReportsWithoutDialogChangeNothing) {
  ErrorInterface errors;
  errors.leftButtonClicked();
  errors.rightButtonClicked();
  errors.dismissed();
  EXPECT_FALSE(errors.isDialogShown());

  // A dialog shown after the stray reports must appear at once and stay until its own dismissal,
  // which shows that none of them was kept for later.
  QSignalSpy display(&errors, &ErrorInterface::displayDialog);
  DialogCallback* callback = show(errors, "after");
  EXPECT_EQ(display.count(), 1);
  CallbackEvents events(callback);
  errors.dismissed();
  EXPECT_EQ(events.events, std::vector<std::string>{"dismissed"});
  drain_events();
}

TEST(UiErrorInterface, ShownOfAnImmediateDialogPrecedesTheReturn) {
  ErrorInterface errors;
  DialogCallback* callback = show(errors, "now");
  // Connected only after the call has returned. Had the signal been posted to the event loop, the
  // drain would deliver it to this recorder, so an empty list rules that out.
  CallbackEvents events(callback);
  drain_events();
  EXPECT_TRUE(events.events.empty());
  errors.dismissed();
  drain_events();
}

}  // namespace
