#include "client/capture/proxy_conn_owner.h"

#include <boost/format.hpp>

std::string proxy_conn_owner_text(const ProxyConnOwner& owner) {
  return (boost::format("%1% (pid %2%)") % owner.name % owner.pid).str();
}
