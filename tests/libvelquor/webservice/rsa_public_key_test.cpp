/*
 * Exercises RsaPublicKey with keys made by OpenSSL and, in the last test, with the key of a
 * running testbed that can decrypt. The fixture generates one 2048-bit RSA key for the suite and
 * keeps only its public PEM text, from which the tests build their keys. A text or length that is
 * refused makes the constructor throw, while from_pem puts an Error into its Result. encrypt
 * returns an error that tests false on success, so EXPECT_FALSE around it means that it worked.
 */
#include "libvelquor/webservice/rsa_public_key.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <boost/numeric/conversion/cast.hpp>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <variant>

#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"

#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

using libvelquor::RsaPublicKey;

std::string public_pem(EVP_PKEY* key) {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PUBKEY(bio, key);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  // The bytes belong to the BIO, so they are copied into the string before BIO_free releases them.
  std::string pem(data, static_cast<size_t>(size));
  BIO_free(bio);
  return pem;
}

class RsaPublicKeyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    rsa_pem_ = new std::string(public_pem(key));
    EVP_PKEY_free(key);
  }
  static void TearDownTestSuite() { delete rsa_pem_; }
  static std::string* rsa_pem_;
};
std::string* RsaPublicKeyTest::rsa_pem_ = nullptr;

// Turns the constructor's outcome into a text to compare. Only std::runtime_error is caught: a
// numeric overflow derives from std::bad_cast and would leave this function.
std::string error_text(const std::string& pem) {
  try {
    RsaPublicKey key(pem.data(), pem.size());
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no exception";
}

TEST_F(RsaPublicKeyTest, EncryptsToModulusLengthWithRandomPadding) {
  RsaPublicKey key(rsa_pem_->data(), rsa_pem_->size());
  std::string first, second;
  ASSERT_FALSE(key.encrypt("secret", first));
  ASSERT_FALSE(key.encrypt("secret", second));
  // RSA output is as long as the modulus: 2048 / 8 = 256 bytes, whatever the length of the text.
  EXPECT_EQ(first.size(), 256u);
  EXPECT_EQ(second.size(), 256u);
  EXPECT_NE(first, second);

  std::string empty;
  EXPECT_FALSE(key.encrypt("", empty));
  EXPECT_EQ(empty.size(), 256u);
}

TEST_F(RsaPublicKeyTest, LongestTextIsModulusMinus66) {
  RsaPublicKey key(rsa_pem_->data(), rsa_pem_->size());
  std::string out;
  // 256 - 66 = 190 bytes still fit and 191 do not. The 66 matches OAEP with a 32-byte hash: 2 * 32
  // + 2.
  EXPECT_FALSE(key.encrypt(std::string(190, 'x'), out));
  const auto error = key.encrypt(std::string(191, 'x'), out);
  ASSERT_TRUE(error);
  // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(std::string(error.message()).rfind("Cannot encrypt: error ", 0), 0u) << error.message();
}

TEST_F(RsaPublicKeyTest, RefusesKeysThatAreNotRsaPem) {
  EXPECT_EQ(error_text("not a PEM text at all"), "Bad public key.");
  EXPECT_EQ(error_text(""), "Bad public key.");
  std::string damaged = *rsa_pem_;
  // The BEGIN line and its newline take 27 characters, so positions 40 and 60 lie in the first
  // line of base64. The PEM frame stays whole and only the content is damaged.
  damaged[40] = damaged[40] == 'A' ? 'B' : 'A';
  damaged.erase(60, 20);
  EXPECT_EQ(error_text(damaged), "Bad public key.");

  // An EC key is well-formed PEM and gets past reading, so it is refused for its algorithm, with
  // another message than a bad text.
  EVP_PKEY* ec = EVP_EC_gen("P-256");
  EXPECT_EQ(error_text(public_pem(ec)),
            "The operation is not supported by the public key algorithm.");
  EVP_PKEY_free(ec);
}

TEST_F(RsaPublicKeyTest, ReadingGivesTheKeyOrTheReasonWithItsCode) {
  EVP_PKEY* ec = EVP_EC_gen("P-256");
  const std::string ec_pem = public_pem(ec);
  EVP_PKEY_free(ec);
  const struct {
    const char* name;
    std::string pem;
    int code;
    const char* text;
  } cases[] = {
      {"rsa", *rsa_pem_, VELQUOR_E_SUCCESS, ""},
      {"not pem", "not a PEM text at all", VELQUOR_E_BAD_PUBLIC_KEY, "Bad public key."},
      {"empty", "", VELQUOR_E_BAD_PUBLIC_KEY, "Bad public key."},
      {"not rsa", ec_pem, VELQUOR_E_NOT_SUPPORTED,
       "The operation is not supported by the public key algorithm."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    libvelquor::Result<RsaPublicKey> read = RsaPublicKey::from_pem(c.pem.data(), c.pem.size());
    if (c.code == VELQUOR_E_SUCCESS) {
      ASSERT_FALSE(libvelquor::has_error(read));
      std::string out;
      EXPECT_FALSE(std::get<RsaPublicKey>(read).encrypt("abc", out));
      EXPECT_EQ(out.size(), 256u);
      continue;
    }
    ASSERT_TRUE(libvelquor::has_error(read));
    EXPECT_EQ(std::get<libvelquor::Error>(read).code(), c.code);
    EXPECT_EQ(std::get<libvelquor::Error>(read).view(), c.text);
  }
  // A length the key reader cannot take is refused before it is read.
  const libvelquor::Result<RsaPublicKey> too_long =
      RsaPublicKey::from_pem(rsa_pem_->data(), std::size_t{1} << 31);
  ASSERT_TRUE(libvelquor::has_error(too_long));
  EXPECT_EQ(std::get<libvelquor::Error>(too_long).code(), VELQUOR_E_NUMERIC_OVERFLOW);
  EXPECT_EQ(std::get<libvelquor::Error>(too_long).view(),
            "bad numeric conversion: positive overflow");
}

// A text longer than the key reader's signed 32-bit length fails the checked conversion of its
// size, before anything is read or made.
TEST_F(RsaPublicKeyTest, TextBeyondTheReadersLengthFailsItsSizeConversion) {
  // 2^31 = 2147483648 is one more than the largest signed 32-bit value, hence the smallest length
  // that overflows. The buffer is far shorter than either size, so reading it at that length would
  // run past its end.
  for (const std::size_t size : {std::size_t{1} << 31, std::numeric_limits<std::size_t>::max()}) {
    SCOPED_TRACE(size);
    try {
      RsaPublicKey key(rsa_pem_->data(), size);
      ADD_FAILURE() << "no exception";
    } catch (const boost::numeric::positive_overflow& e) {
      // This handler has to stand before the one for std::exception, which is a base of
      // positive_overflow and would otherwise take it.
      EXPECT_STREQ(e.what(), "bad numeric conversion: positive overflow");
    } catch (const std::exception& e) {
      ADD_FAILURE() << "another exception: " << e.what();
    }
  }
}

TEST_F(RsaPublicKeyTest, MovedFromKeyHoldsNothing) {
  RsaPublicKey key(rsa_pem_->data(), rsa_pem_->size());
  RsaPublicKey moved(std::move(key));
  std::string out;
  EXPECT_FALSE(moved.encrypt("abc", out));
  RsaPublicKey assigned(rsa_pem_->data(), rsa_pem_->size());
  // The target already holds a key of its own here, so this covers replacing a key as well as
  // taking one over.
  assigned = std::move(moved);
  EXPECT_FALSE(assigned.encrypt("abc", out));
}

TEST(RsaPublicKeyWithTestbed, TestbedDecryptsWhatTheClientEncrypts) {
  velquor_test::TestbedProcess testbed;
  const auto pem = testbed.request("GET", "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC");
  ASSERT_EQ(pem.status, 200);
  RsaPublicKey key(pem.body.data(), pem.body.size());
  // The third text begins with a zero byte, where a C string would end, so its length is given.
  // The 13 counts the literal's 12 bytes and its closing zero.
  for (const std::string& plain : {std::string("testbed-demo-password"), std::string(),
                                   std::string("\0\xff\x01 utf-8 \xc3\xa4", 13)}) {
    std::string cipher;
    ASSERT_FALSE(key.encrypt(plain, cipher));
    const auto decrypted = testbed.request("POST", "/testbed/decrypt", cipher);
    EXPECT_EQ(decrypted.status, 200);
    EXPECT_EQ(decrypted.body, plain);
  }
}

}  // namespace
