#include "tools/testbed/bridge/setup_request.h"

#include <openssl/evp.h>

#include <memory>

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

namespace velquor_testbed::bridge_codec {

namespace {

constexpr uint32_t kSessionGidField = 3;
constexpr uint32_t kConnectionFlagsField = 10;
constexpr uint32_t kFsAliasField = 11;
constexpr uint32_t kDestinationIpv4Field = 12;
constexpr uint32_t kDestinationIpv6Field = 13;
constexpr uint32_t kDestinationPortField = 14;
constexpr uint32_t kCredentialsField = 16;
constexpr uint32_t kCredentialsLengthField = 17;
constexpr uint32_t kCredentialsSeparatorField = 18;
constexpr uint32_t kEmailField = 19;
constexpr uint32_t kHardwareIdField = 20;
constexpr uint32_t kRelayPathField = 21;
constexpr uint32_t kAsnField = 23;
constexpr uint8_t kSeparator = 0x2E;

std::array<uint8_t, 32> key_from_alias(std::string_view alias) {
  std::array<uint8_t, 32> key{};
  for (std::size_t i = 0; i < key.size() && i < alias.size(); ++i) {
    key[i] = static_cast<uint8_t>(alias[i]);
  }
  return key;
}

std::optional<Bytes> run_cbc(ByteSpan input, std::string_view alias, const CredentialsIv& iv,
                             bool encrypt) {
  if (input.size() % 16 != 0) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                          EVP_CIPHER_CTX_free);
  if (!context) return std::nullopt;
  const auto key = key_from_alias(alias);
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                        encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
    return std::nullopt;
  }
  Bytes output(input.size() + 16);
  int written = 0;
  int tail = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &tail) != 1) {
    return std::nullopt;
  }
  output.resize(static_cast<std::size_t>(written + tail));
  return output;
}

std::string text_of(const Field& field) {
  return std::string(field.value.begin(), field.value.end());
}

// Fills the credentials members of `request` from field 16 and 17, or sets its error.
void read_credentials(const DecodedFieldPacket& packet, const CredentialsIv& iv,
                      SetupRequest& request) {
  const Field* cipher = packet.find(kCredentialsField);
  const Field* length_field = packet.find(kCredentialsLengthField);
  if (cipher == nullptr || length_field == nullptr) {
    request.credentials_error = "credentials missing";
    return;
  }
  const std::size_t size = cipher->value.size();
  const uint64_t length = uint_from(length_field->value, 8);
  if (size == 0 || size % 16 != 0 || size > kCredentialsLimit) {
    request.credentials_error = "credentials are not whole blocks";
    return;
  }
  if (length > size || size - length >= 16) {
    request.credentials_error = "credentials length does not match the padding";
    return;
  }
  const auto plain = decrypt_credentials(cipher->value, request.fs_alias, iv);
  if (!plain) {
    request.credentials_error = "credentials do not decrypt";
    return;
  }
  for (std::size_t i = length; i < plain->size(); ++i) {
    if ((*plain)[i] != 0) {
      request.credentials_error = "credentials padding is not zero";
      return;
    }
  }
  const ByteSpan block(plain->data(), static_cast<std::size_t>(length));
  const Frame frame = next_frame(block);
  if (frame.state != FrameState::complete || frame.format != 1 || frame.size != block.size()) {
    request.credentials_error = "credentials block is not one field packet";
    return;
  }
  const DecodedFieldPacket fields = decode_field_packet(block);
  if (!fields.ok()) {
    request.credentials_error = "credentials block: " + fields.error;
    return;
  }
  // Order: e-mail, separator, hardware ID, then the ASN when there is one.
  const auto& list = fields.fields;
  if (list.size() < 3 || list.size() > 4 || list[0].id != kEmailField ||
      list[1].id != kCredentialsSeparatorField || list[2].id != kHardwareIdField ||
      (list.size() == 4 && list[3].id != kAsnField)) {
    request.credentials_error = "credentials fields are not e-mail, separator, hardware ID";
    return;
  }
  if (list[1].value != Bytes{kSeparator}) {
    request.credentials_error = "credentials separator is not 0x2E";
    return;
  }
  if (list[0].value.empty() || list[2].value.empty()) {
    request.credentials_error = "e-mail or hardware ID is empty";
    return;
  }
  request.email = text_of(list[0]);
  request.hardware_id = text_of(list[2]);
  if (list.size() == 4) request.asn = text_of(list[3]);
}

}  // namespace

std::string SetupRequest::address_text() const {
  if (ip_version == 4) {
    return boost::asio::ip::address_v4({address[0], address[1], address[2], address[3]})
        .to_string();
  }
  if (ip_version == 6) return boost::asio::ip::address_v6(address).to_string();
  return {};
}

std::optional<Bytes> encrypt_credentials(ByteSpan plain, std::string_view fs_alias,
                                         const CredentialsIv& iv) {
  return run_cbc(plain, fs_alias, iv, true);
}

