#include "client/app/startup_problems.h"

#include <QObject>

#include <cstdio>

#include "client/ui/error_interface.h"

void report_startup_problem(LogLevel level, const std::string& text) {
  std::fprintf(stderr, "Velquor: %s\n", text.c_str());
  std::fflush(stderr);
  if (log_exists()) log_message(level, text, false);
}

void report_storage_problems(const QStringList& problems) {
  for (const QString& problem : problems) {
    report_startup_problem(LogLevel::Error, problem.toStdString());
  }
}

void show_storage_problems(ErrorInterface& errors, const QStringList& problems) {
  if (problems.isEmpty()) return;
  errors.showDialog(QStringLiteral("settings-cannot-be-saved"),
                    QObject::tr("Settings cannot be saved"), problems.join(QLatin1Char('\n')),
                    kDialogSeverityError, QString(), QObject::tr("OK"), false);
}
