#include "client/app/storage_wiring.h"

#include <stdexcept>

#include "client/app/client_context.h"
#include "client/app/crash_reporter.h"
#include "client/app/startup_problems.h"
#include "client/settings/storage_check.h"

QStringList open_program_storage(ClientContext& context, const QDir& data_folder) {
  QString storageError;
  const bool storageOpen = context.open_storage(data_folder, storageError, true);
  // Files that open but cannot keep what is saved into them would fail quietly later.
  QStringList storageProblems;
  if (storageOpen) {
    storageProblems =
        check_storage(data_folder, *context.storage(), *context.platform().file_access,
                      *context.platform().secret_store);
    report_storage_problems(storageProblems);
  }
  CrashReporterSetup crashSetup;
  crashSetup.library_version = context.library_version();
  if (!start_crash_handler(data_folder, context.storage(), *context.platform().crash_reporter,
                           crashSetup)) {
    log_crash_handler_setup_failure(crashSetup.handler_path);
  }
  if (!storageOpen) {
    throw std::runtime_error("Cannot open disk storage: " + storageError.toStdString());
  }
  return storageProblems;
}
