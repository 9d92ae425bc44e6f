#pragma once

// Program-wide constants and small tables, built before main and read-only afterwards.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The pseudo-application that stands for Windows itself in the traffic shaper.
extern const std::string kWindowsPseudoApplication;
extern const QString kWindowsPseudoApplicationIcon;

// The program's own power plan, recognised by this friendly name.
extern const QString kPowerPlanName;

// Failure kinds of a notification detail request.
extern const std::string kNotificationFailureTimeout;
extern const std::string kNotificationFailureNetwork;
extern const std::string kNotificationFailureHttpClient;
extern const std::string kNotificationFailureHttpServer;
extern const std::string kNotificationFailureMalformed;

// Notification icon names shown as given; any other falls back to "announcement".
extern const std::set<std::string> kKnownNotificationIcons;

struct NetworkResetCommand {
  QString program;
  QStringList arguments;
};
// Run one after the other to reset the system's network configuration.
extern const std::vector<NetworkResetCommand> kNetworkResetCommands;

enum class RegistryRoot : int { LocalMachine = 0, CurrentUser = 1 };
struct UninstallRegistryKey {
  RegistryRoot root;
  QString path;
};
// Where installed programs register their uninstallers, in the order they are visited.
extern const std::vector<UninstallRegistryKey> kUninstallRegistryKeys;

// Member names of the built-in games mapping.
extern const std::string kGamesMappingAppId;
extern const std::string kGamesMappingSteamId;
extern const std::string kGamesMappingEpicPath;
extern const std::string kGamesMappingOtherPaths;

// The Qt configuration a bundled build embeds at ":/qt/etc/qt.conf" (QML modules and plug-ins
// beside the executable).
inline constexpr std::string_view kEmbeddedQtConf =
    "[Paths]\r\nQmlImports = qml\r\nPlugins = platforms";
