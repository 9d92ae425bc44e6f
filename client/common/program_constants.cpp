/*
 * Defines the objects that the header declares extern, so that the whole program shares one copy
 * of each. Most are strings and containers constructed at run time during static initialisation,
 * so an initialiser of a global in another source file cannot count on finding them built.
 */
#include "client/common/program_constants.h"

const std::string kWindowsPseudoApplication = "@winapp";
const QString kWindowsPseudoApplicationIcon =
    QStringLiteral("qrc:/qt/qml/velquor/content/assets/images/icons/windows.png");

// The name is also the key by which the plan is found again: after a change here, a plan already
// created under the old text is no longer recognised.
const QString kPowerPlanName = QStringLiteral("Ultimate Performance (Velquor)");

const std::string kNotificationFailureTimeout = "timeout";
const std::string kNotificationFailureNetwork = "network";
const std::string kNotificationFailureHttpClient = "http_client";
const std::string kNotificationFailureHttpServer = "http_server";
const std::string kNotificationFailureMalformed = "malformed";

// "announcement", the fallback for other names, is itself a member.
const std::set<std::string> kKnownNotificationIcons = {"important", "update", "support",
                                                       "announcement"};

// The sequence matters: the address is released before it is renewed. Arguments are kept as
// separate list items, so none needs shell quoting.
const std::vector<NetworkResetCommand> kNetworkResetCommands = {
    {"ipconfig", {"/release"}},
    {"ipconfig", {"/renew"}},
    {"ipconfig", {"/flushdns"}},
    {"netsh", {"winsock", "reset"}},
    {"netsh", {"int", "6to4", "reset"}},
    {"netsh", {"int", "ip", "reset"}},
    {"netsh", {"int", "ipv4", "reset"}},
    {"netsh", {"int", "ipv6", "reset"}},
    {"netsh", {"int", "httpstunnel", "reset"}},
    {"netsh", {"int", "isatap", "reset"}},
    {"netsh", {"int", "portproxy", "reset"}},
    {"netsh", {"int", "tcp", "reset"}},
    {"netsh", {"int", "teredo", "reset"}},
};

// Each root is listed twice because 64-bit Windows keeps the entries of 32-bit programs under
// WOW6432Node.
const std::vector<UninstallRegistryKey> kUninstallRegistryKeys = {
    {RegistryRoot::LocalMachine,
     QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall")},
    {RegistryRoot::LocalMachine,
     QStringLiteral("SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall")},
    {RegistryRoot::CurrentUser,
     QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall")},
    {RegistryRoot::CurrentUser,
     QStringLiteral("SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall")},
};

const std::string kGamesMappingAppId = "app_id";
const std::string kGamesMappingSteamId = "steam_id";
const std::string kGamesMappingEpicPath = "epic_path";
const std::string kGamesMappingOtherPaths = "other_paths";
