#pragma once

#include <QByteArray>

#include <string>

// The digest algorithms, passed as an int so that callers may pick one at run time.
enum DigestAlgorithm : int { Md5 = 0, Sha256 = 1 };

// The raw digest bytes (16 for MD5, 32 for SHA-256) of `data`; an empty array, with the Error line
// "Unsupported algorithm", for any other algorithm number.
QByteArray digest(int algorithm, const QByteArray& data);
QByteArray digest(int algorithm, const std::string& data);
