#pragma once

// Plain values as they lie in memory, for messages and blocks whose layout is pinned.

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>

// A view, valid for as long as the value.
template <typename T>
std::span<const uint8_t> RawBytes(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return {reinterpret_cast<const uint8_t*>(&value), sizeof value};
}

// The value at the start of the bytes, which need no alignment. Where they run out it is zero.
template <typename T>
T FromRawBytes(std::span<const uint8_t> bytes) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof value), reinterpret_cast<uint8_t*>(&value));
    return value;
}
