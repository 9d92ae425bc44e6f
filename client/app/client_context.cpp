/*
 * Builds the program's services around the given platform and opens the settings database on
 * request. The constructor leaves storage empty; open_storage fills it and then hands it to the
 * routing environment, so code that needs settings has to run after that call.
 */
#include "client/app/client_context.h"

#include "client/log/log.h"
#include "client/netenv/network_order_keeper.h"
#include "client/settings/data_folder.h"
#include "client/settings/disk_storage.h"
#include "client/settings/settings_file.h"
#include "libvelquor/api/error_codes.h"

ClientContext::ClientContext(const CommandLineInterface& options, Platform platform)
    : options_(options),
      platform_(std::move(platform)),
      power_config_(*platform_.power_plans),
      hot_keys_(platform_.global_hot_keys,
                [this](const QString& name, const QString& title, const QString& text) {
                  if (log_exists()) {
                    log_error_format(make_log_format("Error: %1% - %2%") % title.toStdString() %
                                     text.toStdString());
                  }
                  errors_.showDialog(name, title, text, kDialogSeverityError, QString(), QString(),
                                     false, QString());
                }) {
  check_service_hooks("HotKeyDispatcher", hot_keys_.hooks());
  image_providers_.icon.set_program_icons(platform_.program_icons.get());
  image_providers_.processIcon.set_program_icons(platform_.program_icons.get());
  // The order of the network interfaces is handled through system commands, so without a runner
  // the pointer stays null and users of network_order() must check it.
  if (platform_.command_runner) {
    network_order_ = std::make_unique<NetworkOrderKeeper>(
        *platform_.command_runner, data_folder().filePath(QStringLiteral("network-order.json")));
  }
}

ClientContext::~ClientContext() = default;

bool ClientContext::open_storage(const QDir& data_folder, QString& error, bool group_writes) {
  bool tightened = false;
  const QString path = data_folder.filePath(QStringLiteral("storage.db"));
  // The file is prepared before the database touches it, since its access rights must be right
  // before secrets are stored in it.
  if (!prepare_settings_file(path, *platform_.file_access, error, &tightened)) return false;
  if (tightened && log_exists()) {
    log_notice("Other users could read " + path.toStdString() + "; it is now the user's alone");
  }
  auto storage = std::make_unique<DiskStorage>();
  // The group has to begin before open(), so that writes made while opening fall into it as well.
  if (group_writes) storage->begin_write_group();
  if (!storage->open(data_folder, error, platform_.secret_store)) return false;
  // Taken over only after a successful open. A failed attempt destroys its local object and leaves
  // storage() as it was.
  storage_ = std::move(storage);
  routing_.set_storage(storage_.get());
  return true;
}

const std::string& ClientContext::library_version() {
  // The optional tells "not read yet" from "read and empty", so a library without a version is
  // asked once and not at each call.
  if (!library_version_) {
    // Any exported function of the library tells which file it was loaded from.
    library_version_ = platform_.library_info->file_version(
        reinterpret_cast<const void*>(&velquor_error_to_string));
  }
  return *library_version_;
}
