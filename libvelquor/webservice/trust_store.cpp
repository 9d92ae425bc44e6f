#include "libvelquor/webservice/trust_store.h"

#include <openssl/x509.h>
#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <string>

namespace libvelquor {

namespace {

// What the store was read from: the two variables and the bundle file's identity, so that a
// bundle written anew under the same name is read again too.
std::string store_source_key() {
  const char* file_variable = std::getenv(X509_get_default_cert_file_env());
  const char* dir_variable = std::getenv(X509_get_default_cert_dir_env());
  const std::string file = file_variable ? file_variable : X509_get_default_cert_file();
  std::string key = file;
  key += '\n';
  key += dir_variable ? dir_variable : X509_get_default_cert_dir();
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) {
    key += '\n' + std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) + ':' +
           std::to_string(info.st_size) + ':' + std::to_string(info.st_mtim.tv_sec) + '.' +
           std::to_string(info.st_mtim.tv_nsec);
  }
  return key;
}

}  // namespace

X509_STORE* shared_trust_store() {
  static std::mutex mutex;
  static X509_STORE* store = nullptr;
  static std::string source_key;
  const std::lock_guard<std::mutex> lock(mutex);
  std::string key = store_source_key();
  if (store == nullptr || key != source_key) {
    X509_STORE* fresh = X509_STORE_new();
    if (fresh == nullptr) return nullptr;
    if (X509_STORE_set_default_paths(fresh) != 1) {
      X509_STORE_free(fresh);
      return nullptr;
    }
    // Contexts made from the previous store keep their own references to it.
    X509_STORE_free(store);
    store = fresh;
    source_key = std::move(key);
  }
  X509_STORE_up_ref(store);
  return store;
}

}  // namespace libvelquor
