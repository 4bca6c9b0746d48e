#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace gridlash {

namespace detail {

/// Cuts "Name" out of a function signature that ends in "= some::scope::Name]".
constexpr std::string_view LastName(std::string_view signature) {
    signature = signature.substr(signature.rfind("= ") + 2);
    signature.remove_suffix(1);
    // A number that names no enumerator is spelled as a cast.
    if (signature.ends_with(')') || signature.find(')', signature.rfind(':') + 1) != signature.npos)
        return {};
    return signature.substr(signature.rfind(':') + 1);
}

template <class T>
constexpr auto SpellType() {
    return LastName(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto SpellValue() {
    return LastName(__PRETTY_FUNCTION__);
}

constexpr int lowestEnumerator = -1;
constexpr int enumeratorRange = 40;

template <class Enum, int... Index>
constexpr auto SpellValues(std::integer_sequence<int, Index...>) {
    return std::array{SpellValue<static_cast<Enum>(Index + lowestEnumerator)>()...};
}

template <class Enum>
inline constexpr auto enumeratorNames = SpellValues<Enum>(std::make_integer_sequence<int, enumeratorRange>());

}  // namespace detail

/// The name of a class as it is written in the code, without its namespaces.
template <class T>
inline constexpr std::string_view nameOfType = detail::SpellType<T>();

/// The name of a value of an `enum class`; empty for one that has none or lies outside -1 to 38.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    const int index = static_cast<int>(value) - detail::lowestEnumerator;
    return index >= 0 && index < detail::enumeratorRange ? detail::enumeratorNames<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> EnumNamed(std::string_view name) {
    for (int index = 0; index < detail::enumeratorRange && !name.empty(); ++index) {
        if (detail::enumeratorNames<Enum>[index] == name) {
            return static_cast<Enum>(index + detail::lowestEnumerator);
        }
    }
    return std::nullopt;
}

}  // namespace gridlash
