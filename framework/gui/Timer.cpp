#include "framework/gui/Timer.h"

#include "framework/core/Numbers.h"
#include "support/Trace.h"

namespace {

void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) { reinterpret_cast<TCTimer*>(id)->YourCallbackFunc(); }

}  // namespace

TCTimer::TCTimer() = default;
TCTimer::TCTimer(const TCTimer& other) : m_interval(other.m_interval) {}

TCTimer& TCTimer::operator=(const TCTimer& other) {
    m_interval = other.m_interval;
    return *this;
}

TCTimer::~TCTimer() = default;

void TCTimer::Start() {
    if (!m_window) {
        m_window.reset(CreateWindowW(L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    }
    const UINT milliseconds = RoundTo<UINT>(m_interval * 1000);
    if (!m_window || !SetTimer(m_window.get(), reinterpret_cast<UINT_PTR>(this), milliseconds, OnTimer)) {
        TRACE(kLibraryTraceLevel, "A timer could not be started");
    }
}

void TCTimer::Stop() { m_window.reset(); }
void TCTimer::SetInterval(double interval) { m_interval = interval; }
double TCTimer::GetInterval() const { return m_interval; }
