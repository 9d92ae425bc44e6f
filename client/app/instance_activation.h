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
// The running instance's answer once its event loop has taken the request: without it a later
// instance cannot tell a running instance from a frozen one, whose socket still accepts.
inline constexpr char kActivationAnswer[] = "shown";

inline constexpr std::chrono::milliseconds kActivationConnectTimeout{500};
inline constexpr std::chrono::milliseconds kActivationWriteTimeout{500};
// How long a later instance keeps asking a first instance that is still starting (and so not
// listening yet) before it gives up.
inline constexpr std::chrono::milliseconds kActivationPatience{5000};
// How long a later instance waits for the running one's answer to "show" before it takes that
// instance for frozen.
inline constexpr std::chrono::milliseconds kActivationAnswerTimeout{5000};

// What became of one request.
enum class ActivationRequest {
  answered,     // the running instance took it
  no_server,    // nothing listens (yet): the request was not delivered
  not_answered  // delivered, but the running instance did not answer within the time-out
};

// Second instance: sends "show" to the server at `serverPath` and waits at most
// `answerTimeout` for its answer; the reason of a failure is in `error`.
ActivationRequest send_activation_request(
    const QString& serverPath, QString* error = nullptr,
    std::chrono::milliseconds answerTimeout = kActivationAnswerTimeout);

// What became of a later instance's request.
enum class ActivationHandOver {
  shown,     // the running instance took the request
  lock_won,  // the running instance ended meanwhile: this one now holds the lock and starts
  failed,    // the running instance never answered; the reason is in `error`
};

// Second instance: asks the running instance to show itself, again and again within `patience`
// while it does not listen yet, and takes the lock instead when that instance has ended. A
// running instance that takes the request but does not answer within `answerTimeout` fails the
// hand-over at once, with a reason that says so.
ActivationHandOver hand_over_activation(
    InstanceLock& lock, const std::string& lockName, const QString& serverPath,
    std::chrono::milliseconds patience, QString* error,
    std::chrono::milliseconds answerTimeout = kActivationAnswerTimeout);

// First instance: listens at `serverPath`. A socket left there by a crashed instance is
// removed first, but only while `lock` is really held, so that no instance ever removes the
// socket of one that runs. On success each connection's first read is matched against "show";
// when it matches, `onShow` runs (on the GUI thread) and the answer "shown" goes back. On failure
// a warning is logged and the server is returned not listening.
std::unique_ptr<QLocalServer> start_instance_server(const QString& serverPath,
                                                    const InstanceLock& lock, QObject* context,
                                                    std::function<void()> onShow);

// Exactly the four bytes "show".
bool is_activation_message(const QByteArray& bytes);
