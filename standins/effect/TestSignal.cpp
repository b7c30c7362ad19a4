/*
 * Moves the two output meters from a thread of its own, which publishes a level computed from the
 * elapsed time until the destructor stops it.
 */
#include "standins/effect/TestSignal.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr DWORD kStepMs = 20;

// Two beats a second that die away, under a slow swell. It stays between about -24 dB and -1 dB.
float Level(double seconds, double swellPhase) {
    // Falls from 1 to exp(-2.5), about 0.08, before each restart.
    const double beat = std::exp(-5 * std::fmod(seconds, 0.5));
    const double swell = 0.65 + 0.25 * std::sin(1.3 * seconds + swellPhase);
    return static_cast<float>(swell * (0.1 + 0.9 * beat));
}

}  // namespace

CTestSignal::CTestSignal() : m_stop(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    if (!m_meters.Open()) throw std::runtime_error("the meter memory cannot be opened; run this as an administrator");
    Publish(0);
    m_thread = std::thread([this, start = GetTickCount64()] {
        while (WaitForSingleObject(m_stop.get(), kStepMs) == WAIT_TIMEOUT) Publish((GetTickCount64() - start) / 1000.0);
    });
}

CTestSignal::~CTestSignal() {
    SetEvent(m_stop.get());
    // Joined before the zeros are written, or a last Publish could overwrite them.
    m_thread.join();
    m_meters.SetMeterValue(kMeterOutputLeft, 0);
    m_meters.SetMeterValue(kMeterOutputRight, 0);
}

void CTestSignal::Publish(double seconds) {
    m_meters.SetMeterValue(kMeterOutputLeft, Level(seconds, 0));
    // The phase shifts only the swell, so both channels beat together but swell apart.
    m_meters.SetMeterValue(kMeterOutputRight, Level(seconds, 1.1));
}