std::optional<Bytes> decrypt_credentials(ByteSpan cipher, std::string_view fs_alias,
                                         const CredentialsIv& iv) {
  return run_cbc(cipher, fs_alias, iv, false);
}

ParsedSetupRequest parse_setup_request(ByteSpan packet, const CredentialsIv& iv) {
  ParsedSetupRequest parsed;
  const DecodedFieldPacket fields = decode_field_packet(packet);
  if (!fields.ok()) {
    parsed.error = fields.error;
    return parsed;
  }
  const Field* message = fields.find(kMessageIdField);
  if (message == nullptr || uint_from(message->value, 4) != kSetupRequestMessage) {
    parsed.error = "not a setup request";
    return parsed;
  }
  SetupRequest& request = parsed.request;
  const Field* gid = fields.find(kSessionGidField);
  if (gid == nullptr || gid->value.size() != request.session_gid.size()) {
    parsed.error = "session ID missing or not 16 bytes";
    return parsed;
  }
  std::copy(gid->value.begin(), gid->value.end(), request.session_gid.begin());
  if (const Field* flags = fields.find(kConnectionFlagsField)) {
    request.connection_flags = static_cast<uint8_t>(uint_from(flags->value, 1));
  }
  if (const Field* alias = fields.find(kFsAliasField)) request.fs_alias = text_of(*alias);

  if (const Field* v4 = fields.find(kDestinationIpv4Field)) {
    const auto value = static_cast<uint32_t>(uint_from(v4->value, 4));
    request.ip_version = 4;
    for (int i = 0; i < 4; ++i) request.address[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
  } else if (const Field* v6 = fields.find(kDestinationIpv6Field)) {
    if (v6->value.size() != 16) {
      parsed.error = "IPv6 destination not 16 bytes";
      return parsed;
    }
    request.ip_version = 6;
    std::copy(v6->value.begin(), v6->value.end(), request.address.begin());
  } else {
    parsed.error = "destination address missing";
    return parsed;
  }
  const Field* port = fields.find(kDestinationPortField);
  if (port == nullptr) {
    parsed.error = "destination port missing";
    return parsed;
  }
  request.destination_port = static_cast<uint16_t>(uint_from(port->value, 2));

  if (const Field* relay = fields.find(kRelayPathField)) {
    if (relay->value.size() == 8) {
      const auto be = [&](std::size_t at) {
        return (uint32_t{relay->value[at]} << 24) | (uint32_t{relay->value[at + 1]} << 16) |
               (uint32_t{relay->value[at + 2]} << 8) | uint32_t{relay->value[at + 3]};
      };
      request.relay_path = std::make_pair(be(0), be(4));
    } else if (!relay->value.empty()) {
      parsed.error = "relay path neither 0 nor 8 bytes";
      return parsed;
    }
  }
  read_credentials(fields, iv, request);
  return parsed;
}

Bytes encode_setup_request(const SetupRequest& request, const CredentialsIv& iv) {
  std::vector<Field> credentials = {string_field(kEmailField, request.email),
                                    Field{kCredentialsSeparatorField, Bytes{kSeparator}},
                                    string_field(kHardwareIdField, request.hardware_id)};
  if (!request.asn.empty()) credentials.push_back(string_field(kAsnField, request.asn));
  Bytes block = encode_field_packet(credentials);
  const std::size_t length = block.size();
  block.resize((length + 15) / 16 * 16, 0);
  const Bytes cipher = encrypt_credentials(block, request.fs_alias, iv).value_or(Bytes{});

  std::vector<Field> fields = {uint_field(kMessageIdField, kSetupRequestMessage),
                               bytes_field(kSessionGidField, request.session_gid)};
  if (request.connection_flags != 0) {
    fields.push_back(uint_field(kConnectionFlagsField, request.connection_flags));
  }
  fields.push_back(string_field(kFsAliasField, request.fs_alias));
  if (request.ip_version == 6) {
    fields.push_back(bytes_field(kDestinationIpv6Field, request.address));
  } else {
    const uint32_t value = (uint32_t{request.address[0]} << 24) |
                           (uint32_t{request.address[1]} << 16) |
                           (uint32_t{request.address[2]} << 8) | uint32_t{request.address[3]};
    fields.push_back(uint_field(kDestinationIpv4Field, value));
  }
  fields.push_back(uint_field(kDestinationPortField, request.destination_port));
  fields.push_back(bytes_field(kCredentialsField, cipher));
  fields.push_back(uint_field(kCredentialsLengthField, length));
  if (request.relay_path) {
    const auto [first, second] = *request.relay_path;
    Bytes path;
    for (uint32_t id : {first, second}) {
      for (int shift = 24; shift >= 0; shift -= 8)
        path.push_back(static_cast<uint8_t>(id >> shift));
    }
    fields.push_back(bytes_field(kRelayPathField, path));
  }
  return encode_field_packet(fields);
}

}  // namespace velquor_testbed::bridge_codec
