#pragma once

// Values of the web API that the client and the service share.
namespace libvelquor {

// GET target of the HTTPS ping.
inline constexpr const char* kPingTarget = "/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6";
// The body of a pong, compared byte for byte.
inline constexpr const char* kPongText = "{6F1C2B7E-93A4-4D58-B0E1-2C7A9F35D184}";
// Response field of a pong that carries the service's content version.
inline constexpr const char* kContentVersionHeader = "content-vqxversion";
// POST target of the server events.
inline constexpr const char* kServerEventsTarget = "/5b82c6e0-3f17-4a0d-9e25-c4d83b06f1a7";
// GET target of the remote pings.
inline constexpr const char* kRemotePingsTarget = "/3c1f7a52-8d6b-4d97-a2c4-9b05e6d17f38?version=3";
// GET target of the public key.
inline constexpr const char* kPublicKeyTarget = "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC";
// POST target of the login.
inline constexpr const char* kLoginTarget = "/v2/client/login";

}  // namespace libvelquor
