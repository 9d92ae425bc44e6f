#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace libvelquor {

// An integer that names one kind of object. Each kind is its own type, so an application id can
// never be passed where a final-server id is expected. Ordering follows the signedness of `Int`.
template <typename Tag, typename Int>
class TypedId {
 public:
  using value_type = Int;

  constexpr TypedId() noexcept = default;
  constexpr explicit TypedId(Int value) noexcept : value_(value) {}

  constexpr Int value() const noexcept { return value_; }

  friend constexpr bool operator==(TypedId, TypedId) noexcept = default;
  friend constexpr auto operator<=>(TypedId, TypedId) noexcept = default;

 private:
  Int value_{};
};

struct AppIDTag;
struct FinalServerIDTag;
struct BridgeServerIDTag;
struct DatacenterIDTag;
struct IpGroupIDTag;
struct CommunityServerIDTag;
struct RegionIDTag;
struct NetworkInterfaceIDTag;
struct BridgePoolIDTag;
struct PortTag;

using AppID = TypedId<AppIDTag, int32_t>;
using FinalServerID = TypedId<FinalServerIDTag, int32_t>;
using BridgeServerID = TypedId<BridgeServerIDTag, int32_t>;
using DatacenterID = TypedId<DatacenterIDTag, uint32_t>;
using IpGroupID = TypedId<IpGroupIDTag, uint32_t>;
using CommunityServerID = TypedId<CommunityServerIDTag, uint32_t>;
using RegionID = TypedId<RegionIDTag, uint32_t>;
using NetworkInterfaceID = TypedId<NetworkInterfaceIDTag, int32_t>;
using BridgePoolID = TypedId<BridgePoolIDTag, uint32_t>;
using Port = TypedId<PortTag, uint16_t>;

template <typename T>
struct is_typed_id : std::false_type {};
template <typename Tag, typename Int>
struct is_typed_id<TypedId<Tag, Int>> : std::true_type {};
template <typename T>
inline constexpr bool is_typed_id_v = is_typed_id<T>::value;

}  // namespace libvelquor

// The hash of an id is its own value (signed ids sign-extended), so the bucket of a power-of-two
// table is given by the low bits of the id.
template <typename Tag, typename Int>
struct std::hash<libvelquor::TypedId<Tag, Int>> {
  std::size_t operator()(libvelquor::TypedId<Tag, Int> id) const noexcept {
    if constexpr (std::is_signed_v<Int>) {
      return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(id.value()));
    } else {
      return static_cast<std::size_t>(id.value());
    }
  }
};

// Written as its decimal number; accepts the fill, alignment and width options of a text.
template <typename Tag, typename Int>
struct fmt::formatter<libvelquor::TypedId<Tag, Int>> : fmt::formatter<std::string_view> {
  template <typename FormatContext>
  auto format(libvelquor::TypedId<Tag, Int> id, FormatContext& ctx) const -> decltype(ctx.out()) {
    fmt::format_int text(id.value());
    return fmt::formatter<std::string_view>::format(std::string_view(text.data(), text.size()),
                                                    ctx);
  }
};
