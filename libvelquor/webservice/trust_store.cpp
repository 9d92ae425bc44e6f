#include "libvelquor/webservice/trust_store.h"

#include <openssl/x509.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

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
  // The file a link names, its size and its time of change (to the nanosecond).
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(file, error);
  if (error) return key;
  const auto size = std::filesystem::file_size(target, error);
  if (error) return key;
  const auto changed = std::filesystem::last_write_time(target, error);
  if (error) return key;
  key += '\n' + target.string() + ':' + std::to_string(size) + ':' +
         std::to_string(changed.time_since_epoch().count());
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
