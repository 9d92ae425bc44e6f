#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

// Single-instance activation: the first instance listens on a named local socket; a later
// instance asks it over that socket to bring its main window to the front.
inline constexpr char kInstanceMutexName[] = "Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}";
inline constexpr char kInstanceServerName[] = "VelquorInstanceServer";
inline constexpr char kActivationMessage[] = "show";

inline constexpr std::chrono::milliseconds kActivationConnectTimeout{500};
inline constexpr std::chrono::milliseconds kActivationWriteTimeout{500};

// Second instance: sends "show" to the first. True when the bytes were written; failures are
// not reported otherwise, the caller ends the same way.
bool send_activation_request(const QString& serverName);

// First instance: removes a server of that name left behind by a crashed instance, creates a
// server without parent and listens. On success each connection's first read is matched against
// "show" and `onShow` runs (on the GUI thread) when it matches; on failure a warning is logged and
// the server is returned not listening.
std::unique_ptr<QLocalServer> start_instance_server(const QString& serverName, QObject* context,
                                                    std::function<void()> onShow);

// Exactly the four bytes "show".
bool is_activation_message(const QByteArray& bytes);
