#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "client/common/service_hooks.h"

class GlobalHotKeys;

// The program's one listener of the system's hot-key presses: it carries each press to the GUI
// thread as `pressed(id)`, where the owner of a `HotKey` compares the id with the one its `bind`
// returned. It also gives the `HotKey`s their error dialog.
class HotKeyDispatcher : public QObject {
  Q_OBJECT

 public:
  using ErrorDialog =
      std::function<void(const QString& name, const QString& title, const QString& text)>;

  HotKeyDispatcher(std::shared_ptr<GlobalHotKeys> keys, ErrorDialog show_error_dialog,
                   QObject* parent = nullptr);
  ~HotKeyDispatcher() override;
  // The hook above, for the check of the one who makes the dispatcher.
  ServiceHooks hooks() const { return {{"show_error_dialog", bool(show_error_dialog_)}}; }

  GlobalHotKeys& keys() const { return *keys_; }
  void show_error_dialog(const QString& name, const QString& title, const QString& text) const;

 signals:
  // A registered combination was pressed; GUI thread.
  void pressed(int id);

 private:
  std::shared_ptr<GlobalHotKeys> keys_;
  ErrorDialog show_error_dialog_;
};
