#pragma once

// A Core Audio whose devices a test makes up. The code under test gets it from its own CoCreateInstance, whether it is
// linked in or loaded as a library.
//
//     ScriptedCoreAudio audio;                           // before everything that uses it
//     ScriptedEndpoint& speakers = audio.AddEndpoint();  // the default one
//     speakers.SetFormat(6, 48000, 16);
//     speakers.SetVolume(0.25f);

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "support/CoreAudio.h"

class ScriptedCoreAudio;

// Delivers notifications as the real service does: later, on a thread of its own that is in the multithreaded
// apartment, one at a time and in the order in which they were posted.
class NotificationThread {
public:
    NotificationThread();
    ~NotificationThread();
    NotificationThread(const NotificationThread&) = delete;
    NotificationThread& operator=(const NotificationThread&) = delete;

    void Post(std::function<void()> delivery);
    // Delivers what is still queued and ends the thread, as the destructor does.
    void Stop();
    // Returns once everything posted before the call has been delivered.
    void AwaitDeliveries();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_queue;
    bool m_delivering = false;
    bool m_stopping = false;
    std::thread m_thread;
};

// Registered callbacks. As in the real service, they are called later on another thread, and removing one waits for a
// call in progress and keeps it from any call still to come.
template <typename Callback>
class CallbackList {
public:
    explicit CallbackList(NotificationThread& thread) : m_thread(thread) {}

    HRESULT Add(Callback* callback) {
        const std::lock_guard lock(m_mutex);
        m_callbacks.push_back(callback);
        return S_OK;
    }
    HRESULT Remove(Callback* callback) {
        const std::lock_guard lock(m_mutex);
        const auto found = std::ranges::find(m_callbacks, callback);
        if (found == m_callbacks.end()) return E_NOTFOUND;
        m_callbacks.erase(found);
        return S_OK;
    }
    // The call goes to the callbacks that were registered at the change and still are when it is delivered. It must
    // hold what it passes on.
    void Notify(std::function<void(Callback*)> call) {
        std::vector<Callback*> told;
        {
            const std::lock_guard lock(m_mutex);
            told = m_callbacks;
        }
        m_thread.Post([this, told = std::move(told), call = std::move(call)] {
            const std::lock_guard lock(m_mutex);
            for (Callback* callback : told) {
                if (std::ranges::count(m_callbacks, callback) > 0) call(callback);
            }
        });
    }
    int Count() const {
        const std::lock_guard lock(m_mutex);
        return m_callbacks.size();
    }

private:
    NotificationThread& m_thread;
    mutable std::mutex m_mutex;
    std::vector<Callback*> m_callbacks;
};

// A node of an adapter's topology.
struct ScriptedPart {
    UINT localId = 0;
    std::wstring name;
    // A subunit has none.
    std::optional<ConnectorType> connector;
    GUID subtype{};
    // The interfaces that a subunit offers: IAudioVolumeLevel, IAudioMute or any other.
    std::vector<IID> controls;
    // The parts whose signal flows into this one.
    std::vector<ScriptedPart*> incoming;

    float lowestDb = -60, highestDb = 0;
    std::vector<float> levelsDb = {0, 0};
    bool muted = false;
    CallbackList<IControlChangeNotify> callbacks;

    explicit ScriptedPart(NotificationThread& thread) : callbacks(thread) {}

    // Reports a change. One without a context is somebody else's.
    void Notify(const GUID* context = nullptr);
};

// Starts as active speakers at 48 kHz, 16 bits, stereo, at full volume. A setter stands for a change by the user or by
// another program and sends the notifications for it.
class ScriptedEndpoint {
public:
    using Value = std::variant<std::monostate, DWORD, std::wstring, std::vector<BYTE>>;

    ScriptedEndpoint(ScriptedCoreAudio& audio, EDataFlow flow, int number);

    // The device id, which begins with "{".
    const std::string& Id() const { return m_id; }
    const std::string& Guid() const { return m_guid; }
    // The endpoint's key below HKEY_LOCAL_MACHINE. Only SetEnhancementsDisabled creates it.
    std::string RegistryKey() const;

