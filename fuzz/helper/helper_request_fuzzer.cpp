// What velquor-helper reads from the program's socket, as root, before it acts: a message's
// header and the body of each command, the rule language written from what passed, and the
// values the graphics card's controls take.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "tools/helper/amdgpu_controls.h"
#include "tools/helper/protocol/helper_protocol.h"
#include "tools/helper/routing_table_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velquor_helper;
  const std::span<const std::uint8_t> message(data, size);
  const auto header = decode_header(message);
  if (!header) return 0;
  if (!is_known_command(header->command)) return 0;
  const auto body = message.subspan(sizeof(Header));
  RoutingTableSpec spec;
  spec.table = "velquor_fuzz";
  spec.group_path = [](std::uint8_t group) { return "velquor-0-0/g" + std::to_string(group); };
  spec.group_level = [](std::uint8_t group) { return group ? 2 : 1; };
  if (const auto rules = decode_rules(body)) {
    volatile std::size_t length = rules_text(spec, *rules).size();
    (void)length;
  }
  if (const auto names = decode_game_names(body)) {
    volatile std::size_t length = encode_game_names(*names).size();
    (void)length;
  }
  if (const auto datagram = decode_send_as(body)) {
    volatile std::size_t length = address_text(datagram->head.to.address).size();
    (void)length;
  }
  if (const auto flow = body_as<FlowBody>(body); flow && valid_flow(*flow)) {
    volatile std::size_t length = flow_element_text(spec, *flow).size();
    (void)length;
  }
  if (const auto socket = body_as<SocketBody>(body); socket && valid_socket(*socket)) {
    volatile std::size_t length = socket_element_text(spec, "steer", *socket).size();
    (void)length;
  }
  if (const auto shaping_class = body_as<ClassBody>(body)) (void)valid_class(*shaping_class);
  if (const auto classify = body_as<ClassifyBody>(body)) (void)valid_classify(*classify);
  // A card without folders reads no file: the power cap and a clock edit are refused unread, the
  // other values are checked as text.
  if (const auto control = body_as<AmdgpuControlBody>(body)) {
    const std::string value(control->value, strnlen(control->value, sizeof(control->value)));
    (void)amdgpu_value_refusal({}, static_cast<AmdgpuControl>(control->control), value);
  }
  return 0;
}
