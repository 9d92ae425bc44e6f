#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The public key that signs the program's update files (PEM). The service keeps its private half;
// the program accepts an update file only with a signature of this key.
QByteArray built_in_update_key();

// Checks the RSASSA-PKCS1-v1_5 signature (SHA-256) of a file, read in pieces so that a large
// file never sits in memory. False, with the reason in `error`, when the key does not read, the
// file cannot be read or the signature does not match.
bool verify_update_signature(const QString& file_path, const QByteArray& signature,
                             const QByteArray& public_key_pem, QString* error);
// The same check over what `data` (open for reading) holds from its position to its end.
bool verify_update_signature(QIODevice& data, const QByteArray& signature,
                             const QByteArray& public_key_pem, QString* error);
