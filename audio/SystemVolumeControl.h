#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "audio/SingleControl.h"
#include "audio/VolumeComNotification.h"

class CVolumeNotification {
public:
    // Somebody else changed the volume or the mute. Called on a thread of the audio service: hand the work to your own.
    virtual void OnSystemVolumeChanged() {}

protected:
    ~CVolumeNotification() = default;
};

// The endpoint's master volume, or the part of the adapter's topology that bears the name.
enum VolumeKind : int {
    kVolumeMaster = 0,
    kVolumeFront,
    kVolumeRear,
    kVolumeSide,
    kVolumeSubwoofer,
    kVolumeCenter,
};

// The volume and mute of one endpoint. Apart from the notifications it belongs to one thread, which stays in a COM
// apartment until the object is destroyed. Without a control the operations answer false or 0.
class CSystemVolumeControl {
public:
    CSystemVolumeControl();
    virtual ~CSystemVolumeControl();

    // Adds the control of the first kind, or nothing and answers false when it is not usable. A null or empty id means
    // the default render endpoint. Settings and readings go to the control that was added first.
    bool Init(const char* endpointId, std::span<const VolumeKind> kinds);
    bool InitEndpointVolume(const char* endpointId);

    bool SetVolumePercent(uint32_t percent);
    bool SetLevelDb(float level);
    int GetVolumePercent() const;
    float GetLevelDb() const;
    bool SetMute(bool mute);
    bool GetMute() const;

    // Listens to the controls added so far, so call it after Init. The listener is not owned; null ends the listening.
    void SetListener(CVolumeNotification* listener);

private:
    friend class CVolumeComNotification;
    void OnControlChanged(const GUID* eventContext) const;

    CVolumeComNotification m_notification{this};
    std::atomic<CVolumeNotification*> m_listener = nullptr;
    std::vector<std::unique_ptr<CSingleControl>> m_controls;
    // Marks our own changes, so that they are not reported back.
    GUID m_eventContext{};
};
