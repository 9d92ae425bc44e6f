/*
 * Hands key presses from the keyboard service to the GUI thread and error texts to an optional
 * dialog hook.
 */
#include "client/overlay/hot_key_dispatcher.h"

#include <QMetaObject>
#include <QPointer>

#include "client/platform/global_hot_keys.h"

HotKeyDispatcher::HotKeyDispatcher(std::shared_ptr<GlobalHotKeys> keys,
                                   ErrorDialog show_error_dialog, QObject* parent)
    : QObject(parent), keys_(std::move(keys)), show_error_dialog_(std::move(show_error_dialog)) {
  keys_->set_press_handler([this](int id) {
    // Queued, so that slots run in this object's thread whichever thread reports the press; Qt
    // drops the call if the object is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, id] { emit pressed(id); }, Qt::QueuedConnection);
  });
}

HotKeyDispatcher::~HotKeyDispatcher() {
  // Returns once no press is being handed over any more.
  keys_->set_press_handler({});
}

void HotKeyDispatcher::show_error_dialog(const QString& name, const QString& title,
                                         const QString& text) const {
  if (show_error_dialog_) show_error_dialog_(name, title, text);
}
