/*
 * Checks how start-up problems are told to the user and to the log. The dialog case spies on a
 * signal of ErrorInterface, so it reads the arguments of the emission and needs no real dialog.
 * The log case reads back the lines that a scoped capture collected, by level and text.
 */
#include "client/app/startup_problems.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "client/ui/error_interface.h"
#include "tests/client/support/log_capture.h"

namespace {

// All settings problems reach the user as one error dialog that names each file.
TEST(AppStartupProblems, SettingsProblemsAreOneErrorDialog) {
  ErrorInterface errors;
  QSignalSpy dialogs(&errors, &ErrorInterface::displayDialog);
  show_storage_problems(errors, {});
  EXPECT_EQ(dialogs.count(), 0) << "nothing to tell, no dialog";

  const QStringList problems = {
      "/data/storage.db: the settings file cannot be written (a permission problem)",
      "/data/secret.key: the key file is damaged: 5 bytes instead of 32"};
  show_storage_problems(errors, problems);
  ASSERT_EQ(dialogs.count(), 1);
  // Takes the one emission off the spy; its arguments are then read by position: 0 the title, 2
  // the message, 3 the kind.
  const QList<QVariant> dialog = dialogs.takeFirst();
  EXPECT_EQ(dialog.at(0).toString(), "settings-cannot-be-saved");
  const QString message = dialog.at(2).toString();
  EXPECT_TRUE(message.contains(problems[0])) << message.toStdString();
  EXPECT_TRUE(message.contains(problems[1])) << message.toStdString();
  EXPECT_EQ(dialog.at(3).toString(), "error");
  EXPECT_FALSE(dialog.at(0).toString().isEmpty()) << "a title";
}

TEST(AppStartupProblems, EachProblemIsOneLogLineWhenALogExists) {
  {
    // Lives only in this block, so it is gone before the capture below starts. The same text is
    // reported again there, and its expected count of 1 covers that second report alone.
    WithoutLog none;
    report_storage_problems({"/data/storage.db: damaged"});  // to the standard error only
  }
  ScopedCapturedLog log;
  report_storage_problems({"/data/storage.db: damaged", "/data: not writable"});
  report_startup_problem(LogLevel::Warning, "Unknown command-line option ignored: --x");
  EXPECT_EQ(log.writer->count(LogLevel::Error, "/data/storage.db: damaged"), 1u);
  EXPECT_EQ(log.writer->count(LogLevel::Error, "/data: not writable"), 1u);
  EXPECT_EQ(log.writer->count(LogLevel::Warning, "Unknown command-line option ignored: --x"), 1u);
}

}  // namespace
