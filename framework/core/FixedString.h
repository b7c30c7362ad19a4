#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "framework/core/Export.h"

// At most N characters, held inside the object. Whatever does not fit is dropped without a report.
template <size_t N>
class TCFixedString {
public:
    static constexpr size_t kCapacity = N;

    TRESK_API TCFixedString() {}
    TRESK_API TCFixedString(const char* text) { *this << text; }
    TRESK_API explicit TCFixedString(std::string_view text) { *this << text; }
    TRESK_API TCFixedString(const TCFixedString& other) { *this << std::string_view(other); }
    TRESK_API TCFixedString& operator=(const TCFixedString& other) {
        if (this == &other) return *this;
        clear();
        return *this << std::string_view(other);
    }

    TCFixedString& operator<<(std::string_view text) {
        m_size += text.copy(m_buffer + m_size, N - m_size);
        m_buffer[m_size] = '\0';
        return *this;
    }
    TCFixedString& operator<<(const char* text) { return *this << View(text); }

    void clear() { m_buffer[m_size = 0] = '\0'; }
    TRESK_API const char* c_str() const { return m_buffer; }
    TRESK_API size_t size() const { return m_size; }
    operator std::string_view() const { return {m_buffer, m_size}; }

    // A shorter text orders first, and the result is then the difference in length. Otherwise -1, 0 or 1.
    int compare(std::string_view other) const {
        if (m_size != other.size()) return static_cast<int>(m_size - other.size());
        return std::clamp(std::string_view(*this).compare(other), -1, 1);
    }
    int compare(const char* other) const { return compare(View(other)); }

    bool operator==(const TCFixedString& other) const { return compare(other) == 0; }
    bool operator==(const char* other) const { return compare(other) == 0; }

private:
    static std::string_view View(const char* text) { return text ? text : ""; }

    size_t m_size = 0;
    char m_buffer[N + 1] = {};
};

template <size_t NameLength, size_t ValueLength>
struct TCFixedStringPair {
    TCFixedString<NameLength> name;
    TCFixedString<ValueLength> value;

    bool operator==(const TCFixedStringPair&) const = default;
};
