#include "client/http/tls_trust.h"

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

int trust_ssl_cert_file_from_environment() {
  const QString path = qEnvironmentVariable("SSL_CERT_FILE");
  if (path.isEmpty()) return 0;
  const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path, QSsl::Pem);
  if (certificates.isEmpty()) return 0;
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.addCaCertificates(certificates);
  QSslConfiguration::setDefaultConfiguration(configuration);
  return static_cast<int>(certificates.size());
}
