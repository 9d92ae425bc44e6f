/*
 * Sets up crash reporting through a separate handler program and words the log line for when that
 * fails. start_crash_handler describes the launch, makes sure the report folder exists, opens the
 * report database in it to turn uploads on, and only then starts the handler and waits for it. A
 * step that fails ends the set-up with false and writes nothing to the log.
 * log_crash_handler_setup_failure looks at the handler file afresh to choose its line, so it needs
 * nothing from the failed attempt.
 */
#include "client/app/crash_reporter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include "client/common/hidden_literals.h"
#include "client/common/install_paths.h"
#include "client/common/program_version.h"
#include "client/log/log.h"
#include "client/settings/disk_storage.h"

QString crash_handler_path() {
  QString folder = QCoreApplication::applicationDirPath();
  if (folder.isEmpty()) {
    // Before the application object exists: the folder of the running executable.
    std::error_code ec;
    // The error_code form does not throw when the link cannot be read; the folder then stays empty
    // and is passed on that way.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) folder = QString::fromStdString(self.parent_path().string());
  }
  return shipped_file_path(folder, QString::fromLatin1(crash_handler_file_name));
}

std::map<std::string, std::string> crash_annotations(DiskStorage* storage,
                                                     const std::string& library_version) {
  std::map<std::string, std::string> annotations;
  annotations[VQ_HIDDEN_LITERAL("version", 0x5d1c9a3e7b20f461ULL)] = velquor_program_version;
  annotations[VQ_HIDDEN_LITERAL("libvelquor_version", 0x2a97c4e1d08b36f5ULL)] = library_version;
  annotations[VQ_HIDDEN_LITERAL("product", 0x7e3f1b9c54a2d860ULL)] =
      VQ_HIDDEN_LITERAL("Velquor", 0x13d8e6a0c97f2b45ULL);
  annotations[VQ_HIDDEN_LITERAL("platform", 0x6b20f4d9a1c3e857ULL)] =
      VQ_HIDDEN_LITERAL("linux", 0x48a1c6e3f07d925bULL);
  annotations[VQ_HIDDEN_LITERAL("channel", 0x0f9e2d7c5b4a3918ULL)] =
      VQ_HIDDEN_LITERAL("release", 0x3c5a7e9f1b2d4608ULL);
  // With no store, an empty address or a read that throws, the map keeps its five entries and has
  // no user_email key at all.
  if (storage) {
    try {
      const QString email = storage->user.email.value();
      if (!email.isEmpty()) {
        annotations[VQ_HIDDEN_LITERAL("user_email", 0x71e3b5d9f2a4c680ULL)] = email.toStdString();
      }
    } catch (const std::exception&) {
      // Reports go out without the address.
    }
  }
  return annotations;
}

bool start_crash_handler(const QDir& data_folder, DiskStorage* storage, CrashReporterClient& client,
                         const CrashReporterSetup& setup) {
  CrashHandlerLaunch launch;
  launch.handler = setup.handler_path;
  launch.url =
      VQ_HIDDEN_LITERAL("https://crash-reports.velquor.example/api/submit", 0x9b4e27d1c6a3f058ULL);
  launch.annotations = crash_annotations(storage, setup.library_version);
  launch.arguments = {"--no-rate-limit"};
  launch.restartable = false;
  launch.asynchronous_start = true;

  // Where no handler is built for the system and none stands at the path, there is nothing to
  // set up, and no empty report folder is left in the user's data folder.
  if (!crash_handler_shipped && !QFileInfo::exists(setup.handler_path)) return false;
  // A copy, because cd() moves the object it is called on. The result of mkpath() is not looked
  // at: if the folder could not be made, cd() fails and ends the set-up.
  QDir folder(data_folder);
  const QString name = QStringLiteral("crashpad");
  if (!folder.exists(name)) folder.mkpath(name);
  if (!folder.cd(name)) return false;
  launch.database = QDir::toNativeSeparators(folder.absolutePath());
  launch.metrics = launch.database;

  const std::unique_ptr<CrashReportDatabase> database = client.open_database(launch.database);
  if (!database) return false;
  CrashReportSettings* settings = database->settings();
  if (!settings) return false;
  settings->set_uploads_enabled(true);

  // The start is asynchronous, so true here does not yet mean a running handler; the wait below,
  // 2500 ms unless the setup says otherwise, decides the result.
  if (!client.start_handler(launch)) return false;
  return client.wait_for_handler_start(setup.wait_ms);
}

void log_crash_handler_setup_failure(const QString& handler_path, bool shipped) {
  const std::filesystem::path handler(handler_path.toStdString());
  std::error_code ec;
  const bool exists = std::filesystem::exists(handler, ec);
  // A missing file is an answer, not an error. Other failures, such as a parent folder that may
  // not be searched, leave the question open and throw, even when there is no log.
  if (ec && ec != std::errc::no_such_file_or_directory) {
    throw std::filesystem::filesystem_error("exists", handler, ec);
  }
  if (!log_exists()) return;
  if (exists) {
    log_error("Could not set up crash handler");
  } else if (shipped) {
    log_error("Could not set up crash handler: Missing " +
              std::filesystem::absolute(handler).string());
  } else {
    log_info("Crash reports are not available on this system: no crash handler is built for it");
  }
}
