#include "client/http/tls_trust.h"

#include <openssl/x509.h>

#include <QFileInfo>

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

int trust_ssl_cert_file_from_environment() {
  const QString path = qEnvironmentVariable("SSL_CERT_FILE");
  if (path.isEmpty()) return 0;
  // The system's own bundle (a variable set to it for other programs' sake) is trusted already:
  // loading its hundreds of certificates again would only hold the start.
  const QString bundle =
      QFileInfo(QString::fromLocal8Bit(X509_get_default_cert_file())).canonicalFilePath();
  if (!bundle.isEmpty() && QFileInfo(path).canonicalFilePath() == bundle) return 0;
  const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path, QSsl::Pem);
  if (certificates.isEmpty()) return 0;
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.addCaCertificates(certificates);
  QSslConfiguration::setDefaultConfiguration(configuration);
  return static_cast<int>(certificates.size());
}
