#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

class InstanceLock;

// Single-instance activation: the first instance listens on a local socket beside its instance
// lock, in the user's private runtime folder; a later instance asks it over that socket to bring
// its main window to the front.
inline constexpr char kInstanceMutexName[] = "Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}";
inline constexpr char kInstanceServerName[] = "VelquorInstanceServer";
inline constexpr char kActivationMessage[] = "show";

inline constexpr std::chrono::milliseconds kActivationConnectTimeout{500};
inline constexpr std::chrono::milliseconds kActivationWriteTimeout{500};
// How long a later instance keeps asking a first instance that is still starting (and so not
// listening yet) before it gives up.
inline constexpr std::chrono::milliseconds kActivationPatience{5000};

// Second instance: sends "show" to the server at `serverPath`. True when the bytes were
// written; otherwise false with the reason in `error`.
bool send_activation_request(const QString& serverPath, QString* error = nullptr);

// What became of a later instance's request.
enum class ActivationHandOver {
  shown,     // the running instance took the request
  lock_won,  // the running instance ended meanwhile: this one now holds the lock and starts
  failed,    // the running instance never answered; the reason is in `error`
};

// Second instance: asks the running instance to show itself, again and again within `patience`
// while it does not answer yet, and takes the lock instead when that instance has ended.
ActivationHandOver hand_over_activation(InstanceLock& lock, const std::string& lockName,
                                        const QString& serverPath,
                                        std::chrono::milliseconds patience, QString* error);

// First instance: listens at `serverPath`. A socket left there by a crashed instance is
// removed first, but only while `lock` is really held, so that no instance ever removes the
// socket of one that runs. On success each connection's first read is matched against "show"
// and `onShow` runs (on the GUI thread) when it matches; on failure a warning is logged and the
// server is returned not listening.
std::unique_ptr<QLocalServer> start_instance_server(const QString& serverPath,
                                                    const InstanceLock& lock, QObject* context,
                                                    std::function<void()> onShow);

// Exactly the four bytes "show".
bool is_activation_message(const QByteArray& bytes);
