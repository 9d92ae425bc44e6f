#pragma once

#include <string>

struct ParsedPacket;

// One debug line describing a TCP or UDP frame (or an IP frame whose transport header is not
// in it), with `label` in front. Callers write them only while the log exists.
std::string tcp_frame_text(const std::string& label, const ParsedPacket& packet);
std::string udp_frame_text(const std::string& label, const ParsedPacket& packet);
void trace_tcp_frame(const std::string& label, const ParsedPacket& packet);
void trace_udp_frame(const std::string& label, const ParsedPacket& packet);
