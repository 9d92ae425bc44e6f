#pragma once

#include <QAbstractListModel>

#include <memory>
#include <variant>
#include <vector>

struct NetworkInterface;
class NetworkInterfacesModel;

// The list behind a game page's interface picker: row 0 stands for all interfaces ("All"), the
// further rows are the multi-internet interfaces that are enabled and online now, in the order
// of the source's multi-internet list. Rebuilt whole on every change of that list. GUI thread.
class GamePageNetworkInterfacesModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int kConnectionNameRole = Qt::UserRole + 1;

  // The marker of the row that stands for all interfaces.
  enum class All { Interfaces = 0 };
  // One row: all interfaces, or one interface held weakly.
  using Entry = std::variant<All, std::weak_ptr<NetworkInterface>>;

  // `source` must outlive the model.
  explicit GamePageNetworkInterfacesModel(NetworkInterfacesModel* source,
                                          QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // The entry of `row`; null for a row out of range. Valid until the next refresh.
  const Entry* entryAt(int row) const;

 private:
  void refresh();

  NetworkInterfacesModel* source_;
  std::vector<Entry> rows_;
};
