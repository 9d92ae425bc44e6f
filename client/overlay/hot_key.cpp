/*
 * Holds at most one registration with the system's keyboard service. bind releases the old
 * combination, registers the new one under a fresh id, and on a refusal tries to restore the old
 * one and reports the reason through the dispatcher's dialog.
 */
#include "client/overlay/hot_key.h"

#include <QObject>
#include <QString>

#include <atomic>

#include "client/log/log.h"
#include "client/overlay/hot_key_dispatcher.h"
#include "client/platform/global_hot_keys.h"

namespace {

std::atomic<int> last_hot_key_id{0};

// What a refusal of the system's keyboard means, for the user.
QString refusal_text(uint32_t error) {
  switch (error) {
    case GlobalHotKeys::kAlreadyRegistered:
      return QObject::tr("another program holds this combination");
    case GlobalHotKeys::kNotSupported:
      return QObject::tr("this system has no keyboard service to bind it with");
    case GlobalHotKeys::kInvalidParameter:
      return QObject::tr("this system cannot name the key");
    default:
      return QObject::tr("error %1").arg(error);
  }
}

}  // namespace

int HotKey::bind(unsigned modifiers, unsigned virtualKey, uintptr_t window) {
  if (registered_ && modifiers == modifiers_ && virtualKey == virtualKey_) return id_;
  refusal_.clear();
  // Only a combination that was registered is registered again after a refusal: the stored values
  // of a key that never registered name no combination.
  const bool had_previous = registered_;
  // unbind releases the registration by id_, so it has to run before id_ takes the next number.
  // Numbers start at 1, which keeps 0 free to mean a refusal.
  unbind();
  id_ = ++last_hot_key_id;
  GlobalHotKeys& keys = dispatcher_.keys();
  const uint32_t error = keys.register_hot_key(window, id_, modifiers, virtualKey);
  if (error == 0) {
    window_ = window;
    modifiers_ = modifiers;
    virtualKey_ = virtualKey;
    registered_ = true;
    log_info_format(make_log_format("Registered HotKey #%1%: vk=%2%, mods=%3%") % id_ % virtualKey %
                    modifiers);
    return id_;
  }
  if (had_previous) {
    // The stored pair still names the old combination, since it is overwritten only on success. If
    // the system takes it back, it gets the new id: bound as 3, it returns as 4 while bind still
    // gives 0, so id() has the current number.
    registered_ = keys.register_hot_key(window, id_, modifiers_, virtualKey_) == 0;
  }
  refusal_ = refusal_text(error);
  const QString message = QObject::tr("Failed to rebind to hot key {%1, %2}: %3")
                              .arg(modifiers)
                              .arg(virtualKey)
                              .arg(refusal_);
  log_error(message.toStdString());
  dispatcher_.show_error_dialog(QStringLiteral("hot-key-error"), QObject::tr("HotKey error"),
                                message);
  return 0;
}

void HotKey::unbind() {
  if (!registered_) return;
  dispatcher_.keys().unregister_hot_key(window_, id_);
  log_info_format(make_log_format("Unregistered HotKey #%1%") % id_);
  registered_ = false;
}
