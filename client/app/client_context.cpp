#include "client/app/client_context.h"

#include "client/log/log.h"
#include "client/settings/disk_storage.h"
#include "libvelquor/api/error_codes.h"

ClientContext::ClientContext(const CommandLineInterface& options, Platform platform)
    : options_(options),
      platform_(std::move(platform)),
      power_config_(*platform_.power_plans),
      hot_keys_(platform_.global_hot_keys, [this](const QString& title, const QString& text) {
        if (log_exists()) {
          log_error_format(make_log_format("Error: %1% - %2%") % title.toStdString() %
                           text.toStdString());
        }
        errors_.showDialog(title, text, kDialogSeverityError, QString(), QString(), false,
                           QString());
      }) {
  image_providers_.icon.set_program_icons(platform_.program_icons.get());
  image_providers_.processIcon.set_program_icons(platform_.program_icons.get());
}

ClientContext::~ClientContext() = default;

bool ClientContext::open_storage(const QDir& data_folder, QString& error) {
  // The settings hold the user's e-mail: a new file is made for this user alone. An existing
  // file is the user's and stays as it is; a failure here shows when the database opens.
  platform_.file_access->create_private_file(data_folder.filePath(QStringLiteral("storage.db")),
                                             nullptr);
  auto storage = std::make_unique<DiskStorage>();
  if (!storage->open(data_folder, error, platform_.secret_store)) return false;
  storage_ = std::move(storage);
  routing_.set_storage(storage_.get());
  return true;
}

const std::string& ClientContext::library_version() {
  if (!library_version_) {
    // Any exported function of the library tells which file it was loaded from.
    library_version_ = platform_.library_info->file_version(
        reinterpret_cast<const void*>(&velquor_error_to_string));
  }
  return *library_version_;
}
