#pragma once

#include <openssl/types.h>

namespace libvelquor {

// The trusted roots every HTTPS connection of the process verifies against: the system's store as
// OpenSSL finds it (SSL_CERT_FILE and SSL_CERT_DIR honoured), read once and shared, since the
// system bundle holds hundreds of certificates and a connection is made per request. It is read
// again when either variable, or the bundle file itself, has changed since the last read. The
// caller owns one reference (X509_STORE_free); nullptr when the store cannot be made.
X509_STORE* shared_trust_store();

}  // namespace libvelquor
