#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <unordered_map>
#include <vector>

#include "libvelquor/network_map/ids.h"

// How QML image items get an app's icon (QML singleton "AppIconsController"): load() writes an
// "image://appicon/<id>" source on the item only once the icon cache has the icon on disk, and
// any other source at once. Each load writes "source" at most once, always with a source given
// for that item, and never after a failed download. GUI thread.
class AppIconsController : public QObject {
  Q_OBJECT

 public:
  explicit AppIconsController(QObject* parent = nullptr);
  ~AppIconsController() override;

  Q_INVOKABLE void load(const QString& source, QObject* icon);

  void on_icon_result(libvelquor::AppID app_id, bool success);

 private:
  struct Pending {
    QString source;
    QPointer<QObject> item;
  };

  static void set_item_source(QObject* item, const QString& source);

  std::unordered_map<QObject*, Pending> items_;
  std::unordered_map<int32_t, std::vector<QObject*>> apps_;
};
