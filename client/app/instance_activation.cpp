/*
 * Both ends of the single-instance handshake over a local socket. A later instance calls
 * hand_over_activation, which repeats send_activation_request and tries the instance lock between
 * attempts, until it is answered, wins the lock or gives up. The first instance keeps the server
 * from start_instance_server, whose handlers run from its event loop, so an answer shows that the
 * loop is alive. The sending side blocks its thread while it waits.
 */
#include "client/app/instance_activation.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

#include "client/log/log.h"
#include "client/platform/instance_lock.h"

ActivationRequest send_activation_request(const QString& serverPath, QString* error,
                                          std::chrono::milliseconds answerTimeout) {
  QLocalSocket socket;
  socket.connectToServer(serverPath, QIODevice::ReadWrite);
  if (!socket.waitForConnected(static_cast<int>(kActivationConnectTimeout.count()))) {
    if (error) *error = socket.errorString();
    return ActivationRequest::no_server;
  }
  // The size less one leaves out the terminating zero: sizeof("show") is 5, and 4 bytes are sent.
  // The receiver compares the exact bytes, so a fifth would make it refuse the request.
  socket.write(kActivationMessage, sizeof(kActivationMessage) - 1);
  socket.flush();
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(static_cast<int>(kActivationWriteTimeout.count()))) {
      if (error) *error = socket.errorString();
      return ActivationRequest::no_server;
    }
  }
  const QByteArray answer(kActivationAnswer, sizeof(kActivationAnswer) - 1);
  QByteArray received;
  QDeadlineTimer deadline(answerTimeout);
  // The answer may come in pieces, "sho" and then "wn", so reading goes on until five bytes are
  // there, the time is up or the other side disconnects.
  while (received.size() < answer.size() && !deadline.hasExpired() &&
         socket.state() == QLocalSocket::ConnectedState) {
    // The time can run out between the loop's check and this call; at least 1 ms keeps the
    // argument positive, as a negative one would wait without limit.
    if (socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
      received += socket.readAll();
    }
  }
  // The server disconnects right after answering, so the loop can end on the changed state with
  // the answer still unread in the buffer.
  received += socket.readAll();
  if (received.startsWith(answer)) return ActivationRequest::answered;
  if (error) {
    *error = QStringLiteral("it took the request but did not answer within %1 s; it may be frozen")
                 .arg(answerTimeout.count() / 1000.0);
  }
  return ActivationRequest::not_answered;
}

ActivationHandOver hand_over_activation(InstanceLock& lock, const std::string& lockName,
                                        const QString& serverPath,
                                        std::chrono::milliseconds patience, QString* error,
                                        std::chrono::milliseconds answerTimeout) {
  if (serverPath.isEmpty()) {
    if (error) *error = QStringLiteral("no private runtime folder for the activation socket");
    return ActivationHandOver::failed;
  }
  QDeadlineTimer deadline(patience);
  for (;;) {
    QString reason;
    switch (send_activation_request(serverPath, &reason, answerTimeout)) {
      case ActivationRequest::answered:
        return ActivationHandOver::shown;
      case ActivationRequest::not_answered:
        if (error) *error = reason;
        return ActivationHandOver::failed;
      case ActivationRequest::no_server:
        break;
    }
    // Reached only when the request was not delivered: the other instance is either still
    // starting, and keeps the lock, or gone, and the lock can be taken.
    if (lock.acquire(lockName)) return ActivationHandOver::lock_won;
    // Checked after the attempt, so even a patience of zero gives one request and one try for the
    // lock. An attempt under way is not cut short, so the whole call can outlast the patience.
    if (deadline.hasExpired()) {
      if (error) *error = reason;
      return ActivationHandOver::failed;
    }
    QThread::msleep(100);
  }
}

bool is_activation_message(const QByteArray& bytes) {
  return bytes == QByteArray::fromRawData(kActivationMessage, sizeof(kActivationMessage) - 1);
}

std::unique_ptr<QLocalServer> start_instance_server(const QString& serverPath,
                                                    const InstanceLock& lock, QObject* context,
                                                    std::function<void()> onShow) {
  auto server = std::make_unique<QLocalServer>();
  if (serverPath.isEmpty()) {
    if (log_exists()) log_warning("Failed to start IPC server for single instance activation");
    return server;
  }
  // Listening binds the path itself (no socket options, which would rename a socket over
  // whatever is there), so a socket that another instance still listens on is never replaced.
  // Only this user can reach it: the folder is private.
  if (lock.held()) QLocalServer::removeServer(serverPath);
  if (!server->listen(serverPath)) {
    if (log_exists()) {
      log_warning("Failed to start IPC server for single instance activation");
      log_warning("Activation server " + serverPath.toStdString() + ": " +
                  server->errorString().toStdString());
    }
    return server;
  }
  QLocalServer* raw = server.get();
  QObject::connect(raw, &QLocalServer::newConnection, context, [raw, onShow] {
    QLocalSocket* socket = raw->nextPendingConnection();
    if (!socket) return;
    // Each client gets one read: whatever arrived first decides, later bytes are not awaited.
    QObject::connect(
        socket, &QLocalSocket::readyRead, socket,
        [socket, onShow] {
          const QByteArray bytes = socket->readAll();
          const bool show = is_activation_message(bytes);
          // The answer follows onShow, so the sender hears "shown" only after the callback has
          // returned. Any other message gets no answer, just the end of the connection.
          if (show) {
            if (onShow) onShow();
            socket->write(kActivationAnswer, sizeof(kActivationAnswer) - 1);
            socket->flush();
          }
          // Closing writes what is still queued before the connection ends.
          socket->disconnectFromServer();
          // Deleted later, because this runs inside the socket's own readyRead signal.
          socket->deleteLater();
        },
        Qt::DirectConnection);
  });
  return server;
}
