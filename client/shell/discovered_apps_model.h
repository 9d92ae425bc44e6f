#pragma once

#include <QAbstractListModel>
#include <QPointer>

#include <functional>
#include <vector>

class App;

// The registry's apps that the last discovery found installed, with their boosted pings. A
// row holds a weak reference and reads the app's current values; a row whose app is gone
// reads as empty. Owned by the application controller. GUI thread.
class DiscoveredAppsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum ModelRoles {
    Id = Qt::UserRole + 1,  // 257
    Name,
    Icon,
    Provider,
    Uri,
    Ping,  // 262
  };
  Q_ENUM(ModelRoles)

  explicit DiscoveredAppsModel(QObject* parent = nullptr);
  ~DiscoveredAppsModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // Replaces every row (one model reset).
  void setApps(std::vector<QPointer<App>> apps);
  // Calls `visit` for each row whose app still exists, in row order.
  void forEachApp(const std::function<void(const QPointer<App>&)>& visit) const;

 private:
  std::vector<QPointer<App>> apps_;
};
