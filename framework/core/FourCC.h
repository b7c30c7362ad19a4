#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/Export.h"

// A four-character code with the first character in the most significant byte: TCFourCC("setA") is 0x73657441.
class TRESK_API TCFourCC {
public:
    // The copy stays trivial, so that a code is passed as the integer that hosts pass.
    TRESK_API constexpr TCFourCC() : TCFourCC("????") {}
    TRESK_API constexpr TCFourCC(uint32_t value) : m_value(value) {}
    TRESK_API constexpr TCFourCC(const char (&text)[5]) : m_value(Pack(text)) {}

    // Four characters, bare or between single quotes, with any blanks around them.
    static std::optional<TCFourCC> Parse(std::string_view text);

    TRESK_API constexpr uint32_t Value() const { return m_value; }
    std::string ToString() const;

    constexpr bool operator==(const TCFourCC&) const = default;

private:
    static constexpr uint32_t Pack(const char* text) {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(text[i]);
        return value;
    }

    uint32_t m_value;
};

// Hosts pass a code by value as a 32-bit integer.
static_assert(sizeof(TCFourCC) == 4 && std::is_trivially_copyable_v<TCFourCC>);
