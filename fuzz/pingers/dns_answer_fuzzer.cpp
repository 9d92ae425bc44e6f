// Any datagram as a DNS answer: the address-record test answers without reading past it.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "client/pingers/dns_pinger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input's size, so that a read past the end is caught.
  const QByteArray datagram(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  (void)DnsPinger::hasIpRecords(datagram);
  return 0;
}
