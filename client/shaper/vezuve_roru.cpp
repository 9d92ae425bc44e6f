#include "client/shaper/vezuve_roru.h"

#include <QKeySequence>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/log/log.h"
#include "client/overlay/hot_key.h"
#include "client/overlay/hot_key_dispatcher.h"
#include "client/platform/desktop_windows.h"
#include "client/platform/global_hot_keys.h"
#include "client/platform/socket_tables.h"

namespace {

constexpr int kKeyMask = 0x01FFFFFF;
constexpr int kModifierMask = static_cast<int>(0xFE000000u);
constexpr int kControlAlt = 0x0C000000;

struct ModifierRow {
  int qt;
  unsigned flag;
};
// Shift, Control, Alt, in this order; other modifier bits (Meta, keypad) are ignored.
constexpr ModifierRow kModifiers[] = {{0x02000000, GlobalHotKeys::kShift},
                                      {0x04000000, GlobalHotKeys::kControl},
                                      {0x08000000, GlobalHotKeys::kAlt}};

bool is_letter_or_digit(int key) {
  return (key >= 0x30 && key <= 0x39) || (key >= 0x41 && key <= 0x5A);
}

}  // namespace

namespace VezuveRoru_Private {

HotKeyEventFilter::HotKeyEventFilter(HotKeyDispatcher& dispatcher, std::function<void()> callback)
    : callback_(std::move(callback)) {
  connect(&dispatcher, &HotKeyDispatcher::pressed, this, [this](int id) { handle(id); });
}

void HotKeyEventFilter::set_id(int id) {
  id_ = id;
  active_ = true;
}

bool HotKeyEventFilter::handle(int id) {
  if (!active_ || id != id_) return false;
  try {
    if (!callback_) throw std::runtime_error("no callback");
    callback_();
    return true;
  } catch (const std::exception& error) {
    log_error_format(make_log_format("Failed to process native event %1%: %2%") % id %
                     error.what());
    return false;
  }
}

}  // namespace VezuveRoru_Private

VezuveRoru::VezuveRoru(HotKeyDispatcher& hot_keys, SocketTables& sockets, DesktopWindows& windows,
                       QObject* parent)
    : QObject(parent), hotKeys_(hot_keys), sockets_(sockets), windows_(windows) {}

VezuveRoru::~VezuveRoru() = default;

void VezuveRoru::set_enabled(bool enable) {
  if (enable == enabled_) return;
  enabled_ = enable;
  refusal_.clear();
  if (!enable) {
    hotKey_.reset();
    description_.clear();
    eventFilter_.reset();
    return;
  }
  if (!is_letter_or_digit(keyCode_)) {
    refusal_ = tr("no letter or digit key is chosen for it");
    return;
  }
  int combination = keyCode_;
  unsigned flags = 0;
  for (const ModifierRow& row : kModifiers) {
    if ((modifiers_ & row.qt) == 0) continue;
    combination |= row.qt;
    flags |= row.flag;
  }
  if (flags == 0) {
    combination |= kControlAlt;
    flags = GlobalHotKeys::kControl | GlobalHotKeys::kAlt;
  }
  const QString description =
      QKeySequence(QKeyCombination::fromCombined(combination)).toString(QKeySequence::NativeText);
  if (!hotKey_) hotKey_ = std::make_unique<HotKey>(hotKeys_);
  const int id = hotKey_->bind(flags, static_cast<unsigned>(keyCode_));
  if (id == 0) {
    refusal_ = hotKey_->refusal();  // the hot key's dialog says it too
    return;
  }
  if (!eventFilter_) {
    eventFilter_ =
        std::make_unique<VezuveRoru_Private::HotKeyEventFilter>(hotKeys_, [this] { kick(); });
  }
  eventFilter_->set_id(id);
  description_ = description;
  emit key_sequence_changed(keyCode_, modifiers_, description_);
  if (log_exists()) {
    log_info("Assigned new sequence for VezuveRoru: " + description_.toUtf8().toStdString());
  }
}

void VezuveRoru::set_key_sequence(int key_code, int modifiers) {
  // A combination stored whole (key and modifier bits in one value) binds as the combination.
  keyCode_ = key_code & kKeyMask;
  modifiers_ = modifiers | (key_code & kModifierMask);
  if (!enabled_) return;
  set_enabled(false);
  set_enabled(true);
}

void VezuveRoru::kick() {
  const std::uint32_t pid = windows_.foreground_process_id();
  // Without a foreground window there is no application to kick: connections whose owner the
  // system does not know are left alone.
  if (pid == 0) {
    if (log_exists()) log_info("[VezuveRoru] No foreground application, nothing closed");
    return;
  }
  std::vector<SocketRow> rows;
  if (!sockets_.tcp_table(SocketIpVersion::v4, rows)) {
    if (log_exists()) {
      log_error("[VezuveRoru] Cannot read the system's TCP connections, nothing closed");
    }
    return;
  }
  for (const SocketRow& row : rows) {
    if (row.pid != pid) continue;
    std::string error;
    switch (sockets_.close_tcp_connection_checked(row, error)) {
      case TcpCloseResult::closed:
        if (log_exists()) {
          log_info_format(
              make_log_format(
                  "[VezuveRoru] Closed TCP-connection from %1%:%2% to %3%:%4% of process %5%") %
              row.local_address.to_string() % row.local_port % row.remote_address.to_string() %
              row.remote_port % pid);
        }
        break;
      case TcpCloseResult::access_denied:
        if (log_exists()) log_error("Denied to modify TCP-tables of another processes");
        break;
      case TcpCloseResult::failed:
        break;
      case TcpCloseResult::handed_over:
        if (log_exists()) {
          log_info_format(
              make_log_format(
                  "[VezuveRoru] TCP-connection from %1%:%2% to %3%:%4% of process %5% handed to "
                  "the helper to close") %
              row.local_address.to_string() % row.local_port % row.remote_address.to_string() %
              row.remote_port % pid);
        }
        break;
    }
  }
}
