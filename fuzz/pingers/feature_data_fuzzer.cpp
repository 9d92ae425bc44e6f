// Any response body: the regions are read or the body is refused, nothing else happens.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "client/netmap/initial_data.h"
#include "client/pingers/ping_for_games_feature_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InitialData initial;
  for (int32_t id : {1, 42, 1057, -7}) {
    AppDescriptor app;
    app.id = libvelquor::AppID(id);
    initial.apps.push_back(std::move(app));
  }
  const QByteArray body =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  (void)apply_ping_for_games_feature_data(body, initial);
  return 0;
}
