/*
 * Both overloads hand a pointer and a length to one switch, so the input is hashed without a copy
 * and zero bytes inside it count.
 */
#include "client/common/digest.h"

#include <QCryptographicHash>

#include "client/log/log.h"

namespace {

QByteArray digest_bytes(int algorithm, const char* data, qsizetype length) {
  switch (algorithm) {
    case Md5:
      return QCryptographicHash::hash(QByteArrayView(data, length), QCryptographicHash::Md5);
    case Sha256:
      return QCryptographicHash::hash(QByteArrayView(data, length), QCryptographicHash::Sha256);
    default:
      if (log_exists()) log_error("Unsupported algorithm");
      // Empty input still gives a full-length digest, so an empty result tells the caller that the
      // algorithm was refused.
      return {};
  }
}

}  // namespace

QByteArray digest(int algorithm, const QByteArray& data) {
  return digest_bytes(algorithm, data.constData(), data.size());
}

QByteArray digest(int algorithm, const std::string& data) {
  return digest_bytes(algorithm, data.data(), static_cast<qsizetype>(data.size()));
}
