#include <cmath>

#include "framework/core/Algorithm.h"
#include "framework/core/Numbers.h"

namespace {

double LevelToState(const sCONTROL_PARAM& param, double level) {
    return std::round(param.LimitState(param.RealWorldToState(LevelToDecibels(level))));
}

}  // namespace

void cALGORITHM::UpdateMeterDisplay(uint32_t index, TCParamExtensionMeter* meter) {
    const TCMeterManager::sMeter* record = m_meters.GetMeter(index);
    if (!record) return;
    sCONTROL_PARAM& param = m_params[record->param];
    // Marked even when the state stays the same, since the clip indicator may be what has changed.
    param.SetStateAndUpdate(LevelToState(param, meter->GetStateValue()), m_activeSetup);
    param.UpdateValueString(m_activeSetup);
}

void cALGORITHM::DoIdle(short) { m_meters.ShowChanges(); }

long cALGORITHM::ReadVU(long meterIndex, short peak, long fallback) {
    const TCMeterManager::sMeter* record = m_meters.GetMeter(meterIndex);
    return record ? RoundTo<long>(LevelToState(m_params[record->param], ReadVU(meterIndex, peak, 0.0))) : fallback;
}

double cALGORITHM::ReadVU(long meterIndex, short peak, double fallback) {
    const TCMeterManager::sMeter* record = m_meters.GetMeter(meterIndex);
    if (!record) return fallback;
    return peak ? record->extension->GetPeakValue() : record->extension->GetStateValue();
}
