/*
 * Plays the devices, their changes and their failures. A change to an endpoint's properties, state
 * or volume is stored at once, and its notification is posted to the one NotificationThread, which
 * calls the registered callbacks later; a delivery therefore carries copies of what it reports.
 * Constructing ScriptedCoreAudio registers a class factory, through which CoCreateInstance in this
 * process reaches the script. Its destructor has to stop the deliveries first, then check what is
 * still held, and revoke the factory last.
 */
#include "tests/support/ScriptedCoreAudio.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "support/Encoding.h"
#include "support/RegistryHelpers.h"
#include "support/Text.h"

namespace {

auto HasKey(const PROPERTYKEY& key) {
    return [key](const auto& property) { return IsEqualPropertyKey(property.first, key); };
}

}  // namespace

// m_thread is declared last, so the mutex, the queue and the flags that Run uses exist before the
// thread starts.
NotificationThread::NotificationThread() : m_thread([this] { Run(); }) {}

NotificationThread::~NotificationThread() { Stop(); }

// May be called twice, as by the destructor of ScriptedCoreAudio and then by the thread's own; the
// second call finds nothing to join. It must not come from a delivery, since a thread cannot join
// itself.
void NotificationThread::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void NotificationThread::Post(std::function<void()> delivery) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(delivery));
    }
    // Run and AwaitDeliveries wait on the same condition variable, so waking a single waiter could
    // wake the wrong one.
    m_changed.notify_all();
}

void NotificationThread::AwaitDeliveries() {
    std::unique_lock lock(m_mutex);
    // Run takes a delivery out of the queue before calling it, so an empty queue alone does not
    // mean that it is done. Deliveries posted during the wait are waited for too.
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_delivering; });
}

void NotificationThread::Run() {
    const ComApartment apartment(COINIT_MULTITHREADED);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // After the wait an empty queue means that m_stopping is set. What is still queued at a
        // stop is delivered first.
        if (m_queue.empty()) return;
        const std::function<void()> delivery = std::move(m_queue.front());
        m_queue.pop_front();
        m_delivering = true;
        // Without the lock held, a delivery can itself post another one.
        lock.unlock();
        delivery();
        lock.lock();
        m_delivering = false;
        m_changed.notify_all();
    }
}

void ScriptedPart::Notify(const GUID* context) {
    // The caller's GUID may be gone by the time of the delivery, so it is copied. A null context
    // stays null.
    const std::optional<GUID> own = context ? std::optional(*context) : std::nullopt;
    callbacks.Notify(
        [own](IControlChangeNotify* callback) { callback->OnNotify(GetCurrentProcessId(), own ? &*own : nullptr); });
}

// Number 1 with eRender gives the id {0.0.0.00000000}.{5c21b7ed-a0d1-4e0f-9abc-000000000001};
// eCapture puts a 1 in the third place. m_guid must stay declared before m_id, which is built from
// it.
ScriptedEndpoint::ScriptedEndpoint(ScriptedCoreAudio& audio, EDataFlow flow, int number)
    : m_audio(audio),
      m_flow(flow),
      m_guid(Format("{5c21b7ed-a0d1-4e0f-9abc-%012x}", number)),
      m_id(Format("{0.0.%d.00000000}.%s", flow, m_guid.c_str())),
      m_volumeCallbacks(audio.m_notifications) {
    // The system spells the GUID in capitals here, and in small letters in ids and key names.
    std::wstring capitals = ToWide(m_guid);
    CharUpperW(capitals.data());
    SetProperty(kEndpointGuidProperty, capitals);
    SetProperty(kFormFactorProperty, DWORD{flow == eRender ? Speakers : Microphone});
    SetFormat(2, 48000, 16);
}

std::string ScriptedEndpoint::RegistryKey() const {
    return Format("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\MMDevices\\Audio\\%s\\%s",
                  m_flow == eRender ? "Render" : "Capture", m_guid.c_str());
}

