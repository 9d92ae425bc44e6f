#pragma once

#include <string>

namespace velquor_testbed {

// A throw-away certificate authority and a "localhost" server certificate signed by it, made at
// start and never stored except the CA certificate that the caller asks for.
struct TlsMaterial {
  std::string ca_certificate_pem;
  std::string server_certificate_pem;
  std::string server_key_pem;
};

// Throws std::runtime_error when OpenSSL fails.
TlsMaterial make_tls_material();

}  // namespace velquor_testbed
