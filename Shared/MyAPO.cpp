#include "Shared/MyAPO.h"

#include <algorithm>

#include "Shared/EffectIds.h"
#include "Shared/EndpointNumbering.h"
#include "support/RawBytes.h"

namespace {

constexpr double kBypassed = 1.0;

}  // namespace

CMyAPO::CMyAPO(EffectKind kind)
    : m_effect(GetEffectInfo(kind)), m_stopEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    m_generalKey.Open(m_effect.generalKey, false);
}

CMyAPO::~CMyAPO() { StopNotifications(); }

bool CMyAPO::Initialize(const char* text, unsigned flags, const char* customName) {
    m_flags = flags;
    m_channelName = m_effect.kind == kEffectCustom && customName ? customName : m_effect.channelName;

    unsigned number = 0;
    const std::string endpoint = SplitAtEndpoint(text ? text : "").endpoint;
    const std::string numbered = RegisterEndpointId(m_channelName + ";" + endpoint, m_generalKey.GetKey(), &number);
    if (number > 0) m_channelName = numbered;

    m_userPresetsPath = GetUserPresetsKeyPath(m_effect.kind, number);
    m_settingsKey.Open(GetSettingsKeyPath(m_effect.kind, number), true);
    ReadActiveModes();
    return EnsureEventsAndChannel();
}

bool CMyAPO::Uninitialize() {
    StopNotifications();
    return true;
}

bool CMyAPO::IsConnectionActive() { return m_channel.IsConnected(); }

bool CMyAPO::EnsureEventsAndChannel() {
    CreateChangeEvents();
    const bool exclusive = (m_flags & kClaimExclusively) != 0;
    return m_channel.IsConnected() || m_channel.Open(m_channelName, kPayloadSize, exclusive) ||
           m_channel.Open(m_channelName, kSmallPayloadSize, exclusive);
}

bool CMyAPO::IsHeldByBypass(unsigned id) const { return m_bypassed && id == kBypassAllId; }

bool CMyAPO::SetParameter(unsigned id, double value) {
    if (IsHeldByBypass(id)) {
        m_savedBypassValue = value;
        return true;
    }
    if (!StoreParameters({&id, 1}, {&value, 1})) return false;

    const FxParameterMessage message{.header = {.type = FxMsgSetParameter, .idOrCount = id}, .value = value};
    const bool delivered = EnsureEventsAndChannel() && m_channel.Send(RawBytes(message));
    m_parameterChange.Signal();
    return delivered;
}

bool CMyAPO::GetParameter(unsigned id, double* value) {
    if (!value || !IsHeldByBypass(id)) return m_settingsKey.ReadParameter(id, value);
    *value = m_savedBypassValue;
    return true;
}

bool CMyAPO::SetParametersArray(const unsigned* ids, const double* values, unsigned count) {
    if (count > 0 && (!ids || !values)) return false;
    if (!StoreParameters({ids, count}, {values, count}) || !EnsureEventsAndChannel()) return false;

    const bool delivered = SendParameters({ids, count}, {values, count});
    SignalBothChanges();
    return delivered;
}

bool CMyAPO::GetParametersArray(const unsigned* ids, double* values, unsigned count) {
    if (count > 0 && (!ids || !values)) return false;
    bool allRead = true;
    for (unsigned i = 0; i < count; ++i) allRead &= GetParameter(ids[i], &values[i]);
    return allRead;
}

bool CMyAPO::StoreParameters(std::span<const unsigned> ids, std::span<const double> values) {
    if (!m_channel.IsWriteAllowed()) return false;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (IsHeldByBypass(ids[i])) {
            m_savedBypassValue = values[i];
        } else {
            m_settingsKey.WriteParameter(ids[i], values[i]);
        }
    }
    RestoreActiveModes();
    return true;
}

bool CMyAPO::SendParameters(std::span<const unsigned> ids, std::span<const double> values) {
    const std::span<uint8_t> area = m_channel.GetMessageArea();
    if (ids.size() > MaxArrayEntries(area.size())) return false;

    const FxParametersArrayMessage message{.header = {.type = FxMsgSetParametersArray, .idOrCount = ids.size()}};
    auto end = std::ranges::copy(RawBytes(message), area.begin()).out;
    for (size_t i = 0; i < ids.size(); ++i) {
        const FxParameterEntry entry{.id = ids[i], .value = IsHeldByBypass(ids[i]) ? kBypassed : values[i]};
        end = std::ranges::copy(RawBytes(entry), end).out;
    }
    return m_channel.Send({area.begin(), end});
}

void CMyAPO::StoreAndSendAll(std::span<const unsigned> ids, std::span<const double> values) {
    if (ids.empty() || !StoreParameters(ids, values) || !EnsureEventsAndChannel()) return;

    const size_t perMessage = MaxArrayEntries(m_channel.GetMessageArea().size());
    for (size_t first = 0; first < ids.size(); first += perMessage) {
        const size_t count = std::min(perMessage, ids.size() - first);
        // Going on would overwrite the unread message, and wait out another time-out.
        if (!SendParameters(ids.subspan(first, count), values.subspan(first, count))) return;
    }
}

bool CMyAPO::SetChunk(unsigned id, const void* data, unsigned size) {
    if ((!data && size > 0) || !m_channel.IsWriteAllowed()) return false;
    m_settingsKey.WriteChunk(id, data, size);
    if (!EnsureEventsAndChannel()) return false;

    const std::span<uint8_t> area = m_channel.GetMessageArea();
    if (size > MaxChunkSize(area.size())) return false;
    const FxChunkMessage message{.header = {.type = FxMsgSetChunk, .idOrCount = id, .size = size}};
    const auto body = std::ranges::copy(RawBytes(message), area.begin()).out;
    return m_channel.Send({area.begin(), std::copy_n(static_cast<const uint8_t*>(data), size, body)});
}

bool CMyAPO::GetChunk(unsigned id, void* data, unsigned* size) { return m_settingsKey.ReadChunk(id, data, size); }

bool CMyAPO::SetProperty(unsigned id, const void* data, unsigned size) {
    return m_settingsKey.WriteProperty(id, data, size);
}

bool CMyAPO::GetProperty(unsigned id, void* data, unsigned size, unsigned* sizeOut) {
    return m_settingsKey.ReadProperty(id, data, size, sizeOut);
}

bool CMyAPO::SetBypassMode(bool on) {
    if (on && !m_bypassed) {
        GetParameter(kBypassAllId, &m_savedBypassValue);
        SetParameter(kBypassAllId, kBypassed);
        m_bypassed = true;
    } else if (!on && m_bypassed) {
        m_bypassed = false;
        SetParameter(kBypassAllId, m_savedBypassValue);
    }
    return true;
}
