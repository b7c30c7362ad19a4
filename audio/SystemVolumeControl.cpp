#include "audio/SystemVolumeControl.h"

#include "audio/TopologyWalk.h"
#include "audio/VolumeEndpoint.h"
#include "support/Encoding.h"

namespace {

// By VolumeKind.
constexpr std::wstring_view kPartNames[] = {L"Speakers", L"Front", L"Rear", L"Side", L"Subwoofer", L"Center"};

std::unique_ptr<CSingleControl> OpenMasterVolume(IMMDevice& device) {
    ComPtr<IAudioEndpointVolume> volume;
    device.Activate(__uuidof(IAudioEndpointVolume), CLSCTX_ALL, nullptr, &volume);
    auto control = std::make_unique<CVolumeEndpoint>();
    if (!control->AttachEndpointVolume(volume.Get())) return nullptr;
    return control;
}

// The last control with the kind's name. A kind that has no name takes a control that has none.
std::unique_ptr<CSingleControl> OpenTopologyVolume(IMMDevice& device, VolumeKind kind) {
    const std::wstring_view name = static_cast<size_t>(kind) < std::size(kPartNames) ? kPartNames[kind] : L"";
    TopologyControls controls;
    CollectTopologyControls(&device, controls);

    std::unique_ptr<CVolumeDeviceTopology> chosen;
    for (auto& control : controls) {
        if (EqualsIgnoringCase(control->GetName(), name)) chosen = std::move(control);
    }
    if (!chosen || !chosen->IsUsable()) return nullptr;
    return chosen;
}

}  // namespace

CSystemVolumeControl::CSystemVolumeControl() {
    if (FAILED(CoCreateGuid(&m_eventContext))) m_eventContext = {};
}

CSystemVolumeControl::~CSystemVolumeControl() { SetListener(nullptr); }

bool CSystemVolumeControl::Init(const char* endpointId, std::span<const VolumeKind> kinds) {
    const ComPtr<IMMDevice> device = OpenAudioDevice(endpointId ? endpointId : "");
    if (!device || kinds.empty()) return false;

    auto control =
        kinds[0] == kVolumeMaster ? OpenMasterVolume(*device.Get()) : OpenTopologyVolume(*device.Get(), kinds[0]);
    if (!control) return false;
    m_controls.push_back(std::move(control));
    return true;
}

bool CSystemVolumeControl::InitEndpointVolume(const char* endpointId) {
    constexpr VolumeKind kKinds[] = {kVolumeMaster};
    return Init(endpointId, kKinds);
}

bool CSystemVolumeControl::SetVolumePercent(uint32_t percent) {
    return !m_controls.empty() && m_controls.front()->SetVolumePercent(percent, &m_eventContext);
}

bool CSystemVolumeControl::SetLevelDb(float level) {
    return !m_controls.empty() && m_controls.front()->SetLevelDb(level, &m_eventContext);
}

int CSystemVolumeControl::GetVolumePercent() const {
    return m_controls.empty() ? 0 : m_controls.front()->GetVolumePercent(kAllChannels);
}

float CSystemVolumeControl::GetLevelDb() const {
    return m_controls.empty() ? 0 : m_controls.front()->GetLevelDb(kAllChannels);
}

bool CSystemVolumeControl::SetMute(bool mute) {
    return !m_controls.empty() && m_controls.front()->SetMute(mute, &m_eventContext);
}

bool CSystemVolumeControl::GetMute() const { return !m_controls.empty() && m_controls.front()->GetMute(); }

void CSystemVolumeControl::SetListener(CVolumeNotification* listener) {
    const bool wasListening = m_listener.exchange(listener) != nullptr;
    for (const auto& control : m_controls) {
        // Also when one listener follows another: a second registration would outlive this object.
        if (wasListening) control->UnregisterCallback(&m_notification);
        if (listener) control->RegisterCallback(&m_notification);
    }
}

void CSystemVolumeControl::OnControlChanged(const GUID* eventContext) const {
    if (eventContext && *eventContext == m_eventContext) return;
    if (CVolumeNotification* const listener = m_listener) listener->OnSystemVolumeChanged();
}
