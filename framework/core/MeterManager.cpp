/*
 * Keeps the table of meters and moves readings from the listener to the display. ReadFromDSP has
 * the listener deliver levels into the extensions, then ShowChanges reports those whose refresh
 * flag is set. Levels, peaks and clip states live in the extensions; the table only points at
 * them, so they must outlive it.
 */
#include "framework/core/MeterManager.h"

#include <algorithm>
#include <utility>

#include "framework/core/Errors.h"

void TCMeterManager::Listener::UpdateMeterDisplay(uint32_t, TCParamExtensionMeter*) {}
void TCMeterManager::Listener::ReadMeters(sMeter*, uint32_t, bool) {}
void TCMeterManager::Listener::Meters_ExecuteTrim(double) {}
TCMeterManager::Listener::~Listener() = default;

TCMeterManager::TCMeterManager(Listener* listener) : m_listener(listener) {}
// A copy points at the same listener and the same extensions, so both managers work on one set of
// levels.
TCMeterManager::TCMeterManager(const TCMeterManager&) = default;
TCMeterManager& TCMeterManager::operator=(const TCMeterManager&) = default;
TCMeterManager::~TCMeterManager() = default;

void TCMeterManager::AddMeter(uint32_t param, TCParamExtensionMeter& extension) {
    // The size before the insertion is the new index: 0 for the first meter. Entries are only
    // appended, so an index stays equal to its position, which GetMeter relies on.
    m_meters.push_back({&extension, m_meters.size(), param});
}

unsigned long TCMeterManager::GetNumMeters() const { return m_meters.size(); }

const TCMeterManager::sMeter* TCMeterManager::GetMeter(uint32_t index) const {
    return index < m_meters.size() ? &m_meters[index] : nullptr;
}

unsigned long TCMeterManager::GetMeterIndex(uint32_t param) const {
    const auto found = std::ranges::find(m_meters, param, &sMeter::param);
    return found == m_meters.end() ? kNoMeter : found->index;
}

long TCMeterManager::SetMeterReadOffset(uint32_t index, uint32_t offset) {
    const sMeter* meter = GetMeter(index);
    if (!meter) return kErrOutOfRange;
    meter->extension->SetStateOffset(offset);
    return kNoError;
}

long TCMeterManager::GetMeterValue(uint32_t index, double* value, long* clip) const {
    const sMeter* meter = GetMeter(index);
    if (!meter) return kErrOutOfRange;
    if (value) *value = meter->extension->GetStateValue();
    if (clip) *clip = meter->extension->IsClipped();
    return kNoError;
}

long TCMeterManager::GetMeterInfo(uint32_t index, TreskMeterInfo& info) const {
    const sMeter* meter = GetMeter(index);
    if (!meter) return kErrOutOfRange;
    info = meter->extension->GetMeterInfo();
    // The extension does not know its parameter's number, so it is filled in from the table.
    info.param = meter->param;
    return kNoError;
}

long TCMeterManager::ResetClip(uint32_t index) {
    const sMeter* meter = GetMeter(index);
    if (!meter) return kErrOutOfRange;
    meter->extension->ResetClip();
    m_resetRequested = true;
    return kNoError;
}

long TCMeterManager::ReadFromDSP() {
    if (!m_listener || m_meters.empty()) return kNoError;
    // The request is cleared before the listener runs, so it is passed on once, and one made
    // during the call waits for the next read. Without a listener or meters it stays pending.
    m_listener->ReadMeters(m_meters.data(), m_meters.size(), std::exchange(m_resetRequested, false));
    ShowChanges();
    return kNoError;
}

void TCMeterManager::ShowChanges() {
    for (const sMeter& meter : m_meters) {
        if (!m_listener || !meter.extension->NeedsRefresh()) continue;
        // Cleared before the callback, so that a refresh requested inside it is kept for the next
        // round.
        meter.extension->ClearRefresh();
        m_listener->UpdateMeterDisplay(meter.index, meter.extension);
    }
}

void TCMeterManager::ResetAllPeak() {
    for (const sMeter& meter : m_meters) meter.extension->SetPeakValue(0);
}

// Unlike ResetClip, this leaves the pending reset request as it is.
void TCMeterManager::ResetAllClip() {
    for (const sMeter& meter : m_meters) meter.extension->ResetClip();
}

double TCMeterManager::AutoTrimGet() const {
    double peak = 0;
    for (const sMeter& meter : m_meters) peak = std::max(peak, meter.extension->GetPeakValue());
    // A peak of 0.5 gives about +6 dB and a peak of 2 about -6 dB. Without the test, silence would
    // ask for a gain of 200 dB.
    return peak > 0 ? -LevelToDecibels(peak) : 0;
}

void TCMeterManager::ExecuteTrim() {
    if (m_listener) m_listener->Meters_ExecuteTrim(AutoTrimGet());
}
