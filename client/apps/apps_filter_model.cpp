/*
 * Constructs and destroys a proxy that keeps QSortFilterProxyModel's default behaviour.
 */
#include "client/apps/apps_filter_model.h"

AppsFilterModel::AppsFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

AppsFilterModel::~AppsFilterModel() = default;