void ScriptedEndpoint::SetFormat(WORD channels, DWORD sampleRate, WORD bitsPerSample) {
    // For 6 channels of 16 bits a frame has 6 * 16 / 8 = 12 bytes, which at 48000 Hz makes 576000
    // bytes a second.
    const WORD frameSize = channels * bitsPerSample / 8;
    WAVEFORMATEXTENSIBLE format{};
    format.Format = {WAVE_FORMAT_EXTENSIBLE,
                     channels,
                     sampleRate,
                     sampleRate * frameSize,
                     frameSize,
                     bitsPerSample,
                     sizeof format - sizeof format.Format};
    format.Samples.wValidBitsPerSample = bitsPerSample;
    format.SubFormat = GUID{WAVE_FORMAT_PCM, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
    const auto* const bytes = reinterpret_cast<const BYTE*>(&format);
    SetProperty(kDeviceFormatProperty, std::vector<BYTE>(bytes, bytes + sizeof format));
}

// The setting goes to the registry and not to m_properties, so Property does not show it and no
// client is notified.
void ScriptedEndpoint::SetEnhancementsDisabled(bool disabled) {
    if (!WriteDisableSysFx((RegistryKey() + "\\FxProperties").c_str(), disabled)) {
        throw std::runtime_error("The endpoint's key cannot be written");
    }
}

void ScriptedEndpoint::SetProperty(const PROPERTYKEY& key, Value value) {
    std::erase_if(m_properties, HasKey(key));
    m_properties.emplace_back(key, std::move(value));
    m_audio.m_clients.Notify(
        [id = ToWide(m_id), key](IMMNotificationClient* client) { client->OnPropertyValueChanged(id.c_str(), key); });
}

ScriptedEndpoint::Value ScriptedEndpoint::Property(const PROPERTYKEY& key) const {
    const auto found = std::ranges::find_if(m_properties, HasKey(key));
    return found == m_properties.end() ? Value() : found->second;
}

// kRemoved is 0, which is none of the system's DEVICE_STATE values. A removed endpoint stays in
// m_endpoints, so references to it remain valid.
void ScriptedEndpoint::SetState(DWORD state) {
    m_state = state;
    m_audio.m_clients.Notify([id = ToWide(m_id), state](IMMNotificationClient* client) {
        state == kRemoved ? client->OnDeviceRemoved(id.c_str()) : client->OnDeviceStateChanged(id.c_str(), state);
    });
}

void ScriptedEndpoint::MakeDefault() {
    m_audio.m_chosenDefault[m_flow] = this;
    m_audio.m_clients.Notify([id = ToWide(m_id), flow = m_flow](IMMNotificationClient* client) {
        client->OnDefaultDeviceChanged(flow, eMultimedia, id.c_str());
    });
}

void ScriptedEndpoint::SetVolume(float scalar, const GUID* context) {
    m_volume = scalar;
    NotifyVolume(context);
}

void ScriptedEndpoint::SetMuted(bool muted, const GUID* context) {
    m_muted = muted;
    NotifyVolume(context);
}

void ScriptedEndpoint::NotifyVolume(const GUID* context) {
    // Volume and mute are read now and not at the delivery, so setting 0.5 and then 0.25 reports
    // both in turn. A null context becomes a zero GUID.
    AUDIO_VOLUME_NOTIFICATION_DATA data{context ? *context : GUID{}, m_muted, m_volume, 1, {m_volume}};
    m_volumeCallbacks.Notify([data](IAudioEndpointVolumeCallback* callback) {
        // OnNotify takes a pointer to data that it could change, so each callback gets a copy of
        // its own.
        AUDIO_VOLUME_NOTIFICATION_DATA copy = data;
        callback->OnNotify(&copy);
    });
}

ScriptedCoreAudio::ScriptedCoreAudio() {
    if (FAILED(CoRegisterClassObject(__uuidof(MMDeviceEnumerator), MakeFactory().Get(), CLSCTX_INPROC_SERVER,
                                     REGCLS_MULTIPLEUSE, &m_registration))) {
        throw std::runtime_error("The device enumerator cannot be replaced");
    }
    // COM holds this reference until CoRevokeClassObject, which comes after the destructor's check
    // for zero, so it must not be counted.
    --m_references;  // COM's own, on the factory.
}

ScriptedCoreAudio::~ScriptedCoreAudio() {
    // The deliveries refer to the endpoints and parts, which go next.
    m_notifications.Stop();
    EXPECT_EQ(OutstandingReferences(), 0) << "Core Audio interfaces are still held";
    EXPECT_EQ(RegisteredCallbacks(), 0) << "Core Audio callbacks are still registered";
    CoRevokeClassObject(m_registration);
}

ScriptedEndpoint& ScriptedCoreAudio::AddEndpoint(EDataFlow flow) {
    // A deque that grows at its end leaves its elements in place, so a test may keep the reference
    // while it adds more.
    return m_endpoints.emplace_back(*this, flow, m_endpoints.size() + 1);
}

ScriptedPart& ScriptedCoreAudio::AddPart() {
    ScriptedPart& part = m_parts.emplace_back(m_notifications);
    part.localId = m_parts.size();
    return part;
}

void ScriptedCoreAudio::Fail(std::string_view method) {
    const std::lock_guard lock(m_failureMutex);
    m_failure = Failure{std::string(method), std::nullopt};
}

void ScriptedCoreAudio::FailOnce(std::string_view method, int passing) {
    const std::lock_guard lock(m_failureMutex);
    m_failure = Failure{std::string(method), passing};
}

bool ScriptedCoreAudio::Heal() {
    const std::lock_guard lock(m_failureMutex);
    const std::optional<Failure> ended = std::exchange(m_failure, std::nullopt);
    return ended && ended->struck;
}

bool ScriptedCoreAudio::ShouldFail(std::string_view method) {
    const std::lock_guard lock(m_failureMutex);
    if (!m_failure || (m_failure->method != kAnyMethod && m_failure->method != method)) return false;
    // With passing at 2, matching calls find 2, 1 and 0: two pass and the third fails. It leaves
    // -1, so later calls pass, while m_failure stays for Heal to report. Calls of other methods
    // have returned above and do not count.
    if (m_failure->passing && (*m_failure->passing)-- != 0) return false;
    m_failure->struck = true;
    return true;
}

int ScriptedCoreAudio::RegisteredCallbacks() const {
    int count = m_clients.Count();
    for (const ScriptedEndpoint& endpoint : m_endpoints) count += endpoint.m_volumeCallbacks.Count();
    for (const ScriptedPart& part : m_parts) count += part.callbacks.Count();
    return count;
}
