#pragma once

#include <array>
#include <cstddef>

namespace career {

/// The position of an enumerator in its table.
template <typename Enum>
constexpr std::size_t indexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

/// One `T` for each of the first `N` enumerators of `Enum`.
template <typename Enum, typename T, std::size_t N>
struct EnumArray {
    std::array<T, N> values{};

    static constexpr EnumArray filled(const T& value) {
        EnumArray all;
        all.values.fill(value);
        return all;
    }

    constexpr T& operator[](Enum key) { return values[indexOf(key)]; }
    constexpr const T& operator[](Enum key) const { return values[indexOf(key)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    bool operator==(const EnumArray&) const = default;
};

}  // namespace career
