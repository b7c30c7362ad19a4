/*
 * Turns the system's performance counter into microseconds and converts counts to coarser units.
 * Two default-constructed objects, subtracted, give the time that passed between them.
 */
#include "framework/core/Microseconds.h"

#include "support/Win32.h"

namespace {
constexpr int64_t kPerSecond = 1'000'000;
constexpr int64_t kPerMillisecond = 1'000;
}  // namespace

UMicroseconds::UMicroseconds() : m_count(ReadTime()) {}
UMicroseconds::UMicroseconds(int64_t count) : m_count(count) {}

int64_t UMicroseconds::ReadTime() {
    LARGE_INTEGER ticks, frequency;
    QueryPerformanceCounter(&ticks);
    // With 10,000,000 ticks per second, 25,000,000 ticks become 2,000,000 for the whole seconds
    // plus 500,000 for the rest. Fractions of a microsecond are dropped.
    QueryPerformanceFrequency(&frequency);
    // Whole seconds apart from the rest, or the product would overflow after days of uptime.
    return ticks.QuadPart / frequency.QuadPart * kPerSecond +
           ticks.QuadPart % frequency.QuadPart * kPerSecond / frequency.QuadPart;
}

UMicroseconds::operator uint64_t() const { return static_cast<uint64_t>(m_count); }
UMicroseconds::operator double() const { return MicroSeconds(); }
double UMicroseconds::MicroSeconds() const { return static_cast<double>(m_count); }
double UMicroseconds::MilliSeconds() const { return MicroSeconds() / kPerMillisecond; }
double UMicroseconds::Seconds() const { return MicroSeconds() / kPerSecond; }
// Negative if the argument is the later moment; the conversion to uint64_t would then wrap to a
// huge number.
UMicroseconds UMicroseconds::operator-(UMicroseconds earlier) const { return m_count - earlier.m_count; }
