/*
 * Checks that the shared trust store follows SSL_CERT_FILE: callers get the same store while the
 * variable and its file stay as they are, and a new one once either changes. Each test makes its
 * own authorities in memory, points the variable at a bundle in a temporary folder, and then asks
 * the store it gets whether it accepts a given certificate. The fixture puts the variable back
 * afterwards, since it is shared by the whole process.
 */
#include "libvelquor/webservice/trust_store.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using libvelquor::shared_trust_store;

// Drops one counted reference. Two callers may hold the same store, and it lives until the last of
// them lets go.
struct StoreRef {
  void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
using Store = std::unique_ptr<X509_STORE, StoreRef>;
struct CertRef {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Cert = std::unique_ptr<X509, CertRef>;

// A self-signed authority named `name`.
Cert make_authority(const std::string& name) {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  Cert cert(X509_new());
  // The version field counts from zero: 2 means X.509 version 3.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Valid from a minute ago until an hour from now, so the certificate can be used at once.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* subject = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
  // Issuer equal to subject makes it self-signed. All fields have to be set before X509_sign,
  // because the signature covers them.
  X509_set_issuer_name(cert.get(), subject);
  X509_sign(cert.get(), key, EVP_sha256());
  // The certificate holds its own reference to the key.
  EVP_PKEY_free(key);
  return cert;
}

void write_pem(const fs::path& path, const X509* cert) {
  FILE* file = std::fopen(path.c_str(), "w");
  // Returns from this function only; the calling test goes on.
  ASSERT_NE(file, nullptr);
  PEM_write_X509(file, cert);
  std::fclose(file);
}

// Whether `store` takes `cert` as a trusted root.
bool trusts(X509_STORE* store, X509* cert) {
  X509_STORE_CTX* context = X509_STORE_CTX_new();
  // No intermediates are passed, and a self-signed certificate has no other issuer, so it verifies
  // only when the store itself holds it.
  X509_STORE_CTX_init(context, store, cert, nullptr);
  const bool verified = X509_verify_cert(context) == 1;
  X509_STORE_CTX_free(context);
  return verified;
}

class TrustStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* value = std::getenv("SSL_CERT_FILE")) previous_ = value;
    // The process id keeps test programs that run at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("vq-trust-store-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (previous_) {
      setenv("SSL_CERT_FILE", previous_->c_str(), 1);
    } else {
      unsetenv("SSL_CERT_FILE");
    }
    fs::remove_all(folder_);
  }

  std::optional<std::string> previous_;
  fs::path folder_;
};

TEST_F(TrustStoreTest, ConnectionsShareOneStoreUntilItsSourceChanges) {
  const Cert first = make_authority("first authority");
  const Cert second = make_authority("second authority");
  const fs::path first_file = folder_ / "first.pem";
  const fs::path second_file = folder_ / "second.pem";
  write_pem(first_file, first.get());
  write_pem(second_file, second.get());

  setenv("SSL_CERT_FILE", first_file.c_str(), 1);
  const Store a(shared_trust_store());
  const Store b(shared_trust_store());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a.get(), b.get()) << "the bundle is read once for both";
  EXPECT_TRUE(trusts(a.get(), first.get()));
  EXPECT_FALSE(trusts(a.get(), second.get()));

  // Another bundle named by the variable: a store of its own, the old one still whole.
  setenv("SSL_CERT_FILE", second_file.c_str(), 1);
  const Store c(shared_trust_store());
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c.get(), a.get());
  EXPECT_TRUE(trusts(c.get(), second.get()));
  EXPECT_FALSE(trusts(c.get(), first.get()));
  EXPECT_TRUE(trusts(a.get(), first.get()));

  // The same name written anew with another authority (and a different size).
  const Cert third = make_authority("third authority, its name longer than the others");
  // The variable keeps its value here, so only the file itself can show that something changed.
  fs::remove(second_file);
  write_pem(second_file, third.get());
  const Store d(shared_trust_store());
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(trusts(d.get(), third.get()));
  EXPECT_FALSE(trusts(d.get(), second.get()));
}

TEST_F(TrustStoreTest, AMissingBundleGivesAStoreThatTrustsNothingOfIt) {
  const Cert authority = make_authority("an authority");
  setenv("SSL_CERT_FILE", (folder_ / "absent.pem").c_str(), 1);
  const Store store(shared_trust_store());
  // A missing file is no error to the caller: the result is a usable store, not null.
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(trusts(store.get(), authority.get()));
}

}  // namespace
