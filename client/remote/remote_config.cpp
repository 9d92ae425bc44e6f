#include "client/remote/remote_config.h"

RemoteConfig::RemoteConfig(QObject* parent) : QObject(parent) {}

RemoteConfig::~RemoteConfig() = default;

bool RemoteConfig::isLoginRedirected(libvelquor::AppID) const { return false; }
