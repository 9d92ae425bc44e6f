#pragma once

#include <memory>
#include <unordered_map>

#include "libvelquor/base/ids.h"

namespace libvelquor {

struct BridgeServer;
struct FinalServer;
class Datacenter;
class IpGroup;
class App;
class CommunityServer;

// Hash tables of the catalogue, keyed by the records' typed ids (hashed by their own value).
using BridgeServerMap = std::unordered_map<BridgeServerID, std::shared_ptr<BridgeServer>>;
using FinalServerMap = std::unordered_map<FinalServerID, std::shared_ptr<FinalServer>>;
using DatacenterMap = std::unordered_map<DatacenterID, std::shared_ptr<Datacenter>>;
using IpGroupMap = std::unordered_map<IpGroupID, std::shared_ptr<IpGroup>>;
using AppMap = std::unordered_map<AppID, std::shared_ptr<App>>;
using CommunityServerMap = std::unordered_map<CommunityServerID, std::shared_ptr<CommunityServer>>;

template <typename Id, typename Record>
class RecordIndex;
using FinalServerIndex = RecordIndex<FinalServerID, FinalServer>;
using DatacenterIndex = RecordIndex<DatacenterID, Datacenter>;

}  // namespace libvelquor
