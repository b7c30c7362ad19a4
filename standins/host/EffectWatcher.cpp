#include "standins/host/EffectWatcher.h"

#include <utility>

#include "Shared/EffectKind.h"
#include "panel/ParamIds.h"
#include "support/Text.h"

namespace {

UniqueEffect OpenEffect(const std::string& endpointId) {
    const std::string name = Format("%s;%s", GetEffectInfo(kEffectAudioRender).instanceName, endpointId.c_str());
    return UniqueEffect(TreskFX_Initialize(name.c_str(), 0, nullptr));
}

}  // namespace

void CEffectWatcher::Owed::Heard() {
    now = true;
    again = Clock::now() + kCatchUpDelay;
}

// A notification that comes after the catch-up delay serves for the one more too.
bool CEffectWatcher::Owed::Take() {
    const bool due = again && Clock::now() >= *again;
    if (due) again.reset();
    return std::exchange(now, false) || due;
}

CEffectWatcher::CEffectWatcher(const std::string& endpointId) : m_effect(OpenEffect(endpointId)) {
    // Whatever changed before we listened is owed too, and so is what changed before the workers first waited.
    m_presetChange.Heard();
    TreskFX_Preset_RegisterChangeNotification(
        m_effect.get(), [](int, int, void* owed) { static_cast<Owed*>(owed)->Heard(); }, &m_presetChange);
    TreskFX_RegisterChangeNotification(
        m_effect.get(), 0, [](int, double, void* owed) { static_cast<Owed*>(owed)->Heard(); }, &m_parameterChange);
}

std::vector<uint32_t> CEffectWatcher::TakeNotifications() {
    std::vector<uint32_t> parameters;
    if (m_presetChange.Take()) parameters.push_back(PARAM_PRESET_CHANGE_NOTIFICATION);
    if (m_parameterChange.Take()) parameters.push_back(PARAM_PARAMETER_CHANGE_NOTIFICATION);
    return parameters;
}

bool CEffectWatcher::HandleBroadcast(UINT message, WPARAM wParam) {
    if (message == WM_NULL || (message != m_outputMessage && message != m_codecOutputMessage)) return false;
    SwitchOutput(static_cast<int>(wParam));
    return true;
}

// Any program can send the message, and making a pair active creates its key, so the number is checked first.
void CEffectWatcher::SwitchOutput(int output) {
    int outputs = 0, activeOutput = 0, sound = 0;
    if (!TreskFX_Preset_GetCount(m_effect.get(), &outputs, nullptr) || output < 0 || output >= outputs) return;
    if (TreskFX_Preset_GetActive(m_effect.get(), &activeOutput, &sound) && output != activeOutput) {
        TreskFX_Preset_SetActive(m_effect.get(), output, sound);
    }
}
