#include "Shared/MeterIPC.h"

#include "Shared/SharedObjects.h"
#include "support/Text.h"

bool CMeterIPC::Open() {
    CreateMapping(0);
    if (!m_view) {
        Close();
        return false;
    }
    m_meterCount = kMeterCount;
    return true;
}

bool CMeterIPC::CreateMapping(int index) {
    constexpr char kEffect[] = "VeltoAudioGFX";
    const std::string name =
        index > 0 ? Format("Global\\Meter_%s%d", kEffect, index) : Format("Global\\Meter_%s", kEffect);

    bool existed = m_mapping != nullptr;
    if (!m_mapping) m_mapping = CreateSharedMapping(name.c_str(), sizeof(MeterSharedBlock), &existed);
    if (m_mapping && !m_view) m_view = MapSharedView(m_mapping.get(), sizeof(MeterSharedBlock));
    return existed;
}

void CMeterIPC::Close() {
    m_meterCount = 0;
    m_view.reset();
    m_mapping.reset();
}

bool CMeterIPC::GetMeterValue(int index, float& value) const {
    const volatile float* level = Level(index);
    if (level) value = *level;
    return level != nullptr;
}

bool CMeterIPC::SetMeterValue(int index, float value) {
    volatile float* level = Level(index);
    if (level) *level = value;
    return level != nullptr;
}

volatile float* CMeterIPC::Level(int index) const {
    if (index < 0 || index >= m_meterCount) return nullptr;
    return &static_cast<MeterSharedBlock*>(m_view.get())->levels[index];
}
