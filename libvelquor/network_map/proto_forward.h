#pragma once

// Forward declarations of the web-service message classes the catalogue records are built from,
// so that record headers need not pull in the generated code.
namespace Velquor_WebService_Protocol_L2 {
class App;
class BridgeServer;
class CommunityServer;
class DataCenter;
class FinalServer;
class InitialData2;
class IpGroup;
class RemotePings3;
}  // namespace Velquor_WebService_Protocol_L2
