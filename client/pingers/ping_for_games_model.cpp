#include "client/pingers/ping_for_games_model.h"

namespace pingforgames {
PingForGamesModel::PingForGamesModel(QObject* parent) : QAbstractListModel(parent) {}

PingForGamesModel::~PingForGamesModel() = default;

int PingForGamesModel::rowCount(const QModelIndex& parent) const {
  Q_UNUSED(parent);
  return 0;
}

QVariant PingForGamesModel::data(const QModelIndex&, int) const { return {}; }

}  // namespace pingforgames