    void SetFormat(WORD channels, DWORD sampleRate, WORD bitsPerSample);
    // Writes to HKEY_LOCAL_MACHINE, as the system's sound settings do: have a PrivateRegistry.
    void SetEnhancementsDisabled(bool disabled);
    void SetProperty(const PROPERTYKEY& key, Value value);
    Value Property(const PROPERTYKEY& key) const;

    // An unplugged endpoint is still found by its id, but is not the default and its volume fails.
    void Unplug() { SetState(DEVICE_STATE_UNPLUGGED); }
    void PlugIn() { SetState(DEVICE_STATE_ACTIVE); }
    // The system forgets the endpoint: it is neither found nor listed.
    void Remove() { SetState(kRemoved); }
    void MakeDefault();

    // From 0 to 1. The level in dB is that of the scalar taken as a gain, so 0.5 is -6.02 dB. Callable on any thread.
    void SetVolume(float scalar, const GUID* context = nullptr);
    void SetMuted(bool muted, const GUID* context = nullptr);
    float Volume() const { return m_volume; }
    bool Muted() const { return m_muted; }

    // The adapter's connector that the endpoint is plugged into. Without one the endpoint has no topology.
    ScriptedPart* jack = nullptr;

private:
    friend class ScriptedCoreAudio;
    friend struct ScriptedDevices;
    static constexpr DWORD kRemoved = 0;

    void SetState(DWORD state);
    void NotifyVolume(const GUID* context);

    ScriptedCoreAudio& m_audio;
    EDataFlow m_flow;
    std::string m_guid, m_id;
    DWORD m_state = DEVICE_STATE_ACTIVE;
    std::vector<std::pair<PROPERTYKEY, Value>> m_properties;
    std::atomic<float> m_volume = 1;
    std::atomic<bool> m_muted = false;
    CallbackList<IAudioEndpointVolumeCallback> m_volumeCallbacks;
};

// Replaces Core Audio for the calling thread, which it keeps in a single-threaded apartment. It starts without devices.
// Its destructor fails the test when an interface is still held or a callback still registered.
//
// A change reaches the registered callbacks later, on a thread of the script's own, and not from inside the call that
// made it; AwaitNotifications waits until it has.
class ScriptedCoreAudio {
public:
    static constexpr std::string_view kAnyMethod{};

    ScriptedCoreAudio();
    ~ScriptedCoreAudio();

    // The default endpoint of a flow is its first active one, unless MakeDefault chose another that is active.
    ScriptedEndpoint& AddEndpoint(EDataFlow flow = eRender);
    // A subunit that does nothing yet.
    ScriptedPart& AddPart();

    // Calls of the method answer E_FAIL. It is named without its interface: "GetDevice", or "CreateInstance" for making
    // the enumerator. One failure is in force at a time. Unregistering never fails.
    void Fail(std::string_view method);
    // Lets that many calls pass, fails the next one and heals.
    void FailOnce(std::string_view method, int passing = 0);
    // Ends the failure. True when a call had run into it.
    bool Heal();

    // Returns once every notification of the changes made so far has been delivered. Callable on any thread but the
    // one that delivers them.
    void AwaitNotifications() { m_notifications.AwaitDeliveries(); }

    int OutstandingReferences() const { return m_references; }
    int RegisteredCallbacks() const;

private:
    friend class ScriptedEndpoint;
    friend struct ScriptedDevices;
    template <typename...>
    friend class ScriptedObject;

    struct Failure {
        std::string method;
        // Calls to let pass before the only failing one; none when every call fails.
        std::optional<int> passing;
        bool struck = false;
    };

    bool ShouldFail(std::string_view method);
    ComPtr<IClassFactory> MakeFactory();

    ComApartment m_apartment;
    NotificationThread m_notifications;
    DWORD m_registration = 0;
    std::deque<ScriptedEndpoint> m_endpoints;
    std::deque<ScriptedPart> m_parts;
    ScriptedEndpoint* m_chosenDefault[EDataFlow_enum_count] = {};
    CallbackList<IMMNotificationClient> m_clients{m_notifications};
    std::atomic<int> m_references = 0;
    std::mutex m_failureMutex;
    std::optional<Failure> m_failure;
};
