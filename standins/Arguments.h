#pragma once

// A stand-in's command line, read one argument at a time. Every mistake throws a UsageError whose text names the
// argument that is wrong.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/ParseNumber.h"
#include "support/Text.h"

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CArguments {
public:
    explicit CArguments(std::span<char*> arguments) : m_arguments(arguments) {}

    // The next argument, or nothing at the end.
    std::optional<std::string_view> Next() {
        if (m_next == m_arguments.size()) return std::nullopt;
        return m_last = m_arguments[m_next++];
    }

    // The value that follows the argument that Next gave last.
    std::string_view Value() {
        if (m_next == m_arguments.size()) throw UsageError(Format("%s wants a value", Last().c_str()));
        return m_arguments[m_next++];
    }

    // The value, which must be a whole number of at least `least`.
    long WholeNumber(long least) {
        const std::string_view text = Value();
        const std::optional<long> number = ParseLong(text);
        if (!number || *number < least) {
            throw UsageError(Format("%s wants a whole number of %ld or more, not %s", Last().c_str(), least,
                                    std::string(text).c_str()));
        }
        return *number;
    }

    [[noreturn]] void RejectLast() const { throw UsageError(Last() + " is not an option; --help lists them"); }

    std::string Last() const { return std::string(m_last); }

private:
    std::span<char*> m_arguments;
    size_t m_next = 0;
    std::string_view m_last;
};
