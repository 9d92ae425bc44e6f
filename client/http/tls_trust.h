#pragma once

#include <QString>

// Adds the certificates of the file that the standard SSL_CERT_FILE variable names to the CAs
// that Qt's TLS connections trust (OpenSSL's own clients read the variable themselves; Qt's do
// not). Returns the number of certificates added; 0 without the variable or a readable file, and
// when it names the system's own bundle, which Qt trusts already.
int trust_ssl_cert_file_from_environment();
