#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class DesktopWindows;
class HotKey;
class HotKeyDispatcher;
class SocketTables;

namespace VezuveRoru_Private {

// Catches the presses of one hot key among those the dispatcher hands on and runs the callback;
// inactive until it knows the key's id.
class HotKeyEventFilter : public QObject {
 public:
  HotKeyEventFilter(HotKeyDispatcher& dispatcher, std::function<void()> callback);

  void set_id(int id);
  // True when the press was this key's and the callback ran.
  bool handle(int id);

 private:
  bool active_ = false;
  int id_ = 0;
  std::function<void()> callback_;
};

}  // namespace VezuveRoru_Private

// The tunnel kick: a global hot key that closes every IPv4 TCP connection of the process that
// owns the foreground window. The key is one letter or digit with Shift, Ctrl and Alt (Ctrl+Alt
// when none is chosen), given as Qt key codes and modifier bits. GUI thread.
class VezuveRoru : public QObject {
  Q_OBJECT

 public:
  VezuveRoru(HotKeyDispatcher& hot_keys, SocketTables& sockets, DesktopWindows& windows,
             QObject* parent = nullptr);
  ~VezuveRoru() override;

  // Switching on binds the key (a key that is not a letter or digit binds nothing; the feature
  // still counts as on); switching off releases it.
  void set_enabled(bool enable);
  // Why the key is not bound while on (the system's refusal, or no key to bind), for the user;
  // empty while it is bound or off.
  const QString& refusal() const { return refusal_; }
  // Stores the combination and, while on, binds it anew. Bits of the key code above its low 25
  // (the modifiers of a combination stored whole) join the modifiers.
  void set_key_sequence(int key_code, int modifiers);
  // Closes the foreground process's IPv4 TCP connections.
  void kick();

  bool is_enabled() const { return enabled_; }
  int key_code() const { return keyCode_; }
  int modifiers() const { return modifiers_; }
  // The bound combination as text (e.g. Ctrl+Alt+K); empty while nothing is bound.
  const QString& description() const { return description_; }

 signals:
  void key_sequence_changed(int keyCodes, int modifiers, QString description);

 private:
  HotKeyDispatcher& hotKeys_;
  SocketTables& sockets_;
  DesktopWindows& windows_;
  bool enabled_ = false;
  int keyCode_ = 0;
  int modifiers_ = 0;
  std::unique_ptr<VezuveRoru_Private::HotKeyEventFilter> eventFilter_;
  std::unique_ptr<HotKey> hotKey_;
  QString description_;
  QString refusal_;
};
