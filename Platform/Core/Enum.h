#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

// Names of scoped enumerations, read from the compiler, so that no table of them is ever kept by hand.
namespace Velmora {

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

/// Specialise to true for a set of bit flags: it gains | & ~ and HasFlag, and its members are 0 and the powers of two.
template <class E>
inline constexpr bool isFlagEnum = false;
/// Members of other enumerations are looked for from -1 to this value. Specialise for larger ones.
template <class E>
inline constexpr int enumLimit = 62;

template <class E>
struct EnumMember {
    E value{};
    std::string_view name;
};

namespace Detail {

template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(": )") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view{} : name;
}

template <class E>
constexpr E Candidate(int index) {
    return static_cast<E>(!isFlagEnum<E> ? index - 1 : index == 0 ? 0 : 1 << (index - 1));
}

template <class E, int... Index>
constexpr auto FindMembers(std::integer_sequence<int, Index...>) {
    constexpr std::array<EnumMember<E>, sizeof...(Index)> candidates{
        EnumMember<E>{Candidate<E>(Index), EnumeratorName<Candidate<E>(Index)>()}...};
    const auto isNamed = [](const EnumMember<E>& member) { return !member.name.empty(); };
    std::array<EnumMember<E>, std::count_if(candidates.begin(), candidates.end(), isNamed)> members;
    std::copy_if(candidates.begin(), candidates.end(), members.begin(), isNamed);
    return members;
}

template <class E>
inline constexpr auto members =
    FindMembers<E>(std::make_integer_sequence < int, isFlagEnum<E> ? 32 : enumLimit<E> + 2 > {});

} // namespace Detail

/// Every member, in order of value.
template <ScopedEnum E>
constexpr std::span<const EnumMember<E>> EnumMembers() {
    return Detail::members<E>;
}

/// Empty for a value that is no member.
template <ScopedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const EnumMember<E>& member : EnumMembers<E>())
        if (member.value == value)
            return member.name;
    return {};
}

template <ScopedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember<E>& member : EnumMembers<E>())
        if (member.name == name)
            return member.value;
    return std::nullopt;
}

template <ScopedEnum E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

/// The member's name, or the number of a value that has none.
template <ScopedEnum E>
std::string ToString(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(ToInt(value)) : std::string(name);
}

template <class E>
concept FlagEnum = isFlagEnum<E>;

template <FlagEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(ToInt(a) | ToInt(b));
}
template <FlagEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(ToInt(a) & ToInt(b));
}
template <FlagEnum E>
constexpr E operator~(E a) {
    return static_cast<E>(~ToInt(a));
}
template <FlagEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}
template <FlagEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}
/// Whether the set holds every bit of the flag.
template <FlagEnum E>
constexpr bool HasFlag(E set, E flag) {
    return (set & flag) == flag;
}

} // namespace Velmora

/// Enumerations format as their names.
template <Velmora::ScopedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(Velmora::ToString(value), context);
    }
};
