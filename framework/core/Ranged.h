#pragma once

#include <cstdint>

#include "framework/core/Export.h"

// An integer that every change saturates into its bounds.
template <typename T>
class TRanged {
    static_assert(sizeof(T) < sizeof(int64_t), "sums are formed in 64 bits so that they cannot overflow");

public:
    TRESK_API TRanged() {}
    // An inverted range gives an all-zero object.
    TRESK_API TRanged(T minimum, T maximum, T value) {
        if (minimum > maximum) return;
        m_minimum = minimum;
        m_maximum = maximum;
        Store(value);
    }
    TRESK_API TRanged(const TRanged& other)
        : m_minimum(other.m_minimum), m_maximum(other.m_maximum), m_value(other.m_value) {}
    TRESK_API TRanged& operator=(const TRanged& other) {
        m_minimum = other.m_minimum;
        m_maximum = other.m_maximum;
        m_value = other.m_value;
        return *this;
    }

    TRESK_API T Value() const { return m_value; }
    TRESK_API operator T() const { return m_value; }
    TRESK_API T RangeMin() const { return m_minimum; }
    TRESK_API T RangeMax() const { return m_maximum; }
    TRESK_API bool InRange(T value) const { return m_minimum <= value && value <= m_maximum; }

    TRanged& SetRange(const TRanged& other) {
        m_minimum = other.m_minimum;
        m_maximum = other.m_maximum;
        return Store(m_value);
    }

    TRanged& WidenRange(const TRanged& other) {
        if (other.m_minimum < m_minimum) m_minimum = other.m_minimum;
        if (other.m_maximum > m_maximum) m_maximum = other.m_maximum;
        return *this;
    }

    // The intersection of the two ranges; no change unless an end of the other lies in this one.
    TRanged& NarrowRange(const TRanged& other) {
        if (!InRange(other.m_minimum) && !InRange(other.m_maximum)) return *this;
        if (other.m_minimum > m_minimum) m_minimum = other.m_minimum;
        if (other.m_maximum < m_maximum) m_maximum = other.m_maximum;
        return Store(m_value);
    }

    TRanged& SetValue(T value) { return Store(value); }
    TRanged& operator=(T value) { return Store(value); }
    TRanged& operator+=(T amount) { return Store(int64_t{m_value} + amount); }
    TRanged& operator-=(T amount) { return Store(int64_t{m_value} - amount); }
    TRanged& operator++() { return *this += 1; }
    TRanged& operator--() { return *this -= 1; }

    TRanged operator++(int) {
        const TRanged old = *this;
        ++*this;
        return old;
    }

    TRanged operator--(int) {
        const TRanged old = *this;
        --*this;
        return old;
    }

private:
    TRanged& Store(int64_t value) {
        m_value = value < m_minimum ? m_minimum : value > m_maximum ? m_maximum : static_cast<T>(value);
        return *this;
    }

    T m_minimum = 0;
    T m_maximum = 0;
    T m_value = 0;
};
