/*
 * Only constructs and destroys the proxy; sorting and filtering stay Qt's defaults.
 */
#include "client/routing/community_servers_filter_model.h"

CommunityServersFilterModel::CommunityServersFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent) {}

CommunityServersFilterModel::~CommunityServersFilterModel() = default;
