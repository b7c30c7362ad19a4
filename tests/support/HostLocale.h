#pragma once

#include <clocale>
#include <string>

// Sets the C runtime's locale, which the library shares with its host, for as long as it lives.
class HostLocale {
public:
    explicit HostLocale(const char* name) : m_previous(std::setlocale(LC_ALL, nullptr)) {
        m_set = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~HostLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    HostLocale(const HostLocale&) = delete;
    HostLocale& operator=(const HostLocale&) = delete;

    // True when the runtime took the locale and its own numbers now have a decimal comma, as the tests need.
    bool HasDecimalComma() const { return m_set && std::string(std::localeconv()->decimal_point) == ","; }

private:
    std::string m_previous;
    bool m_set = false;
};

// Locales whose numbers have a decimal comma.
inline constexpr const char* kCommaLocales[] = {"German", "French"};
