#include "libvelquor/network_map/ping_protocols.h"

namespace libvelquor {

std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_user_protocols{
    LowerPingProtocols::not_set};
std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_remote_protocols{
    LowerPingProtocols::not_set};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_user_protocols{
    UpperPingProtocols::not_set};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_remote_protocols{
    UpperPingProtocols::not_set};

LowerPingProtocols::Code LowerPingProtocols::effective() noexcept {
  if (const Code user = m_user_protocols.load(); user != not_set) {
    return user;
  }
  if (const Code remote = m_remote_protocols.load(); remote != not_set) {
    return remote;
  }
  return default_protocols;
}

UpperPingProtocols::Effective UpperPingProtocols::effective() noexcept {
  if (const Code user = m_user_protocols.load(); user != not_set) {
    return Effective{user};
  }
  if (const Code remote = m_remote_protocols.load(); remote != not_set) {
    return Effective{remote};
  }
  return Effective{default_protocols};
}

}  // namespace libvelquor
