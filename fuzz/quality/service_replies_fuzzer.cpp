// Any bytes as one of the service's JSON answers that the program walks by hand, the first byte
// choosing which: the ping-method lookup of a connection's server (a method names an allowed
// target, and a port unless it pings by ICMP) and the analytics service's answer to a batch of
// events (read against a batch of three).
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "client/http/tallyport.h"
#include "client/quality/ping_monitor.h"

namespace {

const QByteArray kBatch = R"({"events":[
  {"name":"click","props":{"button_id":"connect"}},
  {"name":"viewed","props":{"viewed_id":"home"}},
  {"name":"unknown","props":{}}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  switch (data[0] % 2) {
    case 0: {
      for (const bool allowNonPublic : {false, true}) {
        LookupFault why = LookupFault::none;
        QString protocol;
        const auto method = read_ping_lookup_reply(body, allowNonPublic, why, protocol);
        if (method.has_value() != (why == LookupFault::none)) std::abort();
        if (!method) continue;
        if (!is_allowed_ping_target(method->address, allowNonPublic)) std::abort();
        if (method->protocol != 1 && method->protocol != 6 && method->protocol != 17) std::abort();
        if (method->protocol != 1 && method->port == 0) std::abort();
      }
      break;
    }
    case 1: {
      if (Tallyport::rejected_events(body, kBatch).size() > 3) std::abort();
      break;
    }
  }
  return 0;
}
